/*
 * Fills a scrolling list with stylist rows, fetched slice by slice under one static sort code.
 * Entering or tapping a tab asks for ten rows from 0; reaching the bottom asks for five more from
 * the current row count. Answers arrive through the listener set in addEvt, are dropped when their
 * sort code is not the one in force, and otherwise become clones of a row template tagged with the
 * stylist id. The sort code and the filter must be set before a request, because requestSlice
 * reads both.
 */
#include "social/DarenView.h"

#include <cmath>

#include "app/GlobalUtils.h"
#include "app/TipsManager.h"
#include "app/ViewManger.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/RelativeLayoutParameter.h"
#include "platform/ui/Text.h"
#include "protocol/DarenListHandler.h"
#include "protocol/DarenListRes.h"
#include "protocol/DarenSingle.h"
#include "protocol/NetHttp.h"
#include "social/ListSizing.h"
#include "social/TextFormats.h"

namespace {

constexpr const char* kList = "Panel_center/ScrollView_center";
constexpr const char* kIndicator = "Panel_caidan/Image_14";
constexpr const char* kArrow = "Image_1";
constexpr float kRowStepFactor = 1.1f;

}  // namespace

int DarenView::m_eSortType = 1;

DarenView::DarenView(int viewId) : ViewBase(viewId) {}

// Searches by the tag that setData gives a row, so onUpdataList can use it to tell whether a
// stylist is already listed.
tv::Widget* DarenView::rowOf(int stylistId) const {
    if (!m_scrollView) return nullptr;
    return dynamic_cast<tv::Widget*>(m_scrollView->getInnerContainer()->getChildByTag(stylistId));
}

// Integer division turns codes 1 to 8 into tabs 0 to 3, and the parity is the direction. With code
// 3 in force, a tap on tab 1 gives 4 and the next tap gives 3 again; a tap on tab 3 gives 7, that
// tab's first direction.
int DarenView::sortCodeAfterTap(int currentCode, int tab) {
    if (tab != (currentCode - 1) / 2) return 2 * tab + 1;
    return currentCode % 2 != 0 ? 2 * tab + 2 : 2 * tab + 1;
}

std::string DarenView::shortStyles(const std::string& styles) {
    return TextFormats::shortened(styles, kStyleCharacters, "...");
}

// --- entering and leaving

void DarenView::onEnter() {
    ViewBase::onEnter();
    // Listening starts before the first request, so the answer finds a handler; delEvt in onExit
    // ends it.
    addEvt();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    bindWidgets();
    showBottomBar(kHomeTab);
    takeFilter();
    showSortTab();
    requestSlice(0, kFirstSlice);
}

void DarenView::onExit() {
    delEvt();
    ViewBase::onExit();
}

void DarenView::bindWidgets() {
    bindBack();
    bindClick("Panel_daohang/Label_yulan", kTagFilter,
              [] { ViewManger::getInstance()->showView(ViewId::DarenListFilter); });
    for (int tab = 0; tab < kTabCount; ++tab) {
        const std::string path = "Panel_caidan/Label_25_" + std::to_string(tab);
        tv::Widget* label = bindClick(path, kTagFirstTab + tab, [this, tab] { onTabClick(tab); });
        // A label that is no text widget still takes a slot, as null, so an index into m_tabs
        // stays the tab number.
        m_tabs.push_back(dynamic_cast<tv::Text*>(label));
    }
    m_tabIndicator = find(kIndicator);
    m_scrollView = find<tv::ScrollView>(kList);
    if (!m_scrollView) return;
    // Taken before the list is cleared, since the template comes from inside it. The clearing
    // matters too: addRow places a row by counting the container's children, so a leftover child
    // would push the first row down.
    m_rowTemplate = takeTemplate(m_scrollView, "Panel_1");
    m_scrollView->removeAllChildren();
    m_scrollView->addEventListener(
        [this](tv::ScrollView*, tv::ScrollEventType type) { onScrollEvent(type); });
}

// The filter screen hands over its own filter; the list keeps a copy and never frees it.
void DarenView::takeFilter() {
    m_filter = DarenFilter();
    if (const auto* handed = static_cast<const DarenFilter*>(data())) m_filter = *handed;
}

void DarenView::addEvt() {
    listen(DarenListHandler::kDarenListSuccess,
           [this](const DarenListRes& result) { onUpdataList(result); });
}

void DarenView::delEvt() { stopListening(); }

// --- sort tabs

float DarenView::tabWidth() const {
    // Rounded down to a whole number: a root 750 wide gives 187.5, so a tab counts as 187. Without
    // a root the width is 0.
    return rootWidget() ? std::floor(rootWidget()->contentSize().width * 0.25f) : 0;
}

// The marker's box is one tab wide, so its left edge at w x tab puts it under that tab.
void DarenView::placeIndicator(int tab) {
    if (!m_tabIndicator) return;
    tv::RelativeLayoutParameter place(tv::RelativeAlign::ParentBottomLeft);
    // The new parameter starts from the current margins, so changing the left one keeps the
    // layout's distance from the bottom.
    if (const tv::LayoutParameter* current = m_tabIndicator->getLayoutParameter())
        place.setMargin(current->margin());
    tv::Margin margin = place.margin();
    margin.left = tabWidth() * static_cast<float>(tab);
    place.setMargin(margin);
    m_tabIndicator->setLayoutParameter(place);
}

