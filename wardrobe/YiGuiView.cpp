/*
 * Runs the user's own wardrobe screen: it asks the server for the wardrobe, fills the grid by tab
 * and page, and turns taps into a selection that the menus act on. Answers arrive as YiguiHandler
 * events; onYiGuiDataBack takes ownership of the record and refills the grid through onTabChange.
 * Scrolling to the bottom appends the record's next page. Whether the doors are open is kept in
 * the key-value store, so it outlives the screen. Deleting changes nothing locally until the
 * server confirms, and then the whole wardrobe is fetched again.
 */
#include "wardrobe/YiGuiView.h"

#include <utility>

#include "app/ApiDelegate.h"
#include "app/DataCenter.h"
#include "app/GlobalUtils.h"
#include "app/StoreKeys.h"
#include "app/TipsManager.h"
#include "app/ViewManger.h"
#include "platform/engine/DelayTime.h"
#include "platform/engine/FadeIn.h"
#include "platform/engine/FadeOut.h"
#include "platform/engine/Hide.h"
#include "platform/engine/KeyValueStore.h"
#include "platform/engine/Log.h"
#include "platform/engine/Sequence.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "protocol/NetHttp.h"
#include "protocol/YiGuiImg.h"
#include "protocol/YiGuiRes.h"
#include "protocol/YiguiHandler.h"
#include "wardrobe/WardrobeCategories.h"

namespace {

constexpr const char* kGrid = "ScrollView_center";
// The child of a cell that is visible while its garment is selected.
constexpr const char* kCellMark = "Image_2";
constexpr const char* kDoorsPanel = "Panel_yigui";
constexpr const char* kModeSingleMark = "Panel_caidan/Image_14";
constexpr const char* kModeBatchMark = "Panel_caidan/Image_14_1";
constexpr const char* kModeSingleLabel = "Panel_caidan/Label_25_0";
constexpr const char* kModeBatchLabel = "Panel_caidan/Label_25_2";

DataCenter* user() { return DataCenter::getInstance(); }
ViewManger* views() { return ViewManger::getInstance(); }
NetHttp* net() { return NetHttp::getInstance(); }

// Accepts null, so a widget the layout lacks is skipped.
void setShown(tv::Widget* widget, bool shown) {
    if (widget) widget->setVisible(shown);
}

}  // namespace

YiGuiView::YiGuiView(int viewId) : ViewBase(viewId) {}

YiGuiView::~YiGuiView() = default;

// Finds a garment among the cells loaded so far; one on a page not yet added gives null.
tv::ImageView* YiGuiView::cellOf(int apparelId) const {
    for (const auto& cell : m_grid.cells()) {
        if (cell->tag() == apparelId) return cell.get();
    }
    return nullptr;
}

// --- entering and leaving

void YiGuiView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    bindClick("Button_tianzhi", kTagAdd, [this] { showMenu(kAddMenu); });
    bindTabs();
    bindBrowsing();
    showBottomBar(kWardrobeTab);
    // Listeners are in place before the first request goes out, so no answer can arrive unheard.
    addEvt();
    net()->queryPkTip(user()->m_userId);
    const bool opened = doorsOpen();
    showDoorSwitch(opened ? kDoorsOpen : kDoorsShut);
    // With the doors stored as open, the panel is simply hidden and no slide runs.
    setShown(m_doorsPanel, !opened);
    bindModes();
    // Starts from no wardrobe: any earlier record is dropped and the counts read 0 until the
    // server answers. The tabs must be bound by now, since the counts are written into them.
    onYiGuiDataBack(nullptr);
    initMenu1();
    initMenu2();
    initQueren();
    initDelAlert();
    // The callback reads m_yiGuiRes at the time of the scroll, so it follows each new record and
    // adds nothing while there is none.
    m_grid.bind(find<tv::ScrollView>(kGrid), this, [this] {
        if (m_yiGuiRes) addYifu(m_yiGuiRes->getNextPage());
    });
    // Empties the grid of what the layout put there. The cell template was taken earlier, in
    // bindBrowsing.
    if (tv::ScrollView* grid = m_grid.scrollView()) grid->removeAllChildren();
    m_selection.clear();
    m_tabBar.setSelectedIndex(0);
    net()->lookMyYigui(user()->m_userId, 0);
    // Comes after the init calls, because it hides the menus they look up.
    hideMenu();
}

