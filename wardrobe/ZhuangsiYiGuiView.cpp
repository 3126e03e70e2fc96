/*
 * Fills a tabbed shop screen from packages that live in the user state and are looked up by id.
 * onEnter binds the widgets, subscribes and sends the first query; an answer leads through
 * onStyleBack to showPackage, which rebuilds the cells. Tapping a style cell opens the preview,
 * where a pattern may be picked before both ids are sent to be applied. Buying runs through
 * events: buy asks for an order, onOrderCreated opens the payment view and onPayBack shows the
 * paid order. Widget templates must be taken before their containers are emptied.
 */
#include "wardrobe/ZhuangsiYiGuiView.h"

#include <algorithm>
#include <cmath>

#include "app/DataCenter.h"
#include "app/GlobalUtils.h"
#include "app/OrderPayVo.h"
#include "app/TipsManager.h"
#include "app/ViewManger.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RelativeLayoutParameter.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "protocol/DinDanHandler.h"
#include "protocol/NetHttp.h"
#include "protocol/YiGuiPatternCell.h"
#include "protocol/YiGuiStyle.h"
#include "protocol/YiGuiStyleCell.h"
#include "protocol/YiguiHandler.h"

namespace {

// Entry i here and in kTabMarks belongs to tab i. showTabs and buildTabs loop up to kTabs, so both
// arrays need that many entries.
constexpr const char* kTabLabels[] = {"Panel_caidan/Label_25_0", "Panel_caidan/Label_25_1",
                                      "Panel_caidan/Label_25_2", "Panel_caidan/Label_25_3"};
constexpr const char* kTabMarks[] = {"Panel_caidan/Image_14", "Panel_caidan/Image_14_0",
                                     "Panel_caidan/Image_14_1", "Panel_caidan/Image_14_2"};
constexpr float kMessageSeconds = 1.0f;
// Action tag of the picked button in the pattern strip; idle buttons carry 0.
constexpr int kPicked = 1;

DataCenter* user() { return DataCenter::getInstance(); }

void setHeight(tv::Widget* widget, float height) {
    if (widget) widget->setContentSize(tv::Size(widget->contentSize().width, height));
}

void setShown(tv::Widget* widget, bool shown) {
    if (widget) widget->setVisible(shown);
}

}  // namespace

ZhuangsiYiGuiView::ZhuangsiYiGuiView(int viewId) : ViewBase(viewId) {}

// The packages belong to the user state, which frees them with this screen.
ZhuangsiYiGuiView::~ZhuangsiYiGuiView() { DataCenter::getInstance()->destroyYiGuiStyle(); }

// Any non-zero status counts as bought.
bool ZhuangsiYiGuiView::isBought(const YiGuiStyle& package) { return package.status != 0; }

// The flag is needed because m_curPackageId starts at 0, which alone would not say that no answer
// has chosen a package yet.
YiGuiStyle* ZhuangsiYiGuiView::currentPackage() const {
    return m_hasPackage ? user()->getYiGuiStyle(m_curPackageId) : nullptr;
}

// --- entering and leaving

void ZhuangsiYiGuiView::onEnter() {
    ViewBase::onEnter();
    // Without a root widget nothing is bound and no query is sent.
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    m_backButton = find(kBackButton);
    onTap(m_backButton, [this] { onBackKey(); });
    bindList();
    bindTabs();
    m_buyPanel = find("Panel_goumai");
    setShown(m_buyPanel, false);
    onTap(find(m_buyPanel, "Button_goumai"), [this] { buy(); });
    initYulan();
    listen(YiguiHandler::kYifuStyleRes, [this] { onStyleBack(); });
    listen(YiguiHandler::kYiguiApplySuccess, [this] { onApplySuccess(); });
    listen(DinDanHandler::kOrderPaySuccess, [this](const std::string& id) { onPayBack(id); });
    listen(DinDanHandler::kYiguiOrderCreated,
           [this](const std::string& id) { onOrderCreated(id); });
    // Sends the first query, so it comes last: the tab bar has its selection and the listeners are
    // in place before an answer can arrive.
    onTabClick(nullptr);
}

void ZhuangsiYiGuiView::onExit() {
    stopListening();
    ViewBase::onExit();
}

