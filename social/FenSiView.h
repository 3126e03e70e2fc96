/*
 * Declares a scrolling grid screen built on FanShowGridView, whose list is described by a sort, a
 * sex index and a style id. The style is kept twice, in m_style and m_pendingStyle, so the two can
 * differ for a while. Paging goes through a ListPaging set up for kPageSize entries, and its
 * expected count is separate from the number of tiles. The templates and the sex menu are held by
 * RefPtr, while the scroll view, the style panel and the chip widgets are plain pointers that keep
 * nothing alive.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/engine/RefPtr.h"
#include "platform/ui/ScrollView.h"
#include "social/FanShowGridView.h"
#include "social/ListPaging.h"
#include "social/PendingPictures.h"

class FensListRes;
class FensListVo;
class ListMenu;
class ListMenuExt;
class SongHuaRes;

// The fan shows (view 12): outfits that stylists and celebrities composed, shown by the users who
// got them, narrowed by the requester's sex and one style, sorted by date or popularity either
// way, five more at the bottom of the two-column grid.
class FenSiView : public FanShowGridView {
public:
    static constexpr const char* kLayout =
        "2_NewUi_Fensi_fensixiu/2_NewUi_Fensi_fensixiu.ExportJson";
    static constexpr const char* kArrowIdle = "next-email.png";
    static constexpr const char* kArrowFirst = "next-email-xia.png";
    static constexpr const char* kArrowSecond = "next-email-shang.png";
    static constexpr const char* kChipSelected = "yuanjiaoanjiu-xuanzhongzhuangtai(155x61).png";
    static constexpr const char* kChipIdle = "yuanjiaoanjiu-weixuanzhongzhuangtai(155x61).png";
    static constexpr const char* kStyleMenuText = "风格";
    static constexpr int kPageSize = 5;
    // Both style fields start at this value, so a new screen begins with no single style chosen.
    static constexpr int kAllStyles = -1;
    static constexpr int kHomeTab = 1;
    enum Tag {
        kTagStyle = 2,
        kTagDateSort = 3,
        kTagPopularSort = 4,
        kTagCancel = 5,
        kTagApply = 6
    };
    enum Sort { kDateDes = 0, kDateAsc = 1, kPopularHigh = 2, kPopularLow = 3 };

    // One style chip of the style panel.
    struct FanStyleChip {
        bool selected = false;
        int id = 0;
        std::string name;
        // Borrowed: copying or dropping a FanStyleChip neither copies nor frees the widget, and
        // the pointer is of use only while the widget exists.
        tv::Widget* chip = nullptr;
    };

    explicit FenSiView(int viewId);
    // The body belongs where ListMenuExt is fully defined: destroying m_sexMenu has to release an
    // object whose type is only forward-declared in this header.
    ~FenSiView() override;

    void onEnter() override;
    void onExit() override;

    static const char* sortValue(int sort);
    static int sexValue(int sexIndex);

    tv::ScrollView* scrollView() const { return m_scrollView; }
    ListMenuExt* sexMenu() const { return m_sexMenu.get(); }
    int tileCount() const { return m_tileCount; }
    int requestMark() const { return m_paging.expected(); }
    int sort() const { return m_sort; }
    int style() const { return m_style; }
    int pendingStyle() const { return m_pendingStyle; }
    // Hands out the vector itself, so a change to m_chips can invalidate references and iterators
    // a caller took from it.
    const std::vector<FanStyleChip>& chips() const { return m_chips; }
    tv::Widget* tileOf(const std::string& orderId) const;

private:
    void bindWidgets();
    void onListClick(ListMenu* menu, int index);
    void sendDataToServer();
    void onScrollEvent(tv::ScrollEventType type);
    void resetList();
    void placeTimeBadge();
    void onSortTab(int tag);
    void showSortArrows();
    void onListBack(const FensListRes& result);
    void addTile(const FensListVo& show, const tv::Size& size);
    void fitInnerContainer(float tileHeight);
    void setData(tv::Widget* tile, const FensListVo& show);
    void onSendFlower(const SongHuaRes& result);
    void onStyleBack(const std::map<int, std::string>& styles);
    void onClickStyle(size_t index);
    void drawChip(const FanStyleChip& chip);
    void resetStyle();
    void popStyleLayer();
    void cancleStyleLayer();
    void completeStyleLayer();
    void setMenuTouchable(bool touchable);

    void addEvt();
    void delEvt();

    // The RefPtr holds its own reference, so the template can live outside the widget tree.
    tv::RefPtr<tv::Widget> m_tileTemplate;
    tv::ScrollView* m_scrollView = nullptr;
    int m_tileCount = 0;
    ListPaging m_paging{kPageSize};
    int m_sexIndex = 0;
    int m_style = kAllStyles;
    int m_pendingStyle = kAllStyles;
    std::string m_styleLabel = kStyleMenuText;
    int m_chipCount = 0;
    tv::RefPtr<ListMenuExt> m_sexMenu;
    bool m_scrollEventsOn = true;
    int m_sort = kDateDes;
    PendingPictures m_loadingImages;
    tv::RefPtr<tv::Widget> m_timeBadge;
    tv::Widget* m_stylePanel = nullptr;
    std::vector<FanStyleChip> m_chips;
};
