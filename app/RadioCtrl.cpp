/*
 * Turns a set of pictures into a group of options with single or multiple choice. m_items and
 * m_selected run in parallel, and setOptionSelected updates the flag and the picture together.
 * Taps arrive in onItemTouch, which changes the flags and then runs the change callback;
 * selectDefault sets the flags without telling anyone.
 */
#include "app/RadioCtrl.h"

#include "platform/ui/ImageView.h"

void RadioCtrl::setRenders(const std::vector<tv::ImageView*>& items) {
    m_items.clear();
    for (tv::ImageView* item : items) {
        // Null entries take no index: in {a, null, b}, b becomes option 1.
        if (!item) continue;
        item->setTouchEnabled(true);
        item->addTouchEventListener(m_link.bind(&RadioCtrl::onItemTouch));
        m_items.emplace_back(item);
    }
    // The flags need their new size before selectDefault writes to them by index.
    m_selected.assign(m_items.size(), false);
    selectDefault();
}

void RadioCtrl::setRenders(tv::ImageView* item1, tv::ImageView* item2, tv::ImageView* item3,
                           tv::ImageView* item4) {
    setRenders(std::vector<tv::ImageView*>{item1, item2, item3, item4});
}

void RadioCtrl::setSkins(const std::string& normal, const std::string& selected) {
    if (normal == m_normalSkin && selected == m_selectedSkin) return;
    m_normalSkin = normal;
    m_selectedSkin = selected;
    // Redraws every option by going back to the default, so a choice made by a tap is dropped.
    selectDefault();
}

void RadioCtrl::setDefaultSelectedIndex(int index) {
    // An unchanged default leaves the user's choice alone; resetSelectedIndex goes back to it
    // regardless.
    if (index == m_defaultIndex) return;
    resetSelectedIndex(index);
}

void RadioCtrl::resetSelectedIndex(int index) {
    m_defaultIndex = index;
    selectDefault();
}

int RadioCtrl::getSelectedIndex() const {
    if (m_multiSelect) return -1;
    for (size_t i = 0; i < m_selected.size(); ++i) {
        if (m_selected[i]) return static_cast<int>(i);
    }
    return -1;
}

bool RadioCtrl::hasSelected(int index) const {
    return index >= 0 && static_cast<size_t>(index) < m_selected.size() && m_selected[index];
}

bool RadioCtrl::hasSelected(const tv::Widget* item) const { return hasSelected(indexOf(item)); }

tv::ImageView* RadioCtrl::item(size_t index) const {
    return index < m_items.size() ? m_items[index].get() : nullptr;
}

void RadioCtrl::onItemTouch(tv::Widget* sender, tv::TouchEventType type) {
    if (type != tv::TouchEventType::Ended) return;
    const int tapped = indexOf(sender);
    // A widget this group bound before its options were replaced.
    if (tapped < 0) return;
    if (!m_multiSelect && getSelectedIndex() == tapped) return;
    for (size_t i = 0; i < m_items.size(); ++i) {
        if (static_cast<int>(i) != tapped && !m_multiSelect) setOptionSelected(i, false);
    }
    // In single choice this is always true; in multiple choice a selected option is switched off
    // and an unselected one on.
    setOptionSelected(tapped, !(m_multiSelect && m_selected[tapped]));
    // A copy: the callback may replace itself or delete the group.
    const ChangeCallback callback = m_onChange;
    if (callback) callback(this);
}

void RadioCtrl::selectDefault() {
    for (size_t i = 0; i < m_items.size(); ++i) {
        // A default outside the options, such as -1, clears them all.
        setOptionSelected(i, static_cast<int>(i) == m_defaultIndex);
    }
}

void RadioCtrl::setOptionSelected(size_t index, bool selected) {
    m_selected[index] = selected;
    const std::string& skin = selected ? m_selectedSkin : m_normalSkin;
    // Without a skin for the state, the flag changes but the picture stays.
    if (!skin.empty()) m_items[index]->loadTexture(skin);
}

int RadioCtrl::indexOf(const tv::Widget* item) const {
    if (!item) return -1;
    for (size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i].get() == item) return static_cast<int>(i);
    }
    return -1;
}
