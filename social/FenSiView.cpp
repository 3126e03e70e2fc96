/*
 * Lists fan shows in a staggered two-column grid, narrowed by sex and style and sorted by date or
 * popularity. A changed choice follows one path: store the value, call resetList, then
 * sendDataToServer, which asks for tiles from the current count on. onListBack accepts an answer
 * when its sort, sex and style still match the choices, then adds tiles and fits the content. The
 * style panel works on a pending style, which becomes the style in force when the panel is
 * completed. Tiles are found again by the order id kept as their name.
 */
#include "social/FenSiView.h"

#include <cmath>

#include "app/DataCenter.h"
#include "app/GlobalUtils.h"
#include "app/ListMenuExt.h"
#include "app/ViewManger.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"
#include "protocol/CommonHandler.h"
#include "protocol/FansListHandler.h"
#include "protocol/FensListRes.h"
#include "protocol/FensListVo.h"
#include "protocol/NetHttp.h"
#include "protocol/SongHuaRes.h"
#include "social/ListSizing.h"

namespace {

constexpr const char* kList = "ScrollView_center";
constexpr const char* kStylePanel = "Panel_fengge";
constexpr const char* kStyleMenu = "Panel_caidan/Label_25_1";
constexpr const char* kDateArrow = "Panel_caidan/Label_25_2/Image_1";
constexpr const char* kPopularArrow = "Panel_caidan/Label_25_3/Image_1";
constexpr const char* kMenuLabels[] = {"Panel_caidan/Label_25_1", "Panel_caidan/Label_25_2",
                                       "Panel_caidan/Label_25_3", "Panel_caidan/Label_25_0"};
// Indexed by m_sort through sortValue, so moving an entry changes what a sort number requests.
constexpr const char* kSorts[] = {"dateDes", "dateAsc", "renqiHigt", "renqiLow"};
// Indexed by the position in the sex menu filled in bindWidgets: 不限 sends 3, 男 sends 0 and 女 sends
// 1. The two lists must keep the same order.
constexpr int kSexes[] = {3, 0, 1};
constexpr tv::Color3B kChipTextSelected{255, 255, 255};
constexpr tv::Color3B kChipTextIdle{66, 66, 66};
constexpr float kTimeBadgeLeft = 370;
constexpr float kTimeBadgeTop = 20;
constexpr float kGap = 20;
constexpr float kRightColumnDrop = 104;
// Room above the first row (badge and gaps) and below the last one.
constexpr float kContentExtra = 20 + 104 + 20 + 165;

ViewManger* views() { return ViewManger::getInstance(); }

void openShow(const std::string& orderId) {
    views()->showView(ViewId::MingRenInfoView, tv::Value(orderId));
}

}  // namespace

FenSiView::FenSiView(int viewId) : FanShowGridView(viewId) {}

FenSiView::~FenSiView() = default;

// Turns a sort number into the text the query takes. A number outside the table falls back to the
// first entry, so 7 gives dateDes.
const char* FenSiView::sortValue(int sort) {
    return sort >= 0 && sort < static_cast<int>(std::size(kSorts)) ? kSorts[sort] : kSorts[0];
}

// An index outside the table gives 3, the same as the first menu entry.
int FenSiView::sexValue(int sexIndex) {
    return sexIndex >= 0 && sexIndex < static_cast<int>(std::size(kSexes)) ? kSexes[sexIndex]
                                                                           : kSexes[0];
}

tv::Widget* FenSiView::tileOf(const std::string& orderId) const {
    return childNamed(m_scrollView, orderId);
}

// --- entering and leaving

void FenSiView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    bindClick("Image_daohang/Button_5", kBackTag, [this] { onBackKey(); });
    // Listeners come before both requests, so neither answer is missed. The style answer fills the
    // panel and the list answer the grid; neither handler waits for the other.
    addEvt();
    bindWidgets();
    showBottomBar(kHomeTab);
    NetHttp::getInstance()->queryStyleList();
    sendDataToServer();
}

void FenSiView::onExit() {
    delEvt();
    // The chips hold plain pointers to widgets of this screen, so they are dropped on leaving.
    m_chips.clear();
    m_chipCount = 0;
    ViewBase::onExit();
}

