#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/ControlLink.h"
#include "platform/engine/Geometry.h"
#include "platform/engine/RefPtr.h"
#include "platform/ui/Widget.h"

// Tabs over widgets of a layout: one selected at a time, optionally a normal and a selected
// picture per tab and a colour for a named label inside each tab. The widgets stay the
// layout's; the bar keeps a reference to each so that it never outlives them.
class TabBarCtrl {
public:
    using ChangeCallback = std::function<void(TabBarCtrl* bar)>;

    TabBarCtrl() = default;
    TabBarCtrl(const TabBarCtrl&) = delete;
    TabBarCtrl& operator=(const TabBarCtrl&) = delete;

    // Replaces the tabs without redrawing them.
    void setItems(const std::vector<tv::Widget*>& items);
    const std::vector<tv::RefPtr<tv::Widget>>& getItems() const { return m_items; }
    // Image views show the picture; buttons take it as their normal picture.
    void setSkins(const std::string& normal, const std::string& selected);
    void setColor(const std::string& labelName, tv::Color3B normal, tv::Color3B selected);

    // False when `index` is selected already. Any index is taken (none of the tabs shows
    // selected for one outside them); the callback is not called.
    bool setSelectedIndex(int index);
    int getSelectedIndex() const { return m_selectedIndex; }
    // The position of a tab widget, or -1.
    int getIndex(const tv::Widget* item) const;
    void updateSkinsShow();

    // Called when a tap selects another tab.
    ChangeCallback m_onChange;

private:
    void onTabTouch(tv::Widget* sender, tv::TouchEventType type);
    void showSkin(tv::Widget* tab, bool selected) const;
    void showColor(tv::Widget* tab, bool selected) const;

    std::vector<tv::RefPtr<tv::Widget>> m_items;
    int m_selectedIndex = -1;
    bool m_skinsOn = false;
    std::string m_normalSkin;
    std::string m_selectedSkin;
    tv::Color3B m_normalColor;
    tv::Color3B m_selectedColor;
    bool m_colorsOn = false;
    std::string m_labelName;
    ControlLink<TabBarCtrl> m_link{this};
};
