/*
 * Keeps a group of tabs in step with one selected index. A finished tap is traced back to its
 * tab's position; if that changes the index, the tabs are redrawn and then the callback runs.
 * Pictures and label colours are independent, and each is drawn only after it has been set.
 */
#include "app/TabBarCtrl.h"

#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

void TabBarCtrl::setItems(const std::vector<tv::Widget*>& items) {
    // The selected index is kept, so it applies to the new tabs by position from the next redraw
    // on.
    m_items.clear();
    for (tv::Widget* item : items) {
        // Null entries take no position: from {a, null, b} the widget b becomes tab 1, not 2.
        if (!item) continue;
        item->addTouchEventListener(m_link.bind(&TabBarCtrl::onTabTouch));
        item->setTouchEnabled(true);
        m_items.emplace_back(item);
    }
}

void TabBarCtrl::setSkins(const std::string& normal, const std::string& selected) {
    m_normalSkin = normal;
    m_selectedSkin = selected;
    m_skinsOn = true;
    updateSkinsShow();
}

void TabBarCtrl::setColor(const std::string& labelName, tv::Color3B normal, tv::Color3B selected) {
    m_labelName = labelName;
    m_normalColor = normal;
    m_selectedColor = selected;
    m_colorsOn = true;
    updateSkinsShow();
}

bool TabBarCtrl::setSelectedIndex(int index) {
    if (index == m_selectedIndex) return false;
    // Stored before the redraw, which compares each tab's position with it.
    m_selectedIndex = index;
    updateSkinsShow();
    return true;
}

int TabBarCtrl::getIndex(const tv::Widget* item) const {
    if (!item) return -1;
    for (size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i].get() == item) return static_cast<int>(i);
    }
    return -1;
}

void TabBarCtrl::updateSkinsShow() {
    for (size_t i = 0; i < m_items.size(); ++i) {
        const bool selected = static_cast<int>(i) == m_selectedIndex;
        if (m_skinsOn) showSkin(m_items[i].get(), selected);
        if (m_colorsOn) showColor(m_items[i].get(), selected);
    }
}

void TabBarCtrl::onTabTouch(tv::Widget* sender, tv::TouchEventType type) {
    if (type != tv::TouchEventType::Ended) return;
    const int tapped = getIndex(sender);
    // A widget this bar bound before its tabs were replaced.
    if (tapped < 0) return;
    // A tap on the tab already selected ends here, without a callback.
    if (!setSelectedIndex(tapped)) return;
    // A copy: the callback may replace itself or delete the bar.
    const ChangeCallback callback = m_onChange;
    if (callback) callback(this);
}

void TabBarCtrl::showSkin(tv::Widget* tab, bool selected) const {
    const std::string& skin = selected ? m_selectedSkin : m_normalSkin;
    // An empty name leaves the picture as it is: with no normal skin, a tab that loses the
    // selection goes on showing its selected picture.
    if (skin.empty()) return;
    if (auto* image = dynamic_cast<tv::ImageView*>(tab)) {
        image->loadTexture(skin);
    } else if (auto* button = dynamic_cast<tv::Button*>(tab)) {
        button->loadTextureNormal(skin);
    }
}

// A text label takes the colour as its text colour, so a colour the layout gave it does not
// tint the result; any other widget is tinted.
void TabBarCtrl::showColor(tv::Widget* tab, bool selected) const {
    tv::Node* label = tab->getChildByName(m_labelName);
    // Tabs without a child of that name keep their colours.
    if (!label) return;
    const tv::Color3B color = selected ? m_selectedColor : m_normalColor;
    if (auto* text = dynamic_cast<tv::Text*>(label)) {
        text->setTextColor(color);
    } else {
        label->setColor(color);
    }
}
