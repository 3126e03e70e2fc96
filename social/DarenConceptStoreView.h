#pragma once

#include <string>

#include "platform/engine/RefPtr.h"
#include "platform/ui/ScrollView.h"
#include "protocol/StarShopHandler.h"
#include "social/FanShowGridView.h"
#include "social/HisInfo.h"
#include "social/ListPaging.h"

namespace tv {
class Button;
}  // namespace tv

class MingxingShopInfo;
class ResponseResult;
class SongHuaRes;

// A stylist's (or celebrity's) store page (view 33), opened with the owner's user id: the shop's
// header, links to the owner's profile, diaries, wardrobe and follow list, follow and
// ask-for-an-outfit buttons, the fans' comments, and the owner's fan shows in two columns that
// grow by five at the bottom of the page.
class DarenConceptStoreView : public FanShowGridView {
public:
    static constexpr const char* kLayout =
        "2_NewUi_TAdechuandalinian/2_NewUi_TAdechuandalinian.ExportJson";
    static constexpr const char* kFollowPicture = "icon_guanzhu.png";
    static constexpr const char* kUnfollowPicture = "icon_quxiaoguanzhu.png";
    static constexpr int kPageSize = 5;
    static constexpr int kNameCharacters = 6;
    // The grid starts below the shop's header.
    static constexpr float kGridTop = 600;
    enum Tag {
        kTagProfile = 2,
        kTagDiaries = 3,
        kTagWardrobe = 4,
        kTagFollows = 5,
        kTagFollow = 6,
        kTagAsk = 7,
    };

    explicit DarenConceptStoreView(int viewId);

    void onEnter() override;
    void onExit() override;

    int shopUserId() const { return m_shopUserId; }
    bool isFans() const { return m_isFans != 0; }
    const HisInfo& ownerInfo() const { return m_ownerInfo; }
    tv::ScrollView* scrollView() const { return m_scrollView; }
    int tileCount() const { return m_tileCount; }
    int requestMark() const { return m_paging.expected(); }
    float leftColumnHeight() const { return m_leftColumnHeight; }
    tv::Widget* tileOf(const std::string& orderId) const;

private:
    void bindButtons();
    void hideForOwnerOrEdition(tv::Widget* button, bool onlyWhenLoggedIn) const;
    bool isOwnPage() const;
    void onUpdataInfo(const MingxingShopInfo& shop);
    void showFollowButton();
    void onFollowTap();
    void onAskTap();
    void onUpdataList(const StarShopHandler::FansList& list);
    void addTile(const MingxingFans::FansInfo& show);
    void fitInnerContainer();
    void setData(tv::Widget* tile, const MingxingFans::FansInfo& show);
    void onSendFlower(const SongHuaRes& result);
    void onScrollEvent(tv::ScrollEventType type);
    void requestPage();

    void addEvt();
    void delEvt();

    tv::RefPtr<tv::Widget> m_tileTemplate;
    tv::ScrollView* m_scrollView = nullptr;
    int m_tileCount = 0;
    ListPaging m_paging{kPageSize};
    int m_shopUserId = 0;
    int m_isFans = 0;
    float m_leftColumnHeight = 0;
    HisInfo m_ownerInfo;
    bool m_scrollEventsOn = true;
    tv::Button* m_followButton = nullptr;
};