void YiGuiView::onExit() {
    // Without this, a photo chosen just before leaving could still open the upload screen a moment
    // later.
    unschedule(kPhotoTimer);
    delEvt();
    ViewBase::onExit();
}

void YiGuiView::bindTabs() {
    std::vector<tv::Widget*> tabs;
    // The order of the names becomes the tab index, which onTabChange uses to pick from kFilters.
    for (const char* name : WardrobeCategories::kTabButtons) tabs.push_back(find<tv::Button>(name));
    m_tabBar.setItems(tabs);
    m_tabBar.m_onChange = [this](TabBarCtrl* bar) { onTabChange(bar); };
}

void YiGuiView::bindBrowsing() {
    if (auto* grid = find<tv::ScrollView>(kGrid)) m_cellTemplate = takeTemplate(grid, "Image_1");
    m_emptyPrompt = find("Image_tianzhikuang");
    setShown(m_emptyPrompt, false);
    m_doorsPanel = bindClick(kDoorsPanel, kTagDoors, [this] { open(); });
    m_cabinet.body = find<tv::ImageView>("Image_guizi");
    m_cabinet.top = find<tv::ImageView>("Image_shang");
    m_cabinet.bottom = find<tv::ImageView>("Image_xia");
    m_cabinet.leftDoor = find<tv::ImageView>("Panel_yigui/Image_left");
    m_cabinet.rightDoor = find<tv::ImageView>("Panel_yigui/Image_rigth");
    // The doors stand closed in the fresh layout, so these are the positions close() returns them
    // to. They must be read before any slide.
    if (m_cabinet.leftDoor) m_leftDoorX = m_cabinet.leftDoor->position().x;
    if (m_cabinet.rightDoor) m_rightDoorX = m_cabinet.rightDoor->position().x;
    m_tipPanel = find("Panel_yigui/Panel_20");
    // Starts empty, and close() shows no tip while it stays so.
    m_tipLabel = setText("Panel_yigui/Panel_20/Label_101", "");
    m_doorSwitch = find<tv::Button>("Panel_daohang/Button_guimen");
    if (m_doorSwitch) onTap(m_doorSwitch, [this] { onSwitchChange(); });
    bindClick("Panel_daohang/Btn_back", kTagBack, [this] { onBackKey(); });
}

void YiGuiView::bindModes() {
    bindClick(kModeSingleLabel, kTagSingleMode, [this] { setMode(false); });
    bindClick("Panel_caidan/Label_25_1", kTagSoonFirst,
              [] { TipsManager::getInstance()->showFail(kComingSoon); });
    bindClick(kModeBatchLabel, kTagBatchMode, [this] { setMode(true); });
    bindClick("Panel_caidan/Label_25_3", kTagSoonSecond,
              [] { TipsManager::getInstance()->showFail(kComingSoon); });
}

void YiGuiView::addEvt() {
    // A late answer asked for by another user's wardrobe is no news here.
    listen(YiguiHandler::kLookMyYiguiResult, [this](std::unique_ptr<YiGuiRes> wardrobe) {
        if (wardrobe->ownerId == user()->m_userId) onYiGuiDataBack(std::move(wardrobe));
    });
    listen(YiguiHandler::kPkTip, [this](const std::string& tip) { onPkBack(tip); });
    // The message is ignored, because the deletion is followed by a full reload.
    listen(YiguiHandler::kDelYifuSuccess, [this](const std::string&) { onDelSuccess(); });
    listen(YiguiHandler::kPiliangKoutu,
           [this](const std::vector<std::string>& order) { onPiliangKoutuBack(order); });
}

void YiGuiView::delEvt() { stopListening(); }