void FenSiView::bindWidgets() {
    bindClick(kStyleMenu, kTagStyle, [this] { popStyleLayer(); });
    bindClick("Panel_caidan/Label_25_2", kTagDateSort, [this] { onSortTab(kTagDateSort); });
    bindClick("Panel_caidan/Label_25_3", kTagPopularSort, [this] { onSortTab(kTagPopularSort); });
    if (auto* target = find<tv::Text>("Panel_caidan/Label_25_0")) {
        m_sexMenu = ListMenuExt::create();
        m_sexMenu->setName("ListMenu_sex");
        m_sexMenu->setData({"不限", "男", "女"});
        m_sexMenu->attachToTarget(target, target);
        m_sexMenu->m_onSelect = [this](ListMenu* menu, int index) { onListClick(menu, index); };
    }
    m_scrollView = find<tv::ScrollView>(kList);
    if (m_scrollView) {
        m_tileTemplate = takeTemplate(m_scrollView, "Panel_17");
        // Kept in a member because resetList empties the list and then puts this same badge back.
        m_timeBadge = find(m_scrollView, "Image_time");
        placeTimeBadge();
        m_scrollView->addEventListener(
            [this](tv::ScrollView*, tv::ScrollEventType type) { onScrollEvent(type); });
    }
    m_stylePanel = find(kStylePanel);
    bindClick(std::string(kStylePanel) + "/Label_quxiao", kTagCancel,
              [this] { cancleStyleLayer(); });
    bindClick(std::string(kStylePanel) + "/Label_finish", kTagApply,
              [this] { completeStyleLayer(); });
}

void FenSiView::addEvt() {
    listen(FansListHandler::kFensListSuccess,
           [this](const FensListRes& result) { onListBack(result); });
    listen(CommonHandler::kStyleListBack,
           [this](const CommonHandler::StyleMap& styles) { onStyleBack(styles); });
    listen(CommonHandler::kSongHuaResult,
           [this](const SongHuaRes& result) { onSendFlower(result); });
}

void FenSiView::delEvt() { stopListening(); }

// --- requests and the list

void FenSiView::sendDataToServer() {
    // The first request passes through this check as well. It depends on the tile count, so a
    // changed choice must call resetList first to bring count and paging back to the start.
    if (!m_paging.claimNext(m_tileCount)) return;
    NetHttp::getInstance()->queryFansList(sexValue(m_sexIndex), m_style, sortValue(m_sort),
                                          m_tileCount, kPageSize);
}

void FenSiView::onScrollEvent(tv::ScrollEventType type) {
    if (type == tv::ScrollEventType::ScrollToBottom && m_scrollEventsOn) sendDataToServer();
}

void FenSiView::placeTimeBadge() {
    if (m_timeBadge)
        place(m_timeBadge.get(), tv::RelativeAlign::ParentTopLeft,
              tv::Margin(kTimeBadgeLeft, kTimeBadgeTop, 0, 0));
}

// The time badge stays; every tile goes.
void FenSiView::resetList() {
    m_tileCount = 0;
    m_paging.reset();
    // Emptying the list may raise a bottom event, which would send a request ahead of the caller's
    // own.
    m_scrollEventsOn = false;
    ListSizing::empty(m_scrollView, m_loadingImages, *this);
    m_scrollEventsOn = true;
    if (!m_scrollView) return;
    placeTimeBadge();
    // onListBack reaches the time label through the list, so the badge has to be back before the
    // next answer.
    if (m_timeBadge) m_scrollView->addChild(m_timeBadge.get());
}

void FenSiView::onListClick(ListMenu*, int index) {
    // Choosing the entry in force again keeps the tiles and sends nothing.
    if (index == m_sexIndex) return;
    m_sexIndex = index;
    resetList();
    sendDataToServer();
}

// A tap on the tab in force flips its direction; a tap on the other one starts with kDateDes or
// kPopularHigh. From kDateAsc, the date tab gives kDateDes and the popularity tab kPopularHigh.
void FenSiView::onSortTab(int tag) {
    int sort = 0;
    if (tag == kTagDateSort)
        sort = m_sort == kDateDes ? kDateAsc : kDateDes;
    else
        sort = m_sort == kPopularHigh ? kPopularLow : kPopularHigh;
    if (sort != m_sort) {
        m_sort = sort;
        resetList();
        sendDataToServer();
    }
    showSortArrows();
}

