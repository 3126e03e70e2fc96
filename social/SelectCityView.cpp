/*
 * Builds a scrolling list of cities grouped under section headers and jumps to a section when its
 * letter is touched. Entering takes the templates out of the list, starts listening and then sends
 * the query; the answer rebuilds the list from top to bottom. The build records how far each
 * header lies from the top, and the letter handler turns that distance into a scroll percentage.
 * The offset and row maps describe the list's current children, so they are cleared and refilled
 * together with it.
 */
#include "social/SelectCityView.h"

#include <algorithm>

#include "app/GlobalUtils.h"
#include "app/ViewManger.h"
#include "platform/engine/Log.h"
#include "platform/engine/ScaleTo.h"
#include "platform/engine/Sequence.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "protocol/CityInfo.h"
#include "protocol/CitySingle.h"
#include "protocol/NetHttp.h"
#include "protocol/SelectCityHandler.h"
#include "social/IdCity.h"

namespace {

constexpr tv::Color3B kCityText{0, 0, 0};
constexpr tv::Color3B kSeparator{200, 200, 200};
constexpr uint8_t kSeparatorOpacity = 128;
constexpr float kSeparatorWidth = 0.9f;
constexpr float kSeparatorLeft = 0.025f;

}  // namespace

SelectCityView::SelectCityView(int viewId) : ViewBase(viewId) {}

float SelectCityView::sectionOffset(const std::string& title) const {
    const auto found = m_offsets.find(title);
    return found == m_offsets.end() ? 0 : found->second;
}

// The pointer is borrowed from the list and lasts until the next answer rebuilds it. A city placed
// in two sections has two rows, and the one placed last is returned.
tv::Widget* SelectCityView::rowOf(int cityId) const {
    const auto found = m_rows.find(cityId);
    return found == m_rows.end() ? nullptr : found->second;
}

void SelectCityView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    bindBack();
    for (int i = 1; i <= kLetters; ++i) {
        tv::Widget* letter = find("Panel_zimu/Label_" + std::to_string(i));
        if (!letter) continue;
        letter->setTouchEnabled(true);
        letter->addTouchEventListener([this](tv::Widget* sender, tv::TouchEventType type) {
            onClickLetterHandler(sender, type);
        });
    }
    m_list = find<tv::ScrollView>("ScrollView_center");
    if (m_list) {
        m_list->setDirection(tv::ScrollDirection::Vertical);
        m_list->addEventListener([this](tv::ScrollView* sender, tv::ScrollEventType type) {
            if (type == tv::ScrollEventType::Scrolling) onScrollEvent(sender);
        });
    }
    // The row template only gives the rows their size: it leaves the list, so nothing in the
    // list stays tappable but the cities.
    if (tv::RefPtr<tv::Widget> row = takeTemplate(m_list, "Panel_1"))
        m_rowSize = row->contentSize();
    m_headerTemplate = takeTemplate(m_list, "Label_1");
    if (m_headerTemplate) m_headerHeight = m_headerTemplate->contentSize().height;
    listen(SelectCityHandler::kCityListBack,
           [this](const CityInfo& cities) { onUpdataView(cities); });
    NetHttp::getInstance()->queryCityList(kLocationX, kLocationY);
}

void SelectCityView::onExit() {
    stopListening();
    ViewBase::onExit();
}

// Every header is placed, also those of letters without cities, so all of them count.
float SelectCityView::contentHeight(const CityInfo& cities) const {
    // With headers of 40, rows of 100 and three sections holding 2, 0 and 5 cities, this gives 3 *
    // 40 + 7 * 100 = 820.
    float height = m_headerHeight * static_cast<float>(cities.sections.size());
    for (const auto& [title, list] : cities.cities)
        height += m_rowSize.height * static_cast<float>(list.size());
    return height;
}

void SelectCityView::onUpdataView(const CityInfo& cities) {
    if (!m_list || !m_headerTemplate) return;
    const uint32_t started = Sys_GetTime();
    m_list->removeAllChildren();
    m_offsets.clear();
    m_rows.clear();
    const float listHeight = m_list->contentSize().height;
    // Positions count upwards from the bottom edge, so the build starts at the full height and
    // works down. Taking at least the list's own height keeps short content at the top: 300 of
    // content in a list of 800 starts at 800, not at 300.
    const float top = std::max(contentHeight(cities), listHeight);
    m_list->setInnerContainerSize(tv::Size(m_list->contentSize().width, top));
    const auto current = cities.cities.find(CityInfo::kCurrentCity);
    if (current != cities.cities.end() && !current->second.empty())
        setText("Panel_daohang/Label_chengshi", current->second.front().c_name);
    m_list->setTouchEnabled(true);
    float y = top;
    for (const std::string& title : cities.sections) {
        y = addHeader(title, y);
        // Here y is the bottom of the header. With headers of 40 and rows of 100, a first section
        // of two cities gets 40 and the second gets 40 + 200 + 40 = 280.
        m_offsets[title] = top - y;
        const auto section = cities.cities.find(title);
        if (section == cities.cities.end()) continue;
        for (const CitySingle& city : section->second) y = addCity(city, y);
    }
    m_list->jumpToTop();
    tv::Log::info("time ======= %d", static_cast<int>(Sys_TimeDiff(Sys_GetTime(), started)));
}