void DarenView::showSortTab() {
    const int tab = (m_eSortType - 1) / 2;
    placeIndicator(tab);
    if (tab < 0 || tab >= static_cast<int>(m_tabs.size()) || !m_tabs[static_cast<size_t>(tab)])
        return;
    // Sets the current tab's arrow and no other; onTabClick turns them all idle beforehand. Code 4
    // gives tab 1 and, being even, kArrowSecond.
    setPicture(m_tabs[static_cast<size_t>(tab)], kArrow,
               m_eSortType % 2 != 0 ? kArrowFirst : kArrowSecond);
}

void DarenView::onTabClick(int tab) {
    for (tv::Text* label : m_tabs)
        if (label) setPicture(label, kArrow, kArrowIdle);
    // Changed before the new request: from here on, onUpdataList drops late answers that carry the
    // previous code.
    m_eSortType = sortCodeAfterTap(m_eSortType, tab);
    showSortTab();
    resetList();
    requestSlice(0, kFirstSlice);
}

void DarenView::resetList() {
    m_rowCount = 0;
    m_paging.reset();
    m_contentHeight = 0;
    // Scroll events are ignored while the list empties, so a bottom event raised by the change
    // cannot ask for a slice. m_answerSeen is left as it is, which limits the nothing-found
    // message to the first accepted answer of this screen object.
    m_scrollEventsOn = false;
    ListSizing::empty(m_scrollView, m_loadingImages, *this);
    m_scrollEventsOn = true;
}

// --- slices

void DarenView::requestSlice(int start, int count) {
    NetHttp::getInstance()->queryDarenList(m_eSortType, &m_filter, start, count);
}

void DarenView::onScrollEvent(tv::ScrollEventType type) {
    if (type != tv::ScrollEventType::ScrollToBottom || !m_scrollEventsOn) return;
    // The row count doubles as the next start: after ten rows, the request is for five from 10.
    if (m_paging.claimNext(m_rowCount)) requestSlice(m_rowCount, kNextSlice);
}

void DarenView::onUpdataList(const DarenListRes& result) {
    // An answer to a tab the user has left.
    if (result.sortTypeId != m_eSortType) return;
    if (!m_answerSeen && result.list.empty())
        TipsManager::getInstance()->showFloatMsg(kNothingFoundText);
    m_answerSeen = true;
    if (!m_scrollView || !m_rowTemplate) return;
    for (const DarenSingle& stylist : result.list) {
        // Rows are keyed by stylist id, so one that comes again in a later slice is not shown
        // twice.
        if (!rowOf(stylist.id)) addRow(stylist);
    }
    fitInnerContainer();
}

void DarenView::addRow(const DarenSingle& stylist) {
    tv::Widget* row = m_rowTemplate->clone();
    setData(row, stylist);
    const float height = row->contentSize().height;
    tv::RelativeLayoutParameter place(tv::RelativeAlign::ParentTopLeft);
    if (const tv::LayoutParameter* model = m_rowTemplate->getLayoutParameter())
        place.setMargin(model->margin());
    tv::Margin margin = place.margin();
    // Counted before the row is added: with rows 200 high, the third row finds two children and
    // gets a top of 400. The template's other margins are kept.
    margin.top = height * static_cast<float>(m_scrollView->getInnerContainer()->childrenCount());
    place.setMargin(margin);
    row->setLayoutParameter(place);
    // Each row adds a tenth more than its height, so ten rows of 200 take 2000 of a content height
    // of 2200 and leave room at the end.
    m_contentHeight += height * kRowStepFactor;
    m_scrollView->addChild(row);
    ++m_rowCount;
}

void DarenView::fitInnerContainer() {
    // Resizing may raise a bottom event of its own, which would request the next slice without the
    // user scrolling.
    m_scrollEventsOn = false;
    ListSizing::fitHeight(m_scrollView, m_contentHeight);
    m_scrollEventsOn = true;
}

void DarenView::setData(tv::Widget* row, const DarenSingle& stylist) {
    row->setTag(stylist.id);
    if (tv::ImageView* avatar = loadImage(row, "Image_head", stylist.photo)) {
        m_loadingImages.add(avatar);
        // The avatar gets its own handler beside the row's, with the same result. The id is
        // captured by value because the handlers outlive the reference to the answer's entry.
        onTap(avatar, [id = stylist.id] { openStore(id); });
    }
    onTap(row, [id = stylist.id] { openStore(id); });
    setText(row, "Label_name", stylist.nick_name);
    setText(row, "Label_jiageshu", TextFormats::twoDecimals(stylist.price));
    setText(row, "Label_goumaishu", std::to_string(stylist.buyCount));
    setText(row, "Label_fensishu", std::to_string(stylist.fansCount));
    setText(row, "Label_fenggelei", shortStyles(stylist.attribute));
    setText(row, "Label_pingfenshu", TextFormats::twoDecimals(stylist.avgScore));
}

void DarenView::openStore(int stylistId) {
    ViewManger::getInstance()->showView(ViewId::DarenConceptStoreView, tv::Value(stylistId));
}