// --- the wardrobe and its grid

// Every answer replaces the wardrobe shown, a failed one too (it lists what the server sent);
// without one there is none, so tabs and paging add nothing and the counts read 0.
void YiGuiView::onYiGuiDataBack(std::unique_ptr<YiGuiRes> wardrobe) {
    m_yiGuiRes = std::move(wardrobe);
    showCounts();
    if (!m_yiGuiRes) return;
    // Refills the grid for the tab already selected, so a reload keeps the user's category.
    onTabChange(&m_tabBar);
    if (!isEmptyWardrobe()) {
        showEmptyPrompt(false);
    } else {
        // Behind shut doors the prompt stays hidden; open() shows it once they have parted.
        if (doorsOpen()) showEmptyPrompt(true);
        if (m_emptyPrompt) onTap(m_emptyPrompt, [this] { showMenu(kAddMenu); });
    }
    setMen(WardrobeCabinet::picturesOf(*m_yiGuiRes));
}

void YiGuiView::showCounts() {
    // Zeroed first, so without a record every tab shows 0.
    int counts[YiGuiRes::kCountSlots] = {};
    if (m_yiGuiRes) m_yiGuiRes->getCount(counts);
    const auto& tabs = m_tabBar.getItems();
    for (size_t i = 0; i < tabs.size() && i < std::size(counts); ++i) {
        setText(tabs[i].get(), WardrobeCategories::kCountLabel, std::to_string(counts[i]));
    }
}

bool YiGuiView::isEmptyWardrobe() const { return !m_yiGuiRes || m_yiGuiRes->items.empty(); }

void YiGuiView::showEmptyPrompt(bool shown) { setShown(m_emptyPrompt, shown); }

void YiGuiView::setMen(const WardrobeCabinet::Pictures& pictures) {
    WardrobeCabinet::setMen(*this, m_cabinet, pictures);
}

// A null bar becomes index -1 and is turned away like any index outside 0 to 6. Tab 2, for
// example, selects category 800023, and the last tab selects 0.
void YiGuiView::onTabChange(TabBarCtrl* bar) {
    const int tab = bar ? bar->getSelectedIndex() : -1;
    if (!WardrobeCategories::isTab(tab)) return;
    m_grid.clear();
    if (m_yiGuiRes) {
        m_yiGuiRes->setCurrType(WardrobeCategories::kFilters[static_cast<size_t>(tab)]);
        // Emptied before the cells are made, because makeCell reads the selection to set each
        // mark.
        m_selection.clear();
        addYifu(m_yiGuiRes->getCurrPage());
    }
    showTabPictures(tab);
}

void YiGuiView::showTabPictures(int current) {
    const auto& tabs = m_tabBar.getItems();
    for (size_t i = 0; i < tabs.size(); ++i) {
        // The bar holds its items as plain widgets, so an item that is not a button is left alone.
        auto* tab = dynamic_cast<tv::Button*>(tabs[i].get());
        if (tab) tab->loadTextureNormal(static_cast<int>(i) == current ? kTabCurrent : kTabNormal);
    }
}

void YiGuiView::addYifu(const std::vector<YiGuiImg*>& garments) {
    m_grid.add(garments, [this](const YiGuiImg& garment) { return makeCell(garment); });
}

// Clones the template and stores the garment in the widget itself: id as tag, picture address as
// name, type as action tag. onImageClick, cellOf and freshSelect read these back, so a cell does
// not depend on the record after it is built. A null result makes the grid skip the garment.
tv::ImageView* YiGuiView::makeCell(const YiGuiImg& garment) {
    if (!m_cellTemplate) return nullptr;
    auto* cell = dynamic_cast<tv::ImageView*>(m_cellTemplate->clone());
    if (!cell) return nullptr;
    cell->setTag(garment.apparelId);
    cell->setName(garment.imageUrl);
    cell->setActionTag(garment.type);
    onTap(cell, [this, cell] { onImageClick(cell); });
    if (tv::Node* mark = cell->getChildByName(kCellMark))
        mark->setVisible(hasSelected(garment.apparelId));
    return cell;
}

