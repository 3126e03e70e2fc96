#pragma once

#include <functional>
#include <vector>

#include "platform/engine/RefPtr.h"
#include "platform/ui/Widget.h"

namespace tv {
class ImageView;
}  // namespace tv

// A row of page dots under a paged view, the current page's dot highlighted. A dot acts as soon
// as a touch begins on it: it becomes the selected one and the owner hears of it.
class PageBar : public tv::Widget {
public:
    enum EventType { kPageSelected = 0 };
    using PageChangeCallback = std::function<void(PageBar* sender, EventType type)>;

    static constexpr const char* kNormalDot = "page_normal.png";
    static constexpr const char* kSelectedDot = "page_selected.png";
    static constexpr float kSpacing = 10;

    PageBar();
    ~PageBar() override;

    // Keeps the dots that stay; a selection that falls off the end becomes -1.
    void setPages(int count);
    int pageCount() const { return static_cast<int>(m_dots.size()); }
    // False when `index` is already selected or names no dot. Tells nobody.
    bool setSelectedIndex(int index);
    int selectedIndex() const { return m_selectedIndex; }
    // A dot chosen by the user: selects it and calls the page-change callback on a change.
    void updateSelected(int index);
    void addEventPageChange(PageChangeCallback callback) { m_pageChange = std::move(callback); }
    // Dots left to right with the spacing after each; the bar's size covers them all.
    void resetSize();

    tv::ImageView* dotAt(int index) const;

private:
    bool isDot(int index) const { return index >= 0 && index < pageCount(); }
    void addDot();
    void onDotTouch(tv::Widget* sender, tv::TouchEventType type);

    int m_selectedIndex = -1;
    std::vector<tv::RefPtr<tv::ImageView>> m_dots;
    PageChangeCallback m_pageChange;
};
