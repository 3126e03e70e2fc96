#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/RefPtr.h"
#include "platform/ui/ScrollView.h"

namespace tv {

enum class PageEventType { Turning };

// A horizontal strip of pages shown one at a time. Pages take the view's size and lie side by
// side in the inner container; Layout children added to the view become pages. Dragging moves
// the pages with the finger (past the first and last page at half speed); on release the view
// turns to the next or previous page when the drag went at least the turn threshold (half a
// page unless set), else the current page scrolls back into place; the first and last page
// scroll back too.
//
// The current page index changes as soon as a turn is decided; the Turning event comes when a
// turn (by a swipe or scrollToPage) has settled on a page other than the one settled on before.
// Jumps (setCurrentPageIndex) and changes to the set of pages report nothing.
class PageView : public ScrollView {
public:
    using PageCallback = std::function<void(PageView* sender, PageEventType type)>;

    static constexpr float kTurnTime = 0.3f;

    static PageView* create();
    PageView();
    ~PageView() override;

    void addPage(Layout* page);
    // `index` is clamped to 0..pageCount(); the current page stays the one shown.
    void insertPage(Layout* page, int index);
    void removePage(Layout* page);
    void removePageAtIndex(int index);
    void removeAllPages();
    std::vector<Layout*> getPages() const;
    size_t pageCount() const;
    Layout* getPage(int index) const;

    // -1 while there are no pages.
    int getCurrentPageIndex() const { return m_currentPage; }
    // Shows the page at once (clamped into range).
    void setCurrentPageIndex(int index);
    void scrollToPage(int index, float time = kTurnTime);

    // Points the pages must be dragged to turn; 0 means half a page width.
    void setTurnThreshold(float points) { m_turnThreshold = points < 0 ? 0 : points; }
    float turnThreshold() const { return m_turnThreshold; }

    // Pages always lie side by side, so the strip keeps no layout of its own: the type is
    // ignored (layout files and screens still name one).
    void setLayoutType(LayoutType type) override { (void)type; }

    using ScrollView::addEventListener;
    void addEventListener(PageCallback callback) { m_pageCallback = std::move(callback); }

    void addChild(Node* child, int z = 0) override;
    void addChild(Node* child, int z, const std::string& name) override;
    void addChild(Node* child, int z, int tag) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildren(bool cleanup = true) override;

protected:
    void onDragEnded(bool dragged) override;
    void onAutoScrollEnded() override;
    void onSizeChanged() override;

    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget& model) override;
    void copyClonedChildren(const Widget& model) override;

private:
    void insertPageAt(Layout* page, size_t index, int z);
    // Forgets pages taken out of the view behind its back.
    void prunePages();
    void layoutPages();
    void placePage(size_t index);
    void fitStrip();
    void showCurrentPage();
    int clampIndex(int index) const;

    std::vector<RefPtr<Layout>> m_pages;
    int m_currentPage = -1;
    int m_settledPage = -1;
    float m_turnThreshold = 0;
    // The inner container's removal count when the pages were last pruned.
    uint64_t m_prunedAtRemoval = 0;
    PageCallback m_pageCallback;
};

}  // namespace tv
