/*
 * Builds a drop-down from a header button, a background picture and one button per option, all
 * children of the list. A tap on an option goes through onCellClick to setSelectedIndex, which
 * copies the title to the header and calls m_onSelect; then the list closes. Opening and closing
 * only switch visibility, while layout does the placing and runs again when the options, the row
 * height or the list's size change. A touch listener that closes the list lives from onEnter to
 * onExit, or to the destructor at the latest.
 */
#include "app/ListMenu.h"

#include <algorithm>

#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/EventListenerTouchOneByOne.h"
#include "platform/engine/Log.h"
#include "platform/engine/RefPtr.h"
#include "platform/engine/Touch.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"

namespace {

constexpr tv::Color3B kCellTitleColor{255, 255, 255};

}  // namespace

ListMenu* ListMenu::create() { return tv::createAutoreleased<ListMenu>(); }

ListMenu::ListMenu() {
    m_bg = tv::ImageView::create();
    m_bg->setAdaptSizeToContent(false);
    m_bg->setVisible(false);
    addChild(m_bg);

    m_button = tv::Button::create();
    m_button->setTitleText("");
    m_button->setAdaptSizeToContent(false);
    m_button->addTouchEventListener(
        [this](tv::Widget* sender, tv::TouchEventType type) { onBtnClick(sender, type); });
    addChild(m_button);
}

// A list destroyed without leaving the scene must not leave its listener behind.
ListMenu::~ListMenu() { removeTouchListener(); }

// --- options

void ListMenu::setData(const std::vector<std::string>& titles) {
    // The vector holds bare pointers kept alive by the parent, so it is emptied as soon as the
    // cells have been removed.
    for (tv::Button* cell : m_cells) cell->removeFromParent();
    m_cells.clear();
    for (const std::string& title : titles) {
        tv::Button* cell = createCell(title);
        addChild(cell);
        m_cells.push_back(cell);
    }
    layout();
    expand(false);
}

tv::Button* ListMenu::createCell(const std::string& title) {
    tv::Button* cell = tv::Button::create(m_cellSkin, m_cellSkinSelected);
    cell->setTitleText(title);
    cell->setTitleColor(kCellTitleColor);
    cell->setTitleFontSize(m_button->titleFontSize());
    cell->setAdaptSizeToContent(false);
    cell->addTouchEventListener(
        [this](tv::Widget* sender, tv::TouchEventType type) { onCellClick(sender, type); });
    return cell;
}

void ListMenu::setSelectedIndex(int index) {
    // -1 stands for no choice yet and cannot be set again from here. Choosing the current index
    // again runs no callback.
    if (index < 0 || index == m_selectedIndex) return;
    if (static_cast<size_t>(index) >= m_cells.size()) return;
    m_selectedIndex = index;
    m_button->setTitleText(m_cells[static_cast<size_t>(index)]->titleText());
    tv::Log::info("setSelectedIndex ================= %d", index);
    if (m_onSelect) {
        // A copy is called because the callback may assign a new m_onSelect, which would destroy
        // the function while it runs.
        const SelectCallback onSelect = m_onSelect;
        onSelect(this, index);
    }
}

void ListMenu::onCellClick(tv::Widget* sender, tv::TouchEventType type) {
    if (type != tv::TouchEventType::Ended) return;
    // The selection callback may drop the screen's last reference to the list.
    const tv::RefPtr<ListMenu> keepAlive(this);
    const auto found = std::find(m_cells.begin(), m_cells.end(), sender);
    if (found != m_cells.end()) setSelectedIndex(static_cast<int>(found - m_cells.begin()));
    // Also closes the list when the tap chose the current option. This uses members after the
    // callback, hence keepAlive.
    expand(false);
}

// --- opening and closing

void ListMenu::expand(bool open) {
    for (tv::Button* cell : m_cells) cell->setVisible(open);
    // An empty list can count as expanded, but shows no background.
    m_bg->setVisible(open && !m_cells.empty());
    m_expanded = open;
}

void ListMenu::onBtnClick(tv::Widget*, tv::TouchEventType type) {
    if (type == tv::TouchEventType::Ended) expand(!m_expanded);
}