// The cells stay on the screen but leave the grid's list, so cellOf and freshSelect no longer
// reach them.
void YiGuiView::removeAllLoadingImages() { m_grid.removeAllLoadingImages(); }

// --- doors and the tip

bool YiGuiView::doorsOpen() const {
    // Doors count as shut until the user has opened them once.
    return tv::KeyValueStore::getInstance()->getBool(StoreKeys::kYiguiStatus, false);
}

void YiGuiView::showDoorSwitch(const char* picture) {
    if (!m_doorSwitch) return;
    m_doorSwitch->loadTextureNormal(picture);
    // The pressed picture is changed too, or a press would show the other door state.
    m_doorSwitch->loadTexturePressed(picture);
}

// The stored state changes when a slide starts, not when it ends, so a tap during a slide reverses
// it.
void YiGuiView::onSwitchChange() {
    if (doorsOpen()) {
        close();
    } else {
        open();
    }
}

void YiGuiView::open() {
    tv::KeyValueStore::getInstance()->setBool(StoreKeys::kYiguiStatus, true);
    if (m_tipPanel) {
        m_tipPanel->setVisible(false);
        // Stops a tip that is still fading, so its sequence does not run on behind the opening
        // doors.
        m_tipPanel->stopAllActions();
    }
    WardrobeCabinet::slideOpen(m_cabinet, [this] {
        // The panel goes only after the doors arrive, or the slide would not be seen. If close()
        // interrupts the slide, this callback is dropped and the panel stays.
        setShown(m_doorsPanel, false);
        showDoorSwitch(kDoorsOpen);
        // Tests for a record that exists and is empty. isEmptyWardrobe would also be true before
        // the server has answered, when it is not known whether there are clothes.
        if (m_yiGuiRes && m_yiGuiRes->items.empty()) showEmptyPrompt(true);
    });
}

void YiGuiView::close() {
    tv::KeyValueStore::getInstance()->setBool(StoreKeys::kYiguiStatus, false);
    // The doors are children of this panel, so it must be visible before they slide back.
    setShown(m_doorsPanel, true);
    if (m_yiGuiRes && m_yiGuiRes->items.empty()) showEmptyPrompt(false);
    // Closing uses the remembered positions, so the doors end in place even when opening was cut
    // short.
    WardrobeCabinet::slideClosed(m_cabinet, m_leftDoorX, m_rightDoorX, [this] {
        showDoorSwitch(kDoorsShut);
        if (m_tipLabel && !m_tipLabel->getString().empty()) onDelayHideTips(0);
    });
}

// Takes five seconds in all: one fading in, three shown, one fading out, then the panel is hidden.
// It starts from opacity 0 so the first frame does not flash, and a call during a running tip
// starts it over.
void YiGuiView::onDelayHideTips(float) {
    if (!m_tipPanel) return;
    m_tipPanel->stopAllActions();
    m_tipPanel->setVisible(true);
    m_tipPanel->setOpacity(0);
    m_tipPanel->runAction(tv::Sequence::create(
        {tv::FadeIn::create(kTipFadeSeconds), tv::DelayTime::create(kTipShownSeconds),
         tv::FadeOut::create(kTipFadeSeconds), tv::Hide::create()}));
}

// Only stores the text. A tip that arrives while the doors are already shut appears after the next
// close().
void YiGuiView::onPkBack(const std::string& tip) {
    if (m_tipLabel) m_tipLabel->setString(tip);
}

// --- garments

void YiGuiView::onImageClick(tv::Widget* cell) {
    if (!cell) return;
    m_curImageUrl = cell->name();
    const int apparelId = cell->tag();
    user()->m_curApparelId = apparelId;
    user()->m_curApparelType = cell->actionTag();
    const bool selected = !hasSelected(apparelId);
    if (selected) {
        selectedTarget(apparelId);
    } else {
        cancelSelect(apparelId);
    }
    if (tv::Node* mark = cell->getChildByName(kCellMark)) mark->setVisible(selected);
    // In single mode a tap that deselects the only garment leaves the selection empty, so no menu
    // opens.
    if (!m_isBatchMode && !m_selection.isEmpty()) showMenu(kGarmentMenu);
}

