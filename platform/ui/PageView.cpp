/*
 * Keeps an ordered list of pages beside the node tree and moves the inner container so that one
 * page fills the view. Two indices drive the turning: the current page changes once a target is
 * chosen, the settled page follows when the scroll ends, and a difference between them is what
 * gets reported. Pages can also leave through the node tree, so the methods that change pages or
 * turn to one prune the list before they use an index. Calls qualified with ScrollView:: reach the
 * base directly, since this class's own overrides lead back into the page methods.
 */
#include "platform/ui/PageView.h"

#include <algorithm>

namespace tv {

PageView* PageView::create() {
    auto* view = new PageView();
    view->autorelease();
    return view;
}

PageView::PageView() {
    setDirection(ScrollDirection::Horizontal);
    setBounceEnabled(true);
}

PageView::~PageView() = default;

// --- pages

void PageView::addPage(Layout* page) {
    prunePages();
    insertPageAt(page, m_pages.size(), 0);
}

void PageView::insertPage(Layout* page, int index) {
    prunePages();
    const size_t at = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(m_pages.size())));
    insertPageAt(page, at, 0);
}

void PageView::insertPageAt(Layout* page, size_t index, int z) {
    // The index must already lie in 0..m_pages.size(); the public callers prune and clamp first.
    if (!page) return;
    ScrollView::addChild(page, z);
    // The node tree refuses (and logs) a page that has another parent.
    if (page->parent() != getInnerContainer()) return;
    m_pages.insert(m_pages.begin() + static_cast<std::ptrdiff_t>(index), RefPtr<Layout>(page));
    // The first page becomes current and settled at once, so its arrival counts as no turn.
    if (m_currentPage < 0) {
        m_currentPage = 0;
        m_settledPage = 0;
    } else if (static_cast<int>(index) <= m_currentPage) {
        // Inserting at or before the current page pushes it one place right. Both indices move
        // together, so the insertion itself creates no difference to report.
        ++m_currentPage;
        ++m_settledPage;
    }
    // An appended page moves no other page, so adding pages one by one stays linear.
    if (index + 1 < m_pages.size()) {
        layoutPages();
        return;
    }
    placePage(index);
    fitStrip();
}

void PageView::removePage(Layout* page) {
    prunePages();
    auto found = std::find_if(m_pages.begin(), m_pages.end(),
                              [page](const RefPtr<Layout>& held) { return held.get() == page; });
    if (found == m_pages.end()) return;
    const int index = static_cast<int>(found - m_pages.begin());
    // The list may hold the last reference besides the tree's, and the page is still needed after
    // both let go.
    RefPtr<Layout> keepAlive(page);
    m_pages.erase(found);
    ScrollView::removeChild(page, true);
    // Removing an earlier page shifts the indices left. Removing the current one leaves the index
    // alone, so the next page takes its place; with three pages and the last one current, index 2
    // is clamped to 1.
    if (index < m_currentPage) --m_currentPage;
    if (index < m_settledPage) --m_settledPage;
    m_currentPage = clampIndex(m_currentPage);
    m_settledPage = clampIndex(m_settledPage);
    layoutPages();
}

void PageView::removePageAtIndex(int index) {
    if (Layout* page = getPage(index)) removePage(page);
}

void PageView::removeAllPages() {
    // The list is emptied before the tree is touched, and the local copy keeps the pages alive
    // until the loop is done.
    std::vector<RefPtr<Layout>> pages;
    pages.swap(m_pages);
    for (const RefPtr<Layout>& page : pages) {
        if (page->parent() == getInnerContainer()) ScrollView::removeChild(page.get(), true);
    }
    m_currentPage = -1;
    m_settledPage = -1;
    layoutPages();
}