// The header is part of the area; otherwise the start of a tap on it would close the open list and
// the end of the same tap would open it again. With a 200 by 40 header and three options of 30,
// the area starts at (-100, -110) and measures 200 by 130.
tv::Rect ListMenu::touchArea() const {
    const tv::Size size = contentSize();
    const float below = static_cast<float>(m_cells.size()) * m_cellHeight;
    return {-size.width / 2, -size.height / 2 - below, size.width, size.height + below};
}

bool ListMenu::onOutsideTouchBegan(tv::Touch* touch, tv::Event*) {
    if (!m_expanded || !touch) return false;
    const tv::Vec2 point = convertToNodeSpace(touch->location());
    if (!touchArea().containsPoint(point)) expand(false);
    // Never claimed: the touch goes on to the widgets beneath.
    return false;
}

void ListMenu::addTouchListener() {
    if (m_touchListener) return;
    m_touchListener = tv::EventListenerTouchOneByOne::create();
    // This reference keeps the pointer valid until removeTouchListener. The handler captures a
    // bare `this`, so the listener must be gone before the list is.
    m_touchListener->retain();
    m_touchListener->onTouchBegan = [this](tv::Touch* touch, tv::Event* event) {
        return onOutsideTouchBegan(touch, event);
    };
    tv::Director::getInstance()->eventDispatcher()->addEventListenerWithFixedPriority(
        m_touchListener, kOutsideTouchPriority);
}

void ListMenu::removeTouchListener() {
    // Makes a second call harmless, as when the list leaves the scene and is destroyed afterwards.
    if (!m_touchListener) return;
    tv::Director::getInstance()->eventDispatcher()->removeEventListener(m_touchListener);
    m_touchListener->release();
    m_touchListener = nullptr;
}

void ListMenu::onEnter() {
    tv::Widget::onEnter();
    addTouchListener();
}

void ListMenu::onExit() {
    removeTouchListener();
    tv::Widget::onExit();
}

// --- looks and layout

void ListMenu::setBGSkin(const std::string& picture) {
    m_bg->loadTexture(picture);
    // Nine slices keep the border of the picture thin however far the list stretches it.
    const tv::Size size = m_bg->textureSize();
    // A picture without a size cannot be cut, so the slicing stays as it was. One of 30 by 30 gets
    // a middle slice of 10 by 10 at (10, 10).
    if (size.width <= 0 || size.height <= 0) return;
    m_bg->setScale9Enabled(true);
    m_bg->setCapInsets(tv::Rect(size.width / 3, size.height / 3, size.width / 3, size.height / 3));
}

void ListMenu::setCellSkin(const std::string& normal, const std::string& pressed) {
    m_cellSkin = normal;
    m_cellSkinSelected = pressed;
    for (tv::Button* cell : m_cells) {
        cell->loadTextureNormal(normal);
        cell->loadTexturePressed(pressed);
    }
}

void ListMenu::setButtonSkin(const std::string& normal, const std::string& pressed) {
    m_button->loadTextureNormal(normal);
    m_button->loadTexturePressed(pressed);
}

void ListMenu::setFontSize(int size) { m_button->setTitleFontSize(static_cast<float>(size)); }

void ListMenu::setCellHeight(float height) {
    if (height == m_cellHeight) return;
    m_cellHeight = height;
    layout();
}

void ListMenu::setContentSize(const tv::Size& size) {
    tv::Widget::setContentSize(size);
    layout();
}

// Options hang one under the other from the header's bottom edge, the background behind them.
void ListMenu::layout() {
    if (!m_button || !m_bg) return;
    const tv::Size size = contentSize();
    const float width = size.width;
    const float height = size.height;
    const float cell = m_cellHeight;
    m_button->setContentSize(size);
    m_button->setPosition(0, 0);
    for (size_t k = 0; k < m_cells.size(); ++k) {
        m_cells[k]->setContentSize(tv::Size(width, cell));
        // With a header 40 high and rows of 30, the first centre lies at -(20 + 15) = -35 and the
        // second at -65.
        m_cells[k]->setPosition(0, -(height / 2 + cell / 2 + static_cast<float>(k) * cell));
    }
    const float bgHeight = static_cast<float>(m_cells.size()) * cell;
    m_bg->setContentSize(tv::Size(width, bgHeight));
    // Three rows of 30 make 90, centred at -45 - 20 = -65, so the top edge meets the header's
    // bottom at -20.
    m_bg->setPosition(0, -bgHeight / 2 - height / 2);
}
