#pragma once

#include <memory>
#include <vector>

#include "app/TabBarCtrl.h"
#include "app/ViewBase.h"
#include "wardrobe/WardrobeCabinet.h"
#include "wardrobe/WardrobeGrid.h"

namespace tv {
class Text;
class Widget;
}  // namespace tv

class YiGuiImg;
class YiGuiRes;

// Another user's wardrobe (view 67), opened with the owner's user id: once the owner's privacy
// setting allows it, the owner's garments by category behind the owner's cabinet doors, to look
// at only. The level button opens the explanation of wardrobe levels.
class TaDeYiGuiView : public ViewBase {
public:
    static constexpr const char* kLayout = "2_NewUi_TAdeYigui/2_NewUi_TAdeYigui.ExportJson";
    static constexpr const char* kAskingText = "正在请求衣柜数据";
    static constexpr const char* kRefusedText = "您没有权限查看TA的衣柜";
    static constexpr int kWardrobePart = 1;
    enum Tag { kTagBack = 0, kTagDoors = 2 };

    explicit TaDeYiGuiView(int viewId);
    ~TaDeYiGuiView() override;

    void onEnter() override;
    void onExit() override;

    void onPrivateBack(int allowed);
    // Null: no wardrobe (every count reads 0).
    void onDataBack(std::unique_ptr<YiGuiRes> wardrobe);
    void onTabChange(TabBarCtrl* bar);
    void addYifu(const std::vector<YiGuiImg*>& garments);
    void removeAllLoadingImages();
    void setMen(const WardrobeCabinet::Pictures& pictures);
    void open();

    int ownerId() const;
    const YiGuiRes* wardrobe() const { return m_yiGuiRes.get(); }
    const WardrobeGrid& grid() const { return m_grid; }
    int currentTab() const { return m_tabBar.getSelectedIndex(); }

private:
    void bindTabs();
    void showNotice(const char* text);
    void showCounts();

    std::unique_ptr<YiGuiRes> m_yiGuiRes;
    TabBarCtrl m_tabBar;
    WardrobeGrid m_grid;
    WardrobeCabinet::Pieces m_cabinet;
    tv::Widget* m_doorsPanel = nullptr;
    tv::Widget* m_notice = nullptr;
    tv::Text* m_noticeText = nullptr;
};
