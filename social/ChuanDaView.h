/*
 * Declares the celebrity page together with the state its answers share. The templates are clone
 * sources held by reference-counting pointers, while the plain widget pointers refer to widgets of
 * the page. One group of fields follows the fan grid (tiles by order id, their count and the
 * paging), and another follows the shop answer (portrait, time text and follow button). The public
 * getters only read this state.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/engine/RefPtr.h"
#include "platform/ui/ScrollView.h"
#include "protocol/StarShopHandler.h"
#include "social/FanShowGridView.h"
#include "social/ListPaging.h"

namespace tv {
class Layout;
}  // namespace tv

class MainPageItem;
class MingxingShopInfo;
class ResponseResult;
class SongHuaRes;

// A celebrity's home page (view 9), opened with the celebrity's user id: portrait and name, the
// shop's figures, a strip of shop photos, follow and ask-for-an-outfit buttons, and a two-column
// grid of the celebrity's fan shows that grows by four at the bottom of the page.
class ChuanDaView : public FanShowGridView {
public:
    static constexpr const char* kLayout = "2_NewUi_mingrenzhuye/2_NewUi_mingrenzhuye.ExportJson";
    static constexpr const char* kFollowPicture = "icon_guanzhu.png";
    static constexpr const char* kUnfollowPicture = "icon_quxiaoguanzhu.png";
    // Used both as the size sent with each list request and as the step of m_paging, so the two
    // agree.
    static constexpr int kPageSize = 4;
    enum Tag { kTagFollow = 2, kTagAsk = 3 };

    explicit ChuanDaView(int viewId);

    void onEnter() override;
    void onExit() override;

    int celebrityId() const { return m_celebId; }
    bool isFollowing() const { return m_following; }
    tv::ScrollView* scrollView() const { return m_scrollView; }
    tv::Layout* grid() const { return m_grid; }
    const std::vector<std::string>& shownOrderIds() const { return m_shownOrderIds; }
    tv::Widget* tileOf(const std::string& orderId) const;
    int tileCount() const { return m_tileCount; }
    int requestMark() const { return m_paging.expected(); }

private:
    void bindButtons();
    void takeTemplates();
    void onMingXingShopBack(const MingxingShopInfo& shop);
    void showPortrait(const std::string& photo);
    void showFigures(const MingxingShopInfo& shop);
    void showPhotoStrip(const MingxingShopInfo& shop);
    void showFollowButton(int isFans);
    void onFollowTap();
    void onAskTap();
    void onguanzhuhandle(const ResponseResult& result);
    void onMingXingFanslist(const StarShopHandler::FansList& list);
    void showTimeBadge();
    void addTile(const MingxingFans::FansInfo& show);
    void placeTile(tv::Widget* tile, int index);
    void setImageData(tv::Widget* tile, const MainPageItem& item);
    void giveFlower(const std::string& orderId);
    void onsonghua(const SongHuaRes& result);
    void userScrollEvent(tv::ScrollEventType type);
    void openHeadShow() const;

    void addEvt();
    void delEvt();

    tv::RefPtr<tv::Widget> m_tileTemplate;
    tv::ScrollView* m_scrollView = nullptr;
    tv::Layout* m_grid = nullptr;
    tv::RefPtr<tv::Widget> m_portraitTemplate;
    tv::RefPtr<tv::Widget> m_photoTemplate;
    // The clone now on the page; a new shop answer removes it and puts another in its place.
    tv::Widget* m_portrait = nullptr;
    int m_celebId = 0;
    tv::RefPtr<tv::Widget> m_timeTemplate;
    // While true, one child of the grid is the badge, and addTile subtracts it from the child
    // count.
    bool m_timeShown = false;
    std::string m_systemTime;
    // The tiles whose flower can still be given.
    std::map<std::string, tv::Widget*> m_tiles;
    // Holds each tile on the grid, with or without an open flower, so m_tiles is a subset of it.
    std::map<std::string, tv::Widget*> m_allTiles;
    // In the order the tiles were added, which is also their order on the grid.
    std::vector<std::string> m_shownOrderIds;
    bool m_scrollEventsOn = false;
    ListPaging m_paging{kPageSize};
    // Counts fan shows only, not the time badge.
    int m_tileCount = 0;
    // Null until the shop answer binds the button; a follow answer before that is dropped.
    tv::Widget* m_followButton = nullptr;
    bool m_following = false;
};