void ZhuangsiYiGuiView::bindList() {
    m_list = find<tv::ScrollView>("ScrollView_center");
    if (!m_list) return;
    // layoutScroll works from these two original values instead of the current ones, so repeated
    // layouts do not add up.
    m_listHeight = m_list->contentSize().height;
    m_listY = m_list->position().y;
    m_boughtLabel = find<tv::Text>(m_list, "Label_goumai");
    m_styleCells = find<tv::Layout>(m_list, "Panel_kuanshi");
    m_line = find(m_list, "Image_line");
    m_patternCaption = find(m_list, "Label_rongliang_0");
    m_patternCells = find<tv::Layout>(m_list, "Panel_yuansu");
    // Taken before initScroll empties the style container; the RefPtr keeps it alive for addCell
    // to clone.
    m_cellTemplate = takeTemplate(m_styleCells, "Panel_1");
}

void ZhuangsiYiGuiView::bindTabs() {
    std::vector<tv::Widget*> tabs;
    for (const char* path : kTabLabels) tabs.push_back(find(path));
    m_tabBar.setItems(tabs);
    m_tabBar.setSelectedIndex(0);
    // Attached after the selection above, so on a first entry choosing index 0 does not send a
    // query; onEnter does that once it has subscribed.
    m_tabBar.m_onChange = [this](TabBarCtrl* bar) { onTabClick(bar); };
}

void ZhuangsiYiGuiView::initYulan() {
    // bindList uses the same widget name for the pattern container, but searches for it under
    // m_list.
    m_preview = find("Panel_yuansu");
    setShown(m_preview, false);
    onTap(find(m_preview, "Image_quxiao"), [this] { closePreview(); });
    m_applyButton = find(m_preview, "Button_yingyong");
    onTap(m_applyButton, [this] { apply(); });
    m_strip = find<tv::ScrollView>(m_preview, "ScrollView_yuansu");
    // The template has to be taken before the next step empties the strip that holds it.
    m_patternButtonTemplate = takeTemplate(m_strip, "Button_diaohua");
    if (m_strip) m_strip->removeAllChildren();
    m_arrow = find(m_preview, "Image_12");
    onTap(m_arrow, [this] { onArrow(); });
    m_previewStyle = find<tv::ImageView>(m_preview, "Image_guimen");
    m_previewTop = find<tv::ImageView>(m_preview, "Image_shang");
    m_previewBottom = find<tv::ImageView>(m_preview, "Image_xia");
    m_stripCaption = find(m_preview, "Label_96");
}

// --- tabs and packages

void ZhuangsiYiGuiView::showTabs(int current) {
    for (int i = 0; i < kTabs; ++i) {
        const bool on = i == current;
        if (auto* label = find<tv::Text>(kTabLabels[i]))
            label->setTextColor(on ? kTabColour : kTabGrey);
        setPicture(rootWidget(), kTabMarks[i], on ? kTabOn : kTabOff);
    }
}

void ZhuangsiYiGuiView::onTabClick(TabBarCtrl*) {
    const int tab = m_tabBar.getSelectedIndex();
    showTabs(tab);
    initScroll();
    // This is still the package shown before the tap, because m_curPackageId changes only in
    // onStyleBack. Its status and chosen ids are zeroed before the new query goes out.
    if (YiGuiStyle* package = currentPackage()) {
        package->status = 0;
        package->wConfinId = 0;
        package->elementId = 0;
    }
    NetHttp* net = NetHttp::getInstance();
    // Until the first answer there are no package ids, so 0 is sent. Later the tab index picks the
    // id; with two packages, index 2 would send nothing.
    if (!m_tabsBuilt) {
        net->queryZhuangxiuInfo(user()->m_userId, 0);
    } else if (tab >= 0 && tab < static_cast<int>(m_packageIds.size())) {
        net->queryZhuangxiuInfo(user()->m_userId, m_packageIds[static_cast<size_t>(tab)]);
    }
}

// The references in m_cells keep each picture alive until removeLoadImage has been called for it,
// even if its cell has already left the container.
void ZhuangsiYiGuiView::removeAllLoadingImages() {
    for (const auto& cell : m_cells) removeLoadImage(cell.get());
    m_cells.clear();
}

void ZhuangsiYiGuiView::initScroll() {
    removeAllLoadingImages();
    setShown(m_boughtLabel, false);
    for (tv::Layout* cells : {m_styleCells, m_patternCells}) {
        if (!cells) continue;
        cells->removeAllChildren();
        // An emptied container shrinks to a height of 1; addCell sets the real height again as
        // cells are added.
        setHeight(cells, 1);
    }
    setShown(m_line, false);
    setShown(m_patternCells, false);
    setShown(m_patternCaption, false);
    if (m_list) m_list->setInnerContainerSize(m_list->contentSize());
}