// Brings the marks of the loaded cells in line with the selection. Call it after clearing the
// selection, which does not touch the cells.
void YiGuiView::freshSelect() {
    for (const auto& cell : m_grid.cells()) {
        if (tv::Node* mark = cell->getChildByName(kCellMark))
            mark->setVisible(hasSelected(cell->tag()));
    }
}

// --- menus and modes

void YiGuiView::showMenu(int kind) {
    hideBottomBar();
    if (kind == kAddMenu) setShown(m_addMenu, true);
    if (kind == kGarmentMenu) setShown(m_garmentMenu, true);
    // The batch bar makes room for the menu, and hideMenu brings it back.
    if (m_isBatchMode) setShown(m_batchBar, false);
}

// Closes the menus and restores the bar of the current mode. It also empties the selection, so
// whatever needs the selected ids must read them before calling this.
void YiGuiView::hideMenu() {
    setShown(m_addMenu, false);
    setShown(m_garmentMenu, false);
    setShown(m_moreMenu, false);
    if (m_isBatchMode) {
        setShown(m_batchBar, true);
        hideBottomBar();
    } else {
        showBottomBar(kWardrobeTab);
    }
    m_selection.clear();
    freshSelect();
}

void YiGuiView::setMode(bool batch) {
    setPicture(rootWidget(), kModeSingleMark, batch ? kModeOff : kModeOn);
    setPicture(rootWidget(), kModeBatchMark, batch ? kModeOn : kModeOff);
    if (auto* single = find<tv::Text>(kModeSingleLabel))
        single->setTextColor(batch ? kModeGrey : kModeColour);
    if (auto* several = find<tv::Text>(kModeBatchLabel))
        several->setTextColor(batch ? kModeColour : kModeGrey);
    setShown(m_batchBar, batch);
    if (batch) {
        hideBottomBar();
    } else {
        showBottomBar(kWardrobeTab);
    }
    // Tapping the mode already active keeps the selection. The old value is compared here, so
    // m_isBatchMode may only be assigned afterwards.
    if (m_isBatchMode != batch) {
        m_selection.clear();
        freshSelect();
    }
    m_isBatchMode = batch;
}

void YiGuiView::initMenu1() {
    m_addMenu = find("Panel_main5");
    onTap(find(m_addMenu, "Button_paizhao"), [this] {
        // The menu is closed first, so it is gone when the user comes back, with or without a
        // photo.
        hideMenu();
        ApiDelegate::getInstance()->paiZhao(
            [this](const std::string& path) { onPaiZhaoSuccess(path); }, this);
    });
    onTap(find(m_addMenu, "Button_shoujixiangce"), [this] {
        hideMenu();
        ApiDelegate::getInstance()->liuCarema(
            [this](const std::string& path) { onPaiZhaoSuccess(path); }, this);
    });
    onTap(find(m_addMenu, "Button_quxiao"), [this] { hideMenu(); });
}

void YiGuiView::initMenu2() {
    m_garmentMenu = find("Panel_main2");
    m_moreMenu = find("Panel_main4");
    // The garment menu stays open under the question, because hiding it would clear the ids that
    // the confirmation sends.
    onTap(find(m_garmentMenu, "Button_shanchu"), [this] { askDelete(); });
    onTap(find(m_garmentMenu, "Button_koutu"), [this] { openCutout(); });
    onTap(find(m_garmentMenu, "Button_bianji"), [this] { openTags(); });
    onTap(find(m_garmentMenu, "Button_fangda"), [this] { openEnlarged(); });
    onTap(find(m_garmentMenu, "Button_quxiao"), [this] { hideMenu(); });
}