std::vector<Layout*> PageView::getPages() const {
    std::vector<Layout*> pages;
    for (const RefPtr<Layout>& page : m_pages) {
        // A const method cannot prune, so pages that have left the inner container are filtered
        // out here. Indices given to getPage count the remaining pages.
        if (page->parent() == getInnerContainer()) pages.push_back(page.get());
    }
    return pages;
}

size_t PageView::pageCount() const { return getPages().size(); }

Layout* PageView::getPage(int index) const {
    const std::vector<Layout*> pages = getPages();
    if (index < 0 || static_cast<size_t>(index) >= pages.size()) return nullptr;
    return pages[static_cast<size_t>(index)];
}

void PageView::prunePages() {
    Layout* inner = getInnerContainer();
    // The removal count makes the usual case cheap: if no child has left the container since the
    // last prune, the list is not scanned.
    if (inner->childRemovalCount() == m_prunedAtRemoval) return;
    m_prunedAtRemoval = inner->childRemovalCount();
    const size_t before = m_pages.size();
    std::erase_if(m_pages, [inner](const RefPtr<Layout>& page) { return page->parent() != inner; });
    if (m_pages.size() == before) return;
    // The indices are only brought back into range here, not shifted for pages lost before them.
    m_currentPage = clampIndex(m_currentPage);
    m_settledPage = clampIndex(m_settledPage);
}

int PageView::clampIndex(int index) const {
    // std::clamp needs its lower bound not above its upper one, so the empty list is handled
    // apart.
    if (m_pages.empty()) return -1;
    return std::clamp(index, 0, static_cast<int>(m_pages.size()) - 1);
}

void PageView::layoutPages() {
    for (size_t i = 0; i < m_pages.size(); ++i) placePage(i);
    fitStrip();
}

void PageView::placePage(size_t index) {
    const Size view = contentSize();
    Layout* page = m_pages[index].get();
    page->setContentSize(view);
    const Vec2& anchor = page->anchorPoint();
    // The position is that of the anchor point, not the corner. With a view 1280 wide, page 2
    // anchored at 0.5 goes to x = 2.5 * 1280 = 3200.
    page->setPosition(
        Vec2((static_cast<float>(index) + anchor.x) * view.width, anchor.y * view.height));
}

void PageView::fitStrip() {
    const Size view = contentSize();
    // The strip stays one view wide even without pages. Three pages of 1280 make it 3840.
    setInnerContainerSize(
        Size(view.width * static_cast<float>(std::max<size_t>(1, m_pages.size())), view.height));
    showCurrentPage();
}

void PageView::showCurrentPage() {
    const float x =
        m_currentPage > 0 ? -static_cast<float>(m_currentPage) * contentSize().width : 0;
    setInnerContainerPosition(Vec2(x, 0));
}

void PageView::setCurrentPageIndex(int index) {
    prunePages();
    if (m_pages.empty()) return;
    m_currentPage = clampIndex(index);
    // Settling at once leaves onAutoScrollEnded no difference to report.
    m_settledPage = m_currentPage;
    showCurrentPage();
}

void PageView::scrollToPage(int index, float time) {
    prunePages();
    if (m_pages.empty()) return;
    // m_settledPage stays behind on purpose; onAutoScrollEnded compares the two to tell a turn
    // from a scroll back into place.
    m_currentPage = clampIndex(index);
    startAutoScroll(Vec2(-static_cast<float>(m_currentPage) * contentSize().width, 0), time, true);
}

// --- turning