// Takes the y where the previous item ended and returns the bottom edge of the new one, which is
// where the next item starts; addCity continues the same chain.
float SelectCityView::addHeader(const std::string& title, float y) {
    tv::Widget* header = m_headerTemplate->clone();
    auto* label = dynamic_cast<tv::Text*>(header);
    if (label) label->setString(title);
    header->setAnchorPoint(tv::Vec2(0, 0));
    y -= header->contentSize().height;
    header->setPosition(tv::Vec2(kHeaderLeft, y));
    header->setVisible(true);
    m_list->addChild(header);
    return y;
}

float SelectCityView::addCity(const CitySingle& city, float y) {
    const float width = m_rowSize.width;
    const float height = m_rowSize.height;
    tv::Layout* row = tv::Layout::create();
    row->setContentSize(m_rowSize);
    row->setBackgroundColorEnabled(true);
    row->setBackgroundColor(tv::Color3B(255, 255, 255));
    y -= height;
    row->setPosition(tv::Vec2(0, y));
    row->setTag(city.c_id);
    row->setName(city.c_name);
    // The id and name are copied into the handler, which can run long after this answer has been
    // handled.
    onTap(row, [this, id = city.c_id, name = city.c_name] { onClickCityHandler(id, name); });

    tv::Layout* line = tv::Layout::create();
    line->setContentSize(tv::Size(width * kSeparatorWidth, 1));
    line->setBackgroundColorEnabled(true);
    line->setBackgroundColor(kSeparator);
    line->setOpacity(kSeparatorOpacity);
    line->setPosition(tv::Vec2(width * kSeparatorLeft, height - 1));
    row->addChild(line);

    // The name is not touchable itself, so a tap on it reaches the row.
    tv::Text* name = tv::Text::create(city.c_name, "", kCityFontSize);
    name->setAnchorPoint(tv::Vec2(0, 0.5f));
    name->setPosition(tv::Vec2(kCityTextLeft, height * 0.5f));
    name->setTextColor(kCityText);
    name->setTag(city.c_id);
    row->addChild(name);

    m_list->addChild(row);
    m_rows[city.c_id] = row;
    return y;
}

void SelectCityView::onClickCityHandler(int cityId, const std::string& name) {
    // The shadow list copies the city while it enters, before this call returns.
    IdCity city{cityId, name};
    ViewManger::getInstance()->showView(ViewId::YingZiSelectView, static_cast<void*>(&city));
}

// Acts when the touch begins: the section's header comes to the top of the list, and the letter
// swells and shrinks back.
void SelectCityView::onClickLetterHandler(tv::Widget* sender, tv::TouchEventType type) {
    if (type != tv::TouchEventType::Began || !m_list) return;
    auto* letter = dynamic_cast<tv::Text*>(sender);
    if (!letter) return;
    const std::string title = letter->getString();
    const float offset = sectionOffset(title);
    tv::Log::info("offset = %f", offset);
    // The stored offset is the header's bottom, so one header height is taken off to bring the
    // header itself into view. A letter without a section has offset 0 and nothing taken off,
    // which sends the list to its top.
    const float headerTop = std::max(0.0f, offset - (m_offsets.count(title) ? m_headerHeight : 0));
    const float scrollable = m_list->getInnerContainerSize().height - m_list->contentSize().height;
    // The percentage is of the scrollable part, not of the whole content: a header top of 240 in
    // content of 2000 with a list of 800 gives 240 * 100 / 1200 = 20. Sections near the end stop
    // at 100, and content that fits the list gives 0 instead of a division by zero.
    const float percent = scrollable > 0 ? std::min(100.0f, headerTop * 100 / scrollable) : 0;
    m_list->jumpToPercentVertical(percent);
    // A second touch during the animation starts it afresh, and the last step scales to 1, so an
    // interrupted swell does not leave the letter enlarged.
    letter->stopAllActions();
    letter->runAction(tv::Sequence::create({tv::ScaleTo::create(kLetterSeconds, kLetterScale),
                                            tv::ScaleTo::create(kLetterSeconds, 1)}));
}

void SelectCityView::onScrollEvent(tv::ScrollView* sender) {
    const tv::Vec2 position = sender->getInnerContainerPosition();
    tv::Log::info("scroll position = %f and %f", position.x, position.y);
}
