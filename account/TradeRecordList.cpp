/*
 * Fills a scrolling list with one tab's account records, page by page. Requests go out from
 * requestFirstPage, selectTab and onScroll; the answers enter through onRecord, which adds a clone
 * of the template row for a new record and resizes the list. m_loaded is both the next row's place
 * and the next page's start, while m_requested holds back further pages until rows arrive.
 * Switching tabs resets both.
 */
#include "account/TradeRecordList.h"

#include "app/ViewBase.h"
#include "platform/ui/RelativeLayoutParameter.h"
#include "platform/ui/Text.h"
#include "protocol/AccountInfoRes.h"
#include "protocol/NetHttp.h"

namespace {

constexpr const char* kList = "ScrollView_center";
constexpr const char* kRow = "Image_1";
constexpr const char* kUnderline = "Panel_9/Image_line_0";
// Shown over the rows' place while the tab has no record.
constexpr const char* kEmptyNote = "Label_empty";

// The request's page of the account: the tab, where it starts and how many rows.
void requestPage(int tab, int start, int count) {
    NetHttp::getInstance()->queryUserAccount(tab, start, count, 0);
}

// A missing widget or layout parameter gives a default margin.
tv::Margin marginOf(const tv::Widget* widget) {
    const tv::LayoutParameter* place = widget ? widget->getLayoutParameter() : nullptr;
    return place ? place->margin() : tv::Margin();
}

}  // namespace

TradeRecordList::TradeRecordList(ViewBase& view, OpenRecord onOpen)
    : m_view(view), m_onOpen(std::move(onOpen)) {
    m_list = view.find<tv::ScrollView>(kList);
    if (!m_list) return;
    m_list->setDirection(tv::ScrollDirection::Vertical);
    m_underline = view.find(m_list, kUnderline);
    // The starting x, its fraction dropped. placeUnderline measures from it and not from the last
    // position, so shifts do not add up.
    if (m_underline) m_underlineX = static_cast<int>(m_underline->position().x);
    for (int i = 0; i < kTabs; ++i) {
        m_tabLabels[i] =
            view.find<tv::Text>(m_list, "Panel_9/Image_tu" + std::to_string(i) + "/Label_neirong");
    }
    m_emptyNote = view.findOptional(m_list, kEmptyNote);
    if (m_emptyNote) m_emptyNote->setVisible(false);
    m_rowTemplate = view.find(m_list, kRow);
    if (m_rowTemplate) {
        setLabel(m_rowTemplate.get(), "Label_money", "0");
        // Out of the list the template is not shown as a row itself; addRow clones it.
        m_rowTemplate->removeFromParent();
    }
    m_list->addEventListener([this](tv::ScrollView*, tv::ScrollEventType type) { onScroll(type); });
}

TradeRecordList::~TradeRecordList() {
    // The listener captures this object, so it is emptied in case the list lives longer.
    if (m_list) m_list->addEventListener({});
}

tv::Widget* TradeRecordList::tabLabel(int tab) const {
    return tab >= 0 && tab < kTabs ? m_tabLabels[tab] : nullptr;
}

void TradeRecordList::requestFirstPage() const { requestPage(m_tab, 0, kFirstPage); }

void TradeRecordList::onRecord(const AccountInfoRes& record) {
    // An answer may arrive after the tab has changed; its rows would mix into the wrong list.
    if (record.sortStyle != m_tab || !m_list || !m_rowTemplate) return;
    for (const TradeInfo& trade : record.trades) {
        // Pages may overlap: a known id is skipped and does not count in m_loaded.
        if (m_rows.count(trade.id) > 0) continue;
        addRow(trade);
    }
    // Judged by the rows held, not by this answer, so an empty later page does not bring the note
    // up.
    if (m_emptyNote) m_emptyNote->setVisible(m_rows.empty());
    resizeList();
}