void FenSiView::showSortArrows() {
    // Both arrows are set idle first, so the tab left behind does not go on showing a direction.
    setPicture(rootWidget(), kDateArrow, kArrowIdle);
    setPicture(rootWidget(), kPopularArrow, kArrowIdle);
    const bool date = m_sort == kDateDes || m_sort == kDateAsc;
    const bool first = m_sort == kDateDes || m_sort == kPopularHigh;
    setPicture(rootWidget(), date ? kDateArrow : kPopularArrow, first ? kArrowFirst : kArrowSecond);
}

// Matches the answer by the screen's own sort number and menu index, not by the values that
// sortValue and sexValue send. The early return leaves the tiles and the time text of the present
// choice untouched.
void FenSiView::onListBack(const FensListRes& result) {
    // An answer to a choice the user has changed since.
    if (result.sort != m_sort || result.sex != m_sexIndex || result.style != m_style) return;
    setText(std::string(kList) + "/Image_time/Label_4", result.systemTime);
    if (!m_scrollView || !m_tileTemplate) return;
    // The template's size serves for placing the tiles and for the content height, so both follow
    // the same row step.
    const tv::Size size = m_tileTemplate->contentSize();
    for (const FensListVo& show : result.list) {
        // The order id is a tile's key: with an empty one the tile could not be found again, and a
        // known one would be shown twice.
        if (show.orderId.empty() || tileOf(show.orderId)) continue;
        addTile(show, size);
    }
    fitInnerContainer(size.height);
}

void FenSiView::addTile(const FensListVo& show, const tv::Size& size) {
    tv::Widget* tile = m_tileTemplate->clone();
    setData(tile, show);
    // Tiles fill row by row, left before right. With a template of 300 by 400, tile 3 is column 1
    // of row 1: its left is 320 + 20 = 340 and its top 420 + 20 + 104 = 544.
    const int column = m_tileCount % 2;
    const int row = m_tileCount / 2;
    const float left = static_cast<float>(column) * (size.width + kGap) + kGap;
    const float top = static_cast<float>(row) * (size.height + kGap) + kGap +
                      (column == 1 ? kRightColumnDrop : 0);
    place(tile, tv::RelativeAlign::ParentTopLeft, tv::Margin(left, top, 0, 0));
    m_scrollView->addChild(tile);
    ++m_tileCount;
}

void FenSiView::fitInnerContainer(float tileHeight) {
    m_scrollEventsOn = false;
    // Dividing as float lets a half-filled row count in full: 5 tiles give 3 rows, and with tiles
    // 400 high the content becomes 3 x 420 + 309 = 1569.
    const float rows = std::ceil(static_cast<float>(m_tileCount) / 2);
    ListSizing::fitHeight(m_scrollView, rows * (tileHeight + kGap) + kContentExtra);
    m_scrollEventsOn = true;
}

void FenSiView::setData(tv::Widget* tile, const FensListVo& show) {
    setKindBadge(tile, show.userType);
    fillTile(tile, show.collocationImageUrl, show.photo, show.nick_name, show.flowersCount);
    if (tv::Widget* photo = find(tile, kPhoto)) {
        m_loadingImages.add(dynamic_cast<tv::ImageView*>(photo));
        photo->setName(show.orderId);
        onTap(photo, [orderId = show.orderId] { openShow(orderId); });
    }
    if (auto* avatar = find<tv::ImageView>(tile, kAvatar)) {
        m_loadingImages.add(avatar);
        avatar->setTag(show.id);
        onTap(avatar,
              [id = show.id] { views()->showView(ViewId::ChuanDaRijiView, tv::Value(id)); });
    }
    // The tap sends the request; the tile changes in onSendFlower, once the answer has come.
    setFlower(tile, show.isflowers != 0, [orderId = show.orderId] {
        NetHttp::getInstance()->sendFlower(orderId, DataCenter::getInstance()->m_userId);
    });
    tile->setName(show.orderId);
    // The tile has a handler of its own, so a tap beside the photo, the avatar and the flower
    // opens the show too.
    onTap(tile, [orderId = show.orderId] { openShow(orderId); });
}