// Runs once, guarded by m_tabsBuilt, because the ids are appended and a second run would list them
// twice. Index i in m_packageIds must stay the index of tab i. With two packages the last two tabs
// are hidden; a fifth package would get neither tab nor id.
void ZhuangsiYiGuiView::buildTabs() {
    const auto& packages = user()->m_yiGuiStyles;
    for (int i = 0; i < kTabs; ++i) {
        auto* label = find<tv::Text>(kTabLabels[i]);
        if (i < static_cast<int>(packages.size())) {
            const YiGuiStyle& package = *packages[static_cast<size_t>(i)];
            m_packageIds.push_back(package.wardrobePackageId);
            if (label) label->setString(package.description);
        } else if (label) {
            label->setVisible(false);
            if (tv::Widget* mark = find(kTabMarks[i])) mark->setVisible(false);
        }
    }
    m_tabsBuilt = true;
}

// Makes the package of the selected tab the current one. This must happen before showPackage,
// since addStyle and addPattern use currentPackage to decide which cell gets the mark.
void ZhuangsiYiGuiView::onStyleBack() {
    if (!m_tabsBuilt) buildTabs();
    const int tab = m_tabBar.getSelectedIndex();
    if (tab < 0 || tab >= static_cast<int>(m_packageIds.size())) return;
    m_curPackageId = m_packageIds[static_cast<size_t>(tab)];
    m_hasPackage = true;
    if (YiGuiStyle* package = currentPackage()) showPackage(*package);
}

// An answer that arrives twice lists the package once.
void ZhuangsiYiGuiView::showPackage(const YiGuiStyle& package) {
    initScroll();
    if (m_boughtLabel) m_boughtLabel->setString(kBoughtText + package.ultimateDate);
    setText(m_buyPanel, "Label_neirong", kAddsText + std::to_string(package.count) + kAddsUnit);
    setText(m_buyPanel, "Label_num", std::to_string(package.price));
    // A package with price 0 shows neither the bought label nor the buy panel; a paid one shows
    // exactly one of them. Both are set before the cells are added because layoutScroll reads
    // their visibility.
    const bool paid = package.price > 0;
    setShown(m_boughtLabel, isBought(package) && paid);
    setShown(m_buyPanel, !isBought(package) && paid);
    for (const auto& style : package.configs()) addStyle(style->wId, style->url, style->wName);
    for (const auto& pattern : package.patterns())
        addPattern(pattern->id, pattern->url, pattern->attribute);
    // Each added cell has already triggered a layout; this call covers a package that has no
    // styles and no patterns.
    layoutScroll();
}

tv::Widget* ZhuangsiYiGuiView::addCell(tv::Layout* target, int id, const std::string& pictureUrl,
                                       const std::string& caption, bool marked) {
    if (!target || !m_cellTemplate) return nullptr;
    tv::Widget* cell = m_cellTemplate->clone();
    // The count before adding is the new cell's index. The fifth cell has n = 4, so column 1 and
    // row 1: left 227 + 35 = 262, top 390 + 20 = 410.
    const size_t n = target->childrenCount();
    tv::RelativeLayoutParameter where(tv::RelativeAlign::ParentTopLeft);
    where.setMargin(tv::Margin(static_cast<float>(n % kColumns) * kCellColumnStep + kCellLeft,
                               static_cast<float>(n / kColumns) * kCellRowStep + kCellTop, 0, 0));
    cell->setLayoutParameter(where);
    target->addChild(cell);
    // The division is done in float so that ceil can count a part-filled row: five cells give 5 /
    // 3, rounded up to 2 rows, and a height of 2 * 390 + 20 = 800.
    const float rows = std::ceil(static_cast<float>(n + 1) / kColumns);
    setHeight(target, rows * kCellRowStep + kCellTop);
    if (tv::Widget* mark = find(cell, "Image_1/Image_xuanzhong")) mark->setVisible(marked);
    if (auto* picture = find<tv::ImageView>(cell, "Image_1")) {
        m_cells.emplace_back(picture);
        loadImage(picture, pictureUrl);
    }
    setText(cell, "Label_1", caption);
    // onStyleClick reads the style id back from this tag.
    cell->setTag(id);
    return cell;
}

void ZhuangsiYiGuiView::addStyle(int id, const std::string& pictureUrl,
                                 const std::string& caption) {
    const YiGuiStyle* package = currentPackage();
    tv::Widget* cell =
        addCell(m_styleCells, id, pictureUrl, caption, package && package->wConfinId == id);
    if (cell) onTap(cell, [this, cell] { onStyleClick(cell); });
    layoutScroll();
}

