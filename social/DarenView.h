#pragma once

#include <string>
#include <vector>

#include "app/ViewBase.h"
#include "platform/engine/RefPtr.h"
#include "platform/ui/ScrollView.h"
#include "protocol/DarenFilter.h"
#include "social/ListPaging.h"
#include "social/PendingPictures.h"

namespace tv {
class Text;
}  // namespace tv

class DarenListRes;
class DarenSingle;

// The stylist list (view 10): one row per stylist under four sort tabs, each sorting one way on
// the first tap and the other way on the next; ten rows first, five more at the bottom of the
// list. Opened with a pointer to a filter (the filter screen's) or to nothing.
class DarenView : public ViewBase {
public:
    static constexpr const char* kLayout = "2_NewUi_Daren_liebiao/2_NewUi_Daren_liebiao.ExportJson";
    static constexpr const char* kArrowIdle = "next-email.png";
    static constexpr const char* kArrowFirst = "next-email-xia.png";     // odd sort codes
    static constexpr const char* kArrowSecond = "next-email-shang.png";  // even sort codes
    static constexpr const char* kNothingFoundText = "暂无找到符合条件的达人";
    static constexpr int kTabCount = 4;
    static constexpr int kFirstSlice = 10;
    static constexpr int kNextSlice = 5;
    static constexpr int kStyleCharacters = 6;
    static constexpr int kHomeTab = 1;
    enum Tag { kTagFirstTab = 2, kTagFilter = 6 };

    // The sort code in force, kept between visits: tab i sorts with 2i + 1, then 2i + 2.
    static int m_eSortType;

    explicit DarenView(int viewId);

    void onEnter() override;
    void onExit() override;

    // What the list shows, for its owner's checks.
    tv::ScrollView* scrollView() const { return m_scrollView; }
    const DarenFilter& filter() const { return m_filter; }
    int rowCount() const { return m_rowCount; }
    int requestMark() const { return m_paging.expected(); }
    // The row of a stylist, or null.
    tv::Widget* rowOf(int stylistId) const;
    tv::Widget* tabIndicator() const { return m_tabIndicator; }
    static int sortCodeAfterTap(int currentCode, int tab);
    // The style text as a row shows it: at most six characters, else six and "...".
    static std::string shortStyles(const std::string& styles);

private:
    void bindWidgets();
    void takeFilter();
    void showSortTab();
    void placeIndicator(int tab);
    float tabWidth() const;
    void onTabClick(int tab);
    void resetList();
    void requestSlice(int start, int count);
    void onScrollEvent(tv::ScrollEventType type);
    void onUpdataList(const DarenListRes& result);
    void addRow(const DarenSingle& stylist);
    void setData(tv::Widget* row, const DarenSingle& stylist);
    void fitInnerContainer();
    static void openStore(int stylistId);

    void addEvt();
    void delEvt();

    int m_rowCount = 0;
    std::vector<tv::Text*> m_tabs;
    DarenFilter m_filter;
    tv::Widget* m_tabIndicator = nullptr;
    float m_contentHeight = 0;
    tv::RefPtr<tv::Widget> m_rowTemplate;
    tv::ScrollView* m_scrollView = nullptr;
    bool m_answerSeen = false;
    ListPaging m_paging{kNextSlice};
    bool m_scrollEventsOn = true;
    PendingPictures m_loadingImages;
};