void FenSiView::onSendFlower(const SongHuaRes& result) {
    // With another code the flower stays open and can be tapped again.
    if (result.code != 1) return;
    if (tv::Widget* tile = tileOf(result.orderId)) showFlowerGiven(tile, result.flowersCount);
}

// --- the style panel

void FenSiView::onStyleBack(const std::map<int, std::string>& styles) {
    // The map gives the styles in ascending id order, and each takes the next numbered picture:
    // the third goes to Image_3. At the first number the layout lacks, the loop ends and the
    // remaining styles get no chip.
    m_chips.clear();
    for (const auto& [id, name] : styles) {
        const std::string path =
            std::string(kStylePanel) + "/Image_" + std::to_string(m_chips.size() + 1);
        tv::Widget* chip = findOptional(rootWidget(), path);
        if (!chip) break;
        chip->setVisible(true);
        m_chips.push_back({false, id, name, chip});
        drawChip(m_chips.back());
        const size_t index = m_chips.size() - 1;
        // The handler captures the index, not a reference to the chip, because m_chips may move
        // its elements as it grows.
        onTap(chip, [this, index] { onClickStyle(index); });
    }
    m_chipCount = static_cast<int>(m_chips.size());
}

void FenSiView::drawChip(const FanStyleChip& chip) {
    if (auto* picture = dynamic_cast<tv::ImageView*>(chip.chip))
        picture->loadTexture(chip.selected ? kChipSelected : kChipIdle);
    if (tv::Text* label = setText(chip.chip, "Label_neirong", chip.name))
        label->setTextColor(chip.selected ? kChipTextSelected : kChipTextIdle);
}

void FenSiView::resetStyle() {
    for (FanStyleChip& chip : m_chips) {
        chip.selected = false;
        drawChip(chip);
    }
}

// At most one chip is chosen.
void FenSiView::onClickStyle(size_t index) {
    if (index >= m_chips.size()) return;
    // Read before resetStyle clears the flags; afterwards a second tap on the chosen chip would
    // look like a first one and could not unselect it.
    const bool selected = !m_chips[index].selected;
    resetStyle();
    FanStyleChip& chip = m_chips[index];
    chip.selected = selected;
    drawChip(chip);
    // Changes the pending values alone; requests and the check in onListBack go on using m_style
    // until completeStyleLayer.
    m_pendingStyle = selected ? chip.id : kAllStyles;
    m_styleLabel = selected ? chip.name : kStyleMenuText;
}

// The panel opens showing the style in force, so applying it untouched changes nothing.
void FenSiView::popStyleLayer() {
    if (m_stylePanel) m_stylePanel->setVisible(true);
    // m_styleLabel may still hold the name from a cancelled choice. It is read when the pending
    // style differs from m_style, and after this line that takes a new tap, which sets the name
    // again.
    m_pendingStyle = m_style;
    for (FanStyleChip& chip : m_chips) {
        chip.selected = chip.id == m_style;
        drawChip(chip);
    }
    // With the menu labels off, sort, sex and style cannot be changed behind the open panel; both
    // ways of closing it turn them on again.
    setMenuTouchable(false);
}

void FenSiView::cancleStyleLayer() {
    if (m_stylePanel) m_stylePanel->setVisible(false);
    // Drops the pending choice. The chips keep their marks while hidden and are redrawn from
    // m_style at the next opening.
    m_pendingStyle = m_style;
    setMenuTouchable(true);
}

void FenSiView::completeStyleLayer() {
    if (m_stylePanel) m_stylePanel->setVisible(false);
    if (m_pendingStyle != m_style) {
        // Set before sendDataToServer, which sends m_style, and before the answer that onListBack
        // compares with it.
        m_style = m_pendingStyle;
        resetList();
        setText(kStyleMenu, m_styleLabel);
        sendDataToServer();
    }
    setMenuTouchable(true);
}

void FenSiView::setMenuTouchable(bool touchable) {
    for (const char* path : kMenuLabels)
        if (tv::Widget* label = find(path)) label->setTouchEnabled(touchable);
}
