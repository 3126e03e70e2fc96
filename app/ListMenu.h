#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Widget.h"

namespace tv {
class Button;
class Event;
class EventListenerTouchOneByOne;
class ImageView;
class Touch;
}  // namespace tv

// A drop-down selection: a header button showing the choice and, hanging below it, a column of
// option buttons on a background that a tap on the header opens and closes. A touch anywhere
// outside the open list closes it and still reaches what lies beneath.
//
// The list's origin is the header's centre; options and background hang below it.
class ListMenu : public tv::Widget {
public:
    using SelectCallback = std::function<void(ListMenu* sender, int index)>;

    // Runs before the widgets, so an outside touch closes the list before it goes on.
    static constexpr int kOutsideTouchPriority = -128;

    static ListMenu* create();
    ListMenu();
    ~ListMenu() override;

    // Called when the selection changes; screens assign it directly.
    SelectCallback m_onSelect;

    // Replaces the options; the list is closed and the selected index stays as it was.
    virtual void setData(const std::vector<std::string>& titles);
    virtual void onCellClick(tv::Widget* sender, tv::TouchEventType type);

    // Ignored for a negative index, the selected one or one past the options.
    void setSelectedIndex(int index);
    int getSelectedIndex() const { return m_selectedIndex; }
    void expand(bool open);
    bool isExpanded() const { return m_expanded; }
    void onBtnClick(tv::Widget* sender, tv::TouchEventType type);

    void setBGSkin(const std::string& picture);
    void setCellSkin(const std::string& normal, const std::string& pressed);
    void setButtonSkin(const std::string& normal, const std::string& pressed);
    void setFontSize(int size);
    void setCellHeight(float height);
    float cellHeight() const { return m_cellHeight; }

    void layout();

    tv::Button* button() const { return m_button; }
    tv::ImageView* background() const { return m_bg; }
    const std::vector<tv::Button*>& cells() const { return m_cells; }
    // Where a touch keeps the open list open, in the list's coordinates.
    tv::Rect touchArea() const;

    void setContentSize(const tv::Size& size) override;
    void onEnter() override;
    void onExit() override;

private:
    tv::Button* createCell(const std::string& title);
    bool onOutsideTouchBegan(tv::Touch* touch, tv::Event* event);
    void addTouchListener();
    void removeTouchListener();

    tv::ImageView* m_bg = nullptr;
    tv::Button* m_button = nullptr;
    std::vector<tv::Button*> m_cells;
    bool m_expanded = false;
    std::string m_cellSkin;
    std::string m_cellSkinSelected;
    int m_selectedIndex = -1;
    float m_cellHeight = 0;
    tv::EventListenerTouchOneByOne* m_touchListener = nullptr;
};