// Pattern cells get no tap handler, unlike style cells; a pattern is picked in the preview's
// strip.
void ZhuangsiYiGuiView::addPattern(int id, const std::string& pictureUrl,
                                   const std::string& caption) {
    const YiGuiStyle* package = currentPackage();
    addCell(m_patternCells, id, pictureUrl, caption, package && package->elementId == id);
    layoutScroll();
}

void ZhuangsiYiGuiView::layoutScroll() {
    if (!m_list || !m_styleCells) return;
    float height = m_styleCells->contentSize().height + 70;
    if (m_patternCells && m_patternCells->childrenCount() > 0) {
        setShown(m_line, true);
        setShown(m_patternCaption, true);
        setShown(m_patternCells, true);
        height +=
            (m_line ? m_line->contentSize().height : 0) + 71 + m_patternCells->contentSize().height;
    }
    const bool buyShown = m_buyPanel && m_buyPanel->isVisible();
    // With the buy panel hidden the list takes over its room: 200 more in height and a Y lower by
    // the same 200.
    const float listHeight = buyShown ? m_listHeight : m_listHeight + kBuyPanelRoom;
    m_list->setContentSize(tv::Size(m_list->contentSize().width, listHeight));
    m_list->setPositionY(buyShown ? m_listY : m_listY - kBuyPanelRoom);
    if (m_boughtLabel && m_boughtLabel->isVisible()) height += 36;
    const tv::Size own = m_list->contentSize();
    // The inner container is never made smaller than the list itself, even when the content is
    // short.
    m_list->setInnerContainerSize(own.height < height ? tv::Size(own.width, height) : own);
}

// --- preview

void ZhuangsiYiGuiView::onStyleClick(tv::Widget* cell) {
    if (!cell) return;
    m_styleId = cell->tag();
    const YiGuiStyle* package = currentPackage();
    const YiGuiStyleCell* style = package ? package->findConfig(m_styleId) : nullptr;
    if (style && m_previewStyle) loadImage(m_previewStyle, style->elementUrl1);
    // Hides whatever an earlier preview left showing; the steps below and buildStrip show again
    // only what suits this style.
    for (tv::Widget* hidden : {m_stripCaption, m_arrow, static_cast<tv::Widget*>(m_previewTop),
                               static_cast<tv::Widget*>(m_previewBottom),
                               static_cast<tv::Widget*>(m_strip), m_applyButton})
        setShown(hidden, false);
    // The strip is rebuilt with idle buttons, so the earlier pattern choice has to go too, or
    // apply would send an id that no button shows as picked.
    m_patternId = 0;
    if (m_strip) m_strip->removeAllChildren();
    if (package) {
        // Applying is offered for a bought or free package, but not for the style already in use.
        // At price 50 and status 0 the button stays hidden; at price 0 it shows unless wConfinId
        // is this style.
        setShown(m_applyButton, isBought(*package) || package->price < 1);
        if (style && style->wId == package->wConfinId) setShown(m_applyButton, false);
        buildStrip(*package);
    }
    setShown(m_preview, true);
    setShown(m_buyPanel, false);
    setShown(m_backButton, false);
}

void ZhuangsiYiGuiView::buildStrip(const YiGuiStyle& package) {
    if (!m_strip || !m_patternButtonTemplate) return;
    // Counts only buttons really created, so a clone that is not a Button leaves no gap in the
    // row.
    size_t k = 0;
    for (const auto& pattern : package.patterns()) {
        auto* button = dynamic_cast<tv::Button*>(m_patternButtonTemplate->clone());
        if (!button) continue;
        button->setTag(pattern->id);
        button->setTitleText(pattern->attribute);
        button->setActionTag(0);
        button->loadTextureNormal(kPatternIdle);
        button->loadTexturePressed(kPatternIdle);
        onTap(button, [this, button] { onPatternClick(button); });
        tv::RelativeLayoutParameter where(tv::RelativeAlign::ParentTopLeft);
        where.setMargin(tv::Margin(static_cast<float>(k) * kPatternStep + kPatternLeft, 0, 0, 0));
        button->setLayoutParameter(where);
        m_strip->addChild(button);
        ++k;
    }
    const size_t buttons = m_strip->getChildrenCount();
    if (buttons > 0) {
        setShown(m_stripCaption, true);
        setShown(m_strip, true);
    }
    m_scrollStep = 0;
    m_scrollPercent = 0;
    // Ten buttons need 10 * 82 + 11 - 10 = 821. In a strip 400 wide that is 2.05 pages, rounded up
    // to 3, so the step is 100 / 3 cut to 33 percent. A strip that fits keeps step 0 and no arrow.
    const float width = static_cast<float>(buttons) * kPatternStep + kPatternLeft - 10;
    const tv::Size own = m_strip->contentSize();
    if (own.width < width) {
        m_strip->setInnerContainerSize(tv::Size(width, own.height));
        setShown(m_arrow, true);
        const float pages = std::ceil(m_strip->getInnerContainerSize().width / own.width);
        m_scrollStep = pages > 0 ? static_cast<float>(static_cast<int>(100 / pages)) : 0;
    } else {
        m_strip->setInnerContainerSize(own);
    }
}

