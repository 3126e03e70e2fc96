/*
 * Declares the profile manager's screen with its texts, limits, tags and state. Taps, timers and
 * server answers arrive at different moments, so a tap records its purpose in a member (m_picking,
 * m_albumUse, m_showIndex) and the later callback reads it. Slogan and price should be changed
 * through their setters, which update the member and its label together.
 */
#pragma once

#include <array>
#include <string>

#include "app/ViewBase.h"
#include "business/PendingPhotos.h"

namespace tv {
class ImageView;
class Text;
}  // namespace tv
class MingrenInfoRes;
class ResponseResult;

// The celebrity's profile manager (view 102): the head photo (picked, cropped on view 103 and
// uploaded), up to six show pictures, the slogan, the price and the reply and operation hours.
// The head-crop screen opens it again with the path of the cropped picture.
class MingrenInfoManagerView : public ViewBase {
public:
    static constexpr const char* kLayout =
        "2_NewUi_mingren_ziliaoguanli/2_NewUi_mingren_ziliaoguanli.ExportJson";
    static constexpr const char* kSloganTitle = "麦克风";
    static constexpr const char* kPriceTitle = "穿搭价格";
    static constexpr const char* kPriceNotPositiveText = "穿搭价格必须为大于0的值";
    static constexpr const char* kPriceTooHighText = "穿搭价格超出范围";
    static constexpr const char* kSavedText = "保存成功";
    static constexpr const char* kSaveFailText = "保存失败";
    static constexpr const char* kCurrency = "￥";
    // Sent with a head upload to tell the picture as picked from the cropped one.
    static constexpr const char* kPreviewHead = "preview";
    static constexpr const char* kCroppedHead = "head";
    // Timer keys: onExit must unschedule with the same names that onAlbumPicked schedules with.
    static constexpr const char* kHeadTimer = "onDelaySendHead";
    static constexpr const char* kShowTimer = "onDelayBack";
    static constexpr float kPickDelay = 1.0f;
    static constexpr float kMessageSeconds = 1.0f;
    static constexpr int kShows = 6;
    static constexpr int kMaxSloganLength = 30;
    static constexpr int kMaxPriceLength = 10;
    // Shorter than the 30 characters that may be typed, so the label can show less than m_slogan
    // holds.
    static constexpr int kSloganShown = 20;
    // Each row opens the shared picker with its own bottom margin.
    static constexpr float kReplyPickerBottom = -200;
    static constexpr float kOperationPickerBottom = -288;
    enum Tag {
        kTagSave = 2,
        kTagHead,
        kTagFirstShow,  // 4 to 9: the six show pictures
        // Written out as kTagFirstShow + kShows, 4 + 6; changing the number of pictures means
        // moving this value too.
        kTagSlogan = 10,
        kTagReplyTime,
        kTagOperationTime,
        kTagPrice,
        kTagAlbum,
        kTagCancelPick,
    };
    enum Picking { kPickingReply = 1, kPickingOperation = 2 };
    enum AlbumUse { kForHead = 0, kForShow = 1 };

    explicit MingrenInfoManagerView(int viewId);

    void onEnter() override;
    void onExit() override;
    void onLoadComplete(tv::EventCustom* event) override;

    void save();
    void setDesc(const std::string& text);
    void setPrice(const std::string& text);
    const std::string& priceText() const { return m_priceText; }
    const std::string& slogan() const { return m_slogan; }
    tv::ImageView* showPicture(int index) const;
    // Stays true for the rest of the visit once takeCroppedHead has stored a path, as nothing
    // clears it.
    bool openedWithCrop() const { return !m_croppedHead.empty(); }

private:
    void bindTags();
    void bindTimePicker();
    void takeCroppedHead();
    void openTimePicker(int picking, float bottomMargin);
    void onTimeClick(int hour);
    void hideTimePicker();
    void pickFromAlbum(int use, int showIndex);
    void onAlbumPicked(const std::string& path);
    void onDelaySendHead();
    void onDelayBack();
    void onUpdataView(const MingrenInfoRes& profile);
    void onSaveBack(const ResponseResult& result);
    std::string labelText(const char* path) const;

    // Plain pointers into the widget tree, set in bindTags; they don't own the pictures.
    std::array<tv::ImageView*, kShows> m_shows{};
    tv::Widget* m_photoSource = nullptr;
    tv::Widget* m_timePicker = nullptr;
    // Meaningful only while m_albumUse is kForShow.
    int m_showIndex = 0;
    int m_picking = kPickingReply;
    int m_albumUse = kForHead;
    std::string m_priceText = "0";
    std::string m_slogan;
    // The picked head, held until kHeadTimer fires; a second pick within the delay replaces it.
    std::string m_headPath;
    // The cropped head this visit was opened with, uploaded once.
    std::string m_croppedHead;
    // Picked show pictures with their indexes, held until kShowTimer fires.
    PendingPhotos m_pendingShows;
};