void YiGuiView::initQueren() {
    m_batchBar = find("Panel_queren");
    setShown(m_batchBar, false);
    onTap(find(m_batchBar, "Button_koutu"), [this] { askBatchCutout(); });
    onTap(find(m_batchBar, "Button_shanchu"), [this] { askDelete(); });
    // Only deselects; the screen stays in batch mode with its bar shown.
    onTap(find(m_batchBar, "Button_quxiao"), [this] {
        m_selection.clear();
        freshSelect();
    });
}

void YiGuiView::initDelAlert() {
    m_deleteAlert = find("Panel_main3_0");
    setShown(m_deleteAlert, false);
    m_deleteText = find<tv::Text>(m_deleteAlert, "Label_neirong");
    onTap(find(m_deleteAlert, "Label_queding"), [this] {
        // The ids are read on confirmation, not when the question was asked. The cells stay until
        // onDelSuccess.
        net()->delYifu(user()->m_userId, getIds());
        setShown(m_deleteAlert, false);
    });
    onTap(find(m_deleteAlert, "Label_quxiao"), [this] { setShown(m_deleteAlert, false); });
}

// --- deleting, batch cut-out, the garment's other screens

void YiGuiView::askDelete() {
    if (m_selection.isEmpty()) {
        TipsManager::getInstance()->showMessageBox(kNothingSelected, kMessageSeconds);
        return;
    }
    if (m_deleteText) {
        // With 3 garments selected the question reads 确认删除这3件衣饰吗？
        m_deleteText->setString(kDeleteAskStart + std::to_string(m_selection.count()) +
                                kDeleteAskEnd);
    }
    setShown(m_deleteAlert, true);
}

// Empties the selection and grid at once, then requests the wardrobe again. The answer refills the
// current tab and corrects the counts.
void YiGuiView::onDelSuccess() {
    m_selection.clear();
    m_grid.clear();
    hideMenu();
    net()->lookMyYigui(user()->m_userId, 0);
}

void YiGuiView::askBatchCutout() {
    if (m_selection.isEmpty()) {
        TipsManager::getInstance()->showMessageBox(kNothingSelected, kMessageSeconds);
        return;
    }
    // Ids and count come from the same selection, so they agree.
    net()->piliangkoutu(user()->m_userId, 0, getIds(), m_selection.count());
}

void YiGuiView::onPiliangKoutuBack(const std::vector<std::string>& order) {
    // An answer without entries opens nothing; otherwise only the first entry is passed on.
    if (order.empty()) return;
    views()->showView(ViewId::PiLiangEditImgView, tv::Value(order.front()));
}

// Names the local cache file of the last tapped garment's picture, so a garment must have been
// tapped before the cut-out or tag screen is opened.
std::string YiGuiView::cachedPicture() const { return imageCachePath(m_curImageUrl); }

void YiGuiView::openCutout() {
    // Set before the view opens, since the path is passed through DataCenter and not as a value.
    user()->m_photoPath = cachedPicture();
    views()->showView(ViewId::ClipView);
}

void YiGuiView::openTags() {
    views()->showView(ViewId::DaBiaoQianView, tv::Value(cachedPicture()));
}

void YiGuiView::openEnlarged() {
    const std::string url = m_curImageUrl;
    // The enlarged picture is a panel over this screen, so the menu is closed before it appears.
    hideMenu();
    views()->showPanel(ViewId::FangdaYiFuView, tv::Value(url));
}

// --- adding clothes

void YiGuiView::onPaiZhaoSuccess(const std::string& path) {
    // Kept in a member because the upload screen opens a second later, from the timer.
    m_photoPath = path;
    scheduleOnce([this](float elapsed) { onDelayBack(elapsed); }, kPhotoTimer, kPhotoDelay);
}

// Runs once from the photo timer and passes on the path stored at that moment; the elapsed time is
// not used.
void YiGuiView::onDelayBack(float) {
    tv::Log::info("YiGuiView::onDelayBack=====%s", m_photoPath.c_str());
    views()->showView(ViewId::UploadYifuResView, tv::Value(m_photoPath));
}
