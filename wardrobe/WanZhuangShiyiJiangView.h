#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/ViewBase.h"
#include "platform/engine/RefPtr.h"
#include "protocol/MyRenMoHandler.h"

namespace tv {
class ImageView;
class ScrollView;
}  // namespace tv

class MoXingView;
class TabBarCtrl;
class YiGuiImg;
class YiGuiRes;

// The dress-up fitting room (view 90): the user's model beside five category tabs of the
// server's template garments. A tap puts a garment on or takes it off, the fingers arrange the
// garments on the model, and a menu leads to the wardrobe, the body profile, or shares a picture
// of the dressed model.
class WanZhuangShiyiJiangView : public ViewBase {
public:
    static constexpr const char* kLayout =
        "2_NewUi_wanzhuanshiyijian/2_NewUi_wanzhuanshiyijian.ExportJson";
    static constexpr const char* kCaptureFile = "CaptureScreen.png";
    static constexpr int kCaptureWidth = 720;
    static constexpr int kCaptureHeight = 800;
    static constexpr const char* kShareFailed = "分享失败";
    static constexpr float kDragMargin = 137;
    static constexpr int kTabs = 5;
    static constexpr int kTemplatePageSize = 1000;
    // The upload waits this many frames after the capture.
    static constexpr int kUploadFrame = 2;

    explicit WanZhuangShiyiJiangView(int viewId);
    ~WanZhuangShiyiJiangView() override;

    void onEnter() override;
    void onExit() override;
    void onLoadComplete(tv::EventCustom* event) override;

    // The category code of a tab, -1 for none; the tab of a category code, -1 for none.
    static int getType(int index);
    static int getIndex(int categoryCode);

    // Draws the model's panel into CaptureScreen.png; the upload follows two frames later.
    void captureScreen();

    MoXingView* model() const { return m_moxing.get(); }
    tv::ScrollView* grid() const { return m_grid; }
    TabBarCtrl* tabBar() const { return m_tabBar.get(); }
    const std::vector<int>& selectedIds() const { return m_selectedIds; }
    bool isTabLoaded(int index) const;

private:
    void bindMenu();
    void toggleMenu();
    void initRenmo();
    void initGrid();
    void onTabChange();
    void onYiGuiDataBack(const MyRenMoHandler::Templates& templates);
    void showTabContent();
    void addYifu(const std::vector<YiGuiImg*>& items);
    void onImageClick(int id, int categoryCode, const std::string& url);
    void removeAllLoadingImages();
    void onNextPage();
    void onFrame();
    void onUploadShareBack(const std::string& url);
    void fitCellPictures();

    int m_captureFrames = kUploadFrame + 1;
    bool m_captured = false;
    std::unique_ptr<TabBarCtrl> m_tabBar;
    tv::RefPtr<MoXingView> m_moxing;
    tv::ScrollView* m_grid = nullptr;
    tv::RefPtr<tv::Widget> m_cellTemplate;
    std::unique_ptr<YiGuiRes> m_templates;
    std::array<bool, kTabs> m_tabLoaded{};
    std::vector<int> m_selectedIds;
    std::vector<tv::RefPtr<tv::ImageView>> m_cells;
    bool m_isReady = true;
    tv::Widget* m_menu = nullptr;
};
