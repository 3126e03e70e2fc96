/*
 * Keeps one touchable picture per page and swaps textures to mark the selected one. A touch reads
 * the dot's tag, which setPages keeps equal to its index, and goes through updateSelected to
 * setSelectedIndex; the callback runs only if the selection changed.
 */
#include "app/PageBar.h"

#include "platform/ui/ImageView.h"

PageBar::PageBar() = default;

PageBar::~PageBar() = default;

void PageBar::setPages(int count) {
    if (count < 0) count = 0;
    if (count == pageCount()) return;
    while (pageCount() > count) {
        m_dots.back()->removeFromParent();
        m_dots.pop_back();
    }
    while (pageCount() < count) addDot();
    for (int i = 0; i < pageCount(); ++i) m_dots[static_cast<size_t>(i)]->setTag(i);
    // Going from five dots to three with index 4 selected leaves -1.
    if (m_selectedIndex >= count) m_selectedIndex = -1;
    resetSize();
}

void PageBar::addDot() {
    tv::ImageView* dot = tv::ImageView::create(kNormalDot);
    // Placed by its bottom-left corner, so the dots lie inside the bar's box.
    dot->setAnchorPoint(tv::Vec2(0, 0));
    dot->setTouchEnabled(true);
    dot->addTouchEventListener(
        [this](tv::Widget* sender, tv::TouchEventType type) { onDotTouch(sender, type); });
    addChild(dot);
    m_dots.emplace_back(dot);
}

bool PageBar::setSelectedIndex(int index) {
    if (index == m_selectedIndex || !isDot(index)) return false;
    // Skips the old dot when nothing was selected, as the index is then -1.
    if (isDot(m_selectedIndex))
        m_dots[static_cast<size_t>(m_selectedIndex)]->loadTexture(kNormalDot);
    m_dots[static_cast<size_t>(index)]->loadTexture(kSelectedDot);
    m_selectedIndex = index;
    return true;
}

void PageBar::updateSelected(int index) {
    if (!isDot(index) || !setSelectedIndex(index)) return;
    // The callback may drop the last reference to the bar or replace itself, hence this and the
    // copy.
    tv::RefPtr<PageBar> keepAlive(this);
    const PageChangeCallback callback = m_pageChange;
    if (callback) callback(this, kPageSelected);
}

void PageBar::resetSize() {
    float x = 0;
    float height = 0;
    for (const auto& dot : m_dots) {
        dot->setPosition(tv::Vec2(x, 0));
        const tv::Size size = dot->contentSize();
        // Three dots 20 wide stand at 0, 30 and 60, and the bar becomes 90 wide.
        x += kSpacing + size.width;
        height = size.height;
    }
    setContentSize(tv::Size(x, height));
}

tv::ImageView* PageBar::dotAt(int index) const {
    return isDot(index) ? m_dots[static_cast<size_t>(index)].get() : nullptr;
}

void PageBar::onDotTouch(tv::Widget* sender, tv::TouchEventType type) {
    if (type != tv::TouchEventType::Began || !sender) return;
    updateSelected(sender->tag());
}
