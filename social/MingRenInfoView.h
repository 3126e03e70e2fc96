#pragma once

#include <memory>
#include <string>

#include "app/ViewBase.h"

namespace tv {
class Button;
class ImageView;
class ScrollView;
}  // namespace tv

class ChuanDaMingRenInfo;
class ResponseResult;
class SongHuaRes;

// One fan show (view 8), opened with its order id: the outfit photo, the stylist or celebrity
// who composed it with the gift words, the requester and the users who gave it flowers. The
// viewer can follow the composer, give a flower and ask the composer for an outfit.
class MingRenInfoView : public ViewBase {
public:
    static constexpr const char* kLayout =
        "2_NewUi_fensixiuxiangqing/2_NewUi_fensixiuxiangqing.ExportJson";
    static constexpr const char* kFlowerNormal = "2_songhua_chengchang.png";
    static constexpr const char* kFlowerPressed = "2_songhua_anxia.png";
    static constexpr const char* kFlowerGivenNormal = "2_yisonghua_zhengchang.png";
    static constexpr const char* kFlowerGivenPressed = "2_yisonghua_anxia.png";
    static constexpr const char* kFollowNormal = "2_guanzhu_zhengchang.png";
    static constexpr const char* kFollowPressed = "2_guanzhu_quxiao.png";
    static constexpr const char* kFollowingNormal = "2_quxiao_zhengchang.png";
    static constexpr const char* kFollowingPressed = "2_quxiao_anxia.png";
    static constexpr const char* kGiftCaption = "赠言：";
    static constexpr const char* kStylistCaption = "穿搭的达人：";
    static constexpr const char* kCelebrityCaption = "穿搭的名人：";
    static constexpr int kGiftCharacters = 50;
    static constexpr int kGiftIndent = 26;
    static constexpr int kShownGivers = 6;
    // The outfit photo's height in the layout; the page grows or shrinks by the difference.
    static constexpr float kDesignPhotoHeight = 947;
    enum Tag { kTagBack = 0, kTagFollow = 1, kTagFlower = 2, kTagAsk = 3 };

    explicit MingRenInfoView(int viewId);
    ~MingRenInfoView() override;

    void onEnter() override;
    void onExit() override;
    void loadImage(tv::ImageView* widget, const std::string& url) override;
    void onLoadComplete(tv::EventCustom* event) override;

    const std::string& orderId() const { return m_orderId; }
    const ChuanDaMingRenInfo* info() const { return m_info.get(); }
    bool hasSentFlower() const { return m_hasSentFlower; }
    bool asksAfterLoad() const { return m_askAfterLoad; }
    tv::ScrollView* scrollView() const { return m_scrollView; }
    // The gift words as shown: indented, at most 50 characters.
    static std::string giftText(const std::string& message);
    // Whether a picture address names a picture this page loads (a .jpg or .png).
    static bool isPictureAddress(const std::string& url);

private:
    void bindButtons();
    void blankPage();
    void onInfoBack(std::unique_ptr<ChuanDaMingRenInfo> info);
    void showComposer(const ChuanDaMingRenInfo& info);
    void showRequester(const ChuanDaMingRenInfo& info);
    void showGivers(const ChuanDaMingRenInfo& info);
    void showFlowerButton();
    void showFollowButton();
    void onFollowTap();
    void onFlowerTap();
    void onAskTap();
    void onGuanzuBack(const ResponseResult& result);
    void onSongHuaBack(const SongHuaRes& result);
    void reSize(tv::ImageView* photo);
    static void openGiver(int userId, int kind);

    std::unique_ptr<ChuanDaMingRenInfo> m_info;
    tv::ScrollView* m_scrollView = nullptr;
    bool m_hasSentFlower = false;
    bool m_askAfterLoad = false;
    std::string m_orderId;
    tv::Button* m_followButton = nullptr;
    tv::Button* m_flowerButton = nullptr;
    tv::ImageView* m_photo = nullptr;
    // The page's inner height as laid out for a photo of the design height.
    float m_baseInnerHeight = 0;
};