void PageView::onDragEnded(bool dragged) {
    prunePages();
    if (m_pages.empty()) {
        ScrollView::onDragEnded(dragged);
        return;
    }
    const float width = contentSize().width;
    const Vec2 aligned(-static_cast<float>(m_currentPage) * width, 0);
    // A tap that stopped a turn lets it go on to the page it was heading for.
    if (!dragged) {
        if (getInnerContainerPosition() != aligned) scrollToPage(m_currentPage);
        return;
    }
    // How far the current page has left its place; negative when dragged to the left.
    const float offset = getInnerContainerPosition().x + static_cast<float>(m_currentPage) * width;
    // With width 1280 and page 1 current, a container at x = -1980 gives an offset of -700. That
    // passes the default threshold of 640 to the left, so the target is page 2.
    const float threshold = m_turnThreshold > 0 ? m_turnThreshold : width / 2;
    int target = m_currentPage;
    if (offset <= -threshold) {
        target = m_currentPage + 1;
    } else if (offset >= threshold) {
        target = m_currentPage - 1;
    }
    // A target before the first or after the last page is clamped by scrollToPage, which then
    // scrolls the edge page back.
    scrollToPage(target);
}

void PageView::onAutoScrollEnded() {
    if (m_currentPage == m_settledPage) return;
    // Updated before the callback, so a turn started from inside it is measured against the page
    // just reached.
    m_settledPage = m_currentPage;
    // The callback may release the view or replace the listener; the extra reference and the
    // copied function keep both alive until the call returns.
    RefPtr<PageView> keepAlive(this);
    const PageCallback callback = m_pageCallback;
    if (callback) callback(this, PageEventType::Turning);
}

void PageView::onSizeChanged() {
    ScrollView::onSizeChanged();
    // Page sizes, positions and the strip all derive from the view's size, so they are redone and
    // the current page is put in place without animation.
    layoutPages();
}

// --- children

void PageView::addChild(Node* child, int z) {
    // A null child fails the cast as well and is left to the base class.
    auto* page = dynamic_cast<Layout*>(child);
    if (!page) {
        ScrollView::addChild(child, z);
        return;
    }
    prunePages();
    insertPageAt(page, m_pages.size(), z);
}

void PageView::addChild(Node* child, int z, const std::string& name) {
    if (child) child->setName(name);
    addChild(child, z);
}

void PageView::addChild(Node* child, int z, int tag) {
    if (child) child->setTag(tag);
    addChild(child, z);
}

void PageView::removeChild(Node* child, bool cleanup) {
    // A page goes through removePage so that the list, the indices and the strip follow. Other
    // children, including a Layout that is not in the list, go to the base.
    if (auto* page = dynamic_cast<Layout*>(child)) {
        const std::vector<Layout*> pages = getPages();
        if (std::find(pages.begin(), pages.end(), page) != pages.end()) {
            removePage(page);
            return;
        }
    }
    ScrollView::removeChild(child, cleanup);
}

void PageView::removeAllChildren(bool cleanup) {
    // Pages go first, so the list is already empty when the base removes the remaining children.
    removeAllPages();
    ScrollView::removeAllChildren(cleanup);
}

// --- cloning

Widget* PageView::createCloneInstance() const { return PageView::create(); }

void PageView::copySpecialProperties(const Widget& model) {
    ScrollView::copySpecialProperties(model);
    const auto* view = dynamic_cast<const PageView*>(&model);
    if (!view) return;
    m_turnThreshold = view->m_turnThreshold;
    m_pageCallback = view->m_pageCallback;
}

void PageView::copyClonedChildren(const Widget& model) {
    const auto* view = dynamic_cast<const PageView*>(&model);
    if (!view) {
        ScrollView::copyClonedChildren(model);
        return;
    }
    const std::vector<Layout*> pages = view->getPages();
    // Clones are added as pages so that they enter this view's own list; the loop below copies the
    // other widgets and skips the pages already done.
    for (Layout* page : pages) addPage(dynamic_cast<Layout*>(page->clone()));
    for (Node* child : view->getInnerContainer()->children()) {
        auto* widget = dynamic_cast<Widget*>(child);
        if (!widget || std::find(pages.begin(), pages.end(), child) != pages.end()) continue;
        ScrollView::addChild(widget->clone(), widget->localZOrder());
    }
    // Comes last because the index is clamped to the pages present.
    setCurrentPageIndex(view->getCurrentPageIndex());
}

}  // namespace tv
