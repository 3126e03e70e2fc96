#pragma once

#include "app/ViewBase.h"
#include "platform/engine/RefPtr.h"

class MyPageInfo;
namespace tv {
class ImageView;
}  // namespace tv

// The my page (view 20, bottom-bar tab 4): the head picture, unread messages and the shop
// entry, which follows the user's stylist application; every other entry opens its screen.
class MyZvView : public ViewBase {
public:
    static constexpr const char* kLayout = "2_NewUi_wodezelvor/2_NewUi_wodezelvor.ExportJson";
    static constexpr const char* kComingSoonText = "全新功能即将上线，稍后再约。";
    static constexpr const char* kNoRightText = "无此权限";
    static constexpr const char* kBecomeStylistText = "我要成为达人";
    static constexpr const char* kMyShopText = "我的店铺";
    static constexpr const char* kRefusedText = "(审核未通过)";
    static constexpr const char* kReviewingText = "(资料审核中)";
    static constexpr const char* kReviewingTapText = "店铺资料正在加快审核中，请稍后";
    static constexpr const char* kAlreadyStylistText = "你已经是达人，无需申请";
    static constexpr float kMessageSeconds = 1.0f;
    static constexpr int kMyTab = 4;

    enum Tag {
        kTagMessages = 1,
        kTagModel = 2,
        kTagAccount = 3,
        kTagOrders = 4,
        kTagDiaries = 5,
        kTagSettings = 6,
        kTagFeedback = 7,
        kTagFollows = 8,
    };
    // Application states of the shop entry.
    enum State { kUnderReview = 0, kApproved = 1, kRefused = 2, kNoApplication = 3 };
    static constexpr int kStylistRole = 2;
    static constexpr int kUserRole = 3;

    explicit MyZvView(int viewId);

    void onEnter() override;
    void onExit() override;

    void updateHeadImg();
    int role() const { return m_role; }
    int state() const { return m_state; }

private:
    void bindEntries();
    void onInfoBack(const MyPageInfo& info);
    bool setShopEntry(const MyPageInfo& info);
    void onAccount();
    void onShopTapped();
    void setShopAction(Action action);

    int m_role = -1;
    int m_state = kNoApplication;
    bool m_shopTapped = false;
    // Held while the page is shown, and only then.
    tv::RefPtr<tv::ImageView> m_headImg;
    tv::Widget* m_shop = nullptr;
    Action m_shopAction;
};
