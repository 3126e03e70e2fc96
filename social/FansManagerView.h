/*
 * Declares the grid screen for an owner's fan shows with its state for sorting, paging and layout.
 * The tile count, the paging and the left column's height describe the same grid, so reloadList
 * resets them together.
 */
#pragma once

#include <string>

#include "platform/engine/RefPtr.h"
#include "platform/ui/ScrollView.h"
#include "social/FanShowGridView.h"
#include "social/ListPaging.h"
#include "social/PendingPictures.h"

class FansManager;
class FansSingle;
class ListMenu;
class ListMenuExt;
class SongHuaRes;

// A stylist's or celebrity's own fan shows (view 58): sorted by time or popularity, ten more at
// the bottom of the two-column grid; each can be pinned to the top of the owner's public list or
// unpinned, given a flower, opened, or its requester visited.
class FansManagerView : public FanShowGridView {
public:
    static constexpr const char* kLayout =
        "2_NewUi_fensixiuguanli/2_NewUi_fensixiuguanli.ExportJson";
    static constexpr const char* kPinTitle = "置顶";
    static constexpr const char* kUnpinTitle = "取消置顶";
    static constexpr int kPageSize = 10;
    static constexpr int kFansTab = 2;
    enum Tag { kTagCloseNotice = 2 };
    // The numbers go out with the query and are compared with the sort of a returned page, so they
    // cannot be rearranged on this side alone.
    enum Sort { kNewest = 0, kOldest = 1, kMostPopular = 2, kLeastPopular = 3 };

    explicit FansManagerView(int viewId);
    ~FansManagerView() override;

    void onEnter() override;
    void onExit() override;

    int sort() const { return m_sort; }
    int tileCount() const { return m_tileCount; }
    int requestMark() const { return m_paging.expected(); }
    float leftColumnHeight() const { return m_leftColumnHeight; }
    tv::ScrollView* scrollView() const { return m_scrollView; }
    tv::Widget* tipPanel() const { return m_tipPanel; }
    ListMenuExt* timeMenu() const { return m_timeMenu.get(); }
    ListMenuExt* popularityMenu() const { return m_popularityMenu.get(); }
    // Null when there is no list, when the id is empty or when no tile carries it.
    tv::Widget* tileOf(const std::string& orderId) const;

private:
    ListMenuExt* attachMenu(const char* panelPath, const std::vector<std::string>& options,
                            const char* name);
    void onClickMenu(ListMenu* menu, int index);
    void reloadList();
    void requestPage(int pageNo);
    void onScrollEvent(tv::ScrollEventType type);
    void onUpdataList(const FansManager& page);
    void addTile(const FansSingle& show);
    void fitInnerContainer();
    void setData(tv::Widget* tile, const FansSingle& show);
    void onPinTap(tv::Widget* tile);
    void onPlaceTopBack(int result);
    void onSendFlower(const SongHuaRes& result);

    void addEvt();
    void delEvt();

    tv::RefPtr<tv::Widget> m_tileTemplate;
    tv::ScrollView* m_scrollView = nullptr;
    // Its parity picks the next tile's column and half of it the row; it is also where the next
    // request starts.
    int m_tileCount = 0;
    ListPaging m_paging{kPageSize};
    // Sum of the left tiles' heights, without gaps; fitInnerContainer adds the room for the page's
    // end.
    float m_leftColumnHeight = 0;
    int m_sort = kNewest;
    tv::RefPtr<ListMenuExt> m_timeMenu;
    tv::RefPtr<ListMenuExt> m_popularityMenu;
    tv::Widget* m_tipPanel = nullptr;
    PendingPictures m_loadingImages;
    // False while the content is being resized, so that the scroll handler ignores events raised
    // by it.
    bool m_scrollEventsOn = true;
    // Leaves the list with the tiles and is added again by reloadList, hence the reference held
    // here.
    tv::RefPtr<tv::Widget> m_timeBadge;
};