void ZhuangsiYiGuiView::onArrow() {
    if (m_scrollStep <= 0 || !m_strip) return;
    // Capped at the right end: a step of 33 goes 33, 66, 99, 100 and then stays there until
    // buildStrip resets it.
    m_scrollPercent = std::min(100.0f, m_scrollPercent + m_scrollStep);
    m_strip->jumpToPercentHorizontal(m_scrollPercent);
}

// Works as a toggle with at most one pattern picked: the other buttons go idle, then the touched
// one flips. A second tap on the same button sets m_patternId to 0 and hides both pattern
// pictures.
void ZhuangsiYiGuiView::onPatternClick(tv::Widget* widget) {
    auto* touched = dynamic_cast<tv::Button*>(widget);
    const YiGuiStyle* package = currentPackage();
    if (!touched || !m_strip) return;
    const YiGuiPatternCell* pattern = package ? package->findPattern(touched->tag()) : nullptr;
    if (pattern) {
        loadImage(m_previewTop, pattern->childUrl4);
        loadImage(m_previewBottom, pattern->childUrl5);
    }
    for (tv::Node* node : m_strip->getChildren()) {
        auto* other = dynamic_cast<tv::Button*>(node);
        if (!other || other == touched) continue;
        other->loadTextureNormal(kPatternIdle);
        other->setActionTag(0);
    }
    // Read before the action tag is rewritten below; the loop above skips the touched button, so
    // its old state is still there.
    const bool wasPicked = touched->actionTag() == kPicked;
    m_patternId = wasPicked ? 0 : touched->tag();
    setShown(m_previewTop, !wasPicked);
    setShown(m_previewBottom, !wasPicked);
    touched->loadTextureNormal(wasPicked ? kPatternIdle : kPatternPicked);
    touched->setActionTag(wasPicked ? 0 : kPicked);
}

void ZhuangsiYiGuiView::closePreview() {
    setShown(m_preview, false);
    const YiGuiStyle* package = currentPackage();
    // Same condition as in showPackage; the two must stay in step, or closing a preview would
    // change whether the package can be bought.
    setShown(m_buyPanel, package && !isBought(*package) && package->price > 0);
    setShown(m_backButton, true);
}

// --- applying and buying

void ZhuangsiYiGuiView::apply() {
    const YiGuiStyle* package = currentPackage();
    if (!package) return;
    NetHttp::getInstance()->applyYiguiStyle(user()->m_userId, package->wardrobePackageId, m_styleId,
                                            m_patternId);
}

void ZhuangsiYiGuiView::onApplySuccess() {
    TipsManager::getInstance()->showMessageBox(kAppliedText, kMessageSeconds);
    onBackKey();
}

// Only requests the order; its id comes back through onOrderCreated.
void ZhuangsiYiGuiView::buy() {
    if (currentPackage()) NetHttp::getInstance()->queryYiguiOrder();
}

// The wardrobe order for the package exists: it is paid through the payment screens.
void ZhuangsiYiGuiView::onOrderCreated(const std::string& orderId) {
    // An empty id stops here, before the order record in the user state is touched.
    if (orderId.empty()) return;
    OrderPayVo* order = user()->getOrderPay();
    // The record is filled before the payment view is shown, so the data is already in the user
    // state when that view opens.
    order->orderId = orderId;
    order->payFlag = 0;
    order->orderType = OrderPayVo::WardrobePurchase;
    ViewManger::getInstance()->showView(ViewId::PayMethodView);
}

void ZhuangsiYiGuiView::onPayBack(const std::string& orderId) {
    ViewManger::getInstance()->showView(ViewId::YiGuiOrderInfoView, tv::Value(orderId));
}