void TradeRecordList::addRow(const TradeInfo& record) {
    tv::Widget* row = m_rowTemplate->clone();
    fillRow(row, record);
    // Placed before m_loaded grows: the first row uses 0 and takes the template's own place.
    placeRow(row);
    m_listHeight += kRowStep * row->contentSize().height;
    m_list->addChild(row);
    m_rows[record.id] = record;
    m_rowWidgets[record.id] = row;
    ++m_loaded;
    // The click handler keeps the id and looks the record up, since `record` is a reference to the
    // caller's data.
    const int id = record.id;
    row->setTouchEnabled(true);
    row->addClickEventListener([this, id](tv::Widget*) {
        const auto found = m_rows.find(id);
        if (found != m_rows.end() && m_onOpen) {
            // A copy: opening the record may replace this page.
            const TradeInfo opened = found->second;
            const OpenRecord open = m_onOpen;
            open(opened);
        }
    });
}

void TradeRecordList::setLabel(tv::Widget* row, const char* name, const std::string& text) const {
    if (auto* label = m_view.find<tv::Text>(row, name)) label->setString(text);
}

void TradeRecordList::fillRow(tv::Widget* row, const TradeInfo& record) const {
    setLabel(row, "Label_time", record.createtime);
    setLabel(row, "Label_money", std::to_string(record.fee));
    setLabel(row, "Label_mingxi", record.content);
    row->setTag(record.id);
}

void TradeRecordList::placeRow(tv::Widget* row) const {
    const float height = row->contentSize().height;
    tv::RelativeLayoutParameter place(tv::RelativeAlign::ParentTopLeft);
    tv::Margin margin = marginOf(m_rowTemplate.get());
    margin.top += kRowStep * height * static_cast<float>(m_loaded);
    place.setMargin(margin);
    row->setLayoutParameter(place);
}

void TradeRecordList::resizeList() {
    // Blocks paging while the size changes, in case that itself reports a scroll to the bottom.
    m_listReady = false;
    const tv::Size view = m_list->contentSize();
    const float wanted = m_listHeight + kExtraHeight;
    // Never lower than the view: with a view 800 high, a wanted 500 gives 800 and a wanted 1200
    // gives 1200.
    m_list->setInnerContainerSize(wanted > view.height ? tv::Size(view.width, wanted) : view);
    m_listReady = true;
}

// Only one page is out at a time: while it is, the rows shown plus a page less one stay below
// what was asked for.
void TradeRecordList::onScroll(tv::ScrollEventType type) {
    if (type != tv::ScrollEventType::ScrollToBottom || !m_listReady) return;
    // If 20 rows are loaded and kPage were 10, m_requested becomes 30: 29 < 30 blocks until one
    // more row makes it 30. A page with no new row keeps it blocked until clearRows.
    if (m_loaded + kPage - 1 < m_requested) return;
    m_requested = m_loaded + kPage;
    requestPage(m_tab, m_loaded, kPage);
}

void TradeRecordList::clearRows() {
    for (const auto& [id, row] : m_rowWidgets) row->removeFromParent();
    m_rowWidgets.clear();
    m_rows.clear();
    m_listHeight = 0;
    m_loaded = 0;
    // At 0 the check in onScroll lets the next page request through.
    m_requested = 0;
    if (m_emptyNote) m_emptyNote->setVisible(false);
    if (!m_list) return;
    m_listReady = false;
    m_list->setInnerContainerSize(m_list->contentSize());
    m_listReady = true;
}

void TradeRecordList::selectTab(int tab) {
    if (tab == m_tab || tab < 0 || tab >= kTabs) return;
    clearRows();
    // m_tab is still the old tab here, so its label loses the highlight before m_tab moves on.
    if (m_tabLabels[m_tab]) m_tabLabels[m_tab]->setTextColor(kNormalColor);
    m_tab = tab;
    if (m_tabLabels[m_tab]) m_tabLabels[m_tab]->setTextColor(kSelectedColor);
    placeUnderline();
    requestPage(m_tab, 0, kFirstPage);
}

void TradeRecordList::placeUnderline() {
    if (!m_underline) return;
    const float width = m_underline->contentSize().width;
    // With a start of 20, a width of 160 and tab 2, the underline goes to x 340 and its left
    // margin becomes 320.
    m_underline->setPositionX(static_cast<float>(m_underlineX) + width * static_cast<float>(m_tab));
    const tv::LayoutParameter* current = m_underline->getLayoutParameter();
    if (!current) return;
    auto place = current->clone();
    tv::Margin margin = place->margin();
    margin.left = width * static_cast<float>(m_tab);
    place->setMargin(margin);
    m_underline->setLayoutParameter(place.get());
}
