#pragma once

#include <string>
#include <vector>

#include "app/ViewBase.h"
#include "platform/engine/RefPtr.h"

namespace tv {
class ImageView;
class ScrollView;
class Text;
class TextField;
}  // namespace tv
class ShopInfoRes;

// The stylist's shop profile (view 51): slogan, reply and operation hours, the styles the shop
// is good at (from the server's catalogue) and the shining past; name, photo, counts and price
// are shown only. A successful save goes back.
class DianpuziliaoView : public ViewBase {
public:
    static constexpr const char* kLayout = "2_NewUi_dianpushezhi1/2_NewUi_dianpushezhi1.ExportJson";
    static constexpr const char* kLoadFailText = "请求店铺资料失败";
    static constexpr const char* kNotLoadedText = "店铺资料尚未读取成功，无法保存";
    static constexpr const char* kPaidComingText = "收费穿搭即将开放。";
    static constexpr const char* kSloganTitle = "店铺设置";
    static constexpr const char* kPastTitle = "闪亮过往";
    static constexpr const char* kPastPlaceholder = "请输入闪亮过往，最多30个字";
    static constexpr const char* kCellOff = "icon2.png";
    static constexpr const char* kCellOn = "icon_click.png";
    static constexpr int kMaxTextLength = 30;
    static constexpr int kStyleCells = 16;
    static constexpr int kSloganShown = 14;
    static constexpr int kStylesShown = 16;
    static constexpr float kReplyPickerBottom = 280;
    static constexpr float kOperationPickerBottom = 200;
    enum Tag {
        kTagSlogan = 2,
        kTagReplyTime,
        kTagOperationTime,
        kTagPrice,
        kTagStyles,
        kTagSave,
    };
    // Node tags of the tagged panels: which time the picker is for.
    enum Picking { kPickingNone = -1, kPickingReply = 1, kPickingOperation = 2 };

    explicit DianpuziliaoView(int viewId);

    void onEnter() override;

    void save();
    const std::vector<int>& selectedStyles() const { return m_selectedStyles; }
    const std::string& slogan() const { return m_slogan; }
    bool hasProfile() const { return m_hasProfile; }

protected:
    void onClickHandler(tv::Widget* sender, tv::TouchEventType type) override;

private:
    void bindTags();
    void bindPickers();
    void clearScreen();
    void openTimePicker(float bottomMargin);
    void onTimeClick(int hour);
    void hideTimePicker();
    void onShopDataBack(const ShopInfoRes& shop);
    void setDesc(const std::string& text);
    void showStyleNames();
    void createFengge();
    void onFenggeClick(tv::ImageView* cell);
    void confirmStyles();
    tv::ImageView* styleCell(int index) const;

    tv::Widget* m_timePicker = nullptr;
    tv::Widget* m_stylePicker = nullptr;
    std::vector<int> m_styleIds;
    std::vector<std::string> m_styleNames;
    int m_picking = kPickingNone;
    std::vector<int> m_selectedStyles;
    std::string m_slogan;
    // Saving is for a profile that arrived: a save over a screen that never got one would wipe
    // the shop's profile on the server.
    bool m_hasProfile = false;
};
