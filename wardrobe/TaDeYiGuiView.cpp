/*
 * Asks for permission to view an owner's wardrobe and, once it is granted, requests the garments
 * and shows them in a paged grid. The permission answer triggers the wardrobe request, whose
 * result replaces the held wardrobe and refreshes counts, grid and cabinet pictures. The selected
 * tab sets the filter on that wardrobe, and the grid then takes pages from it. The notice covers
 * the waiting and refused states.
 */
#include "wardrobe/TaDeYiGuiView.h"

#include <utility>

#include "app/GlobalUtils.h"
#include "app/ViewManger.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "protocol/CommonHandler.h"
#include "protocol/NetHttp.h"
#include "protocol/YiGuiImg.h"
#include "protocol/YiGuiRes.h"
#include "protocol/YiguiHandler.h"
#include "wardrobe/WardrobeCategories.h"

TaDeYiGuiView::TaDeYiGuiView(int viewId) : ViewBase(viewId) {}

// Defined here, where YiGuiRes is a complete type, as the unique_ptr member needs for deleting it.
TaDeYiGuiView::~TaDeYiGuiView() = default;

int TaDeYiGuiView::ownerId() const { return value().asInt(); }

void TaDeYiGuiView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    m_doorsPanel = bindClick("Panel_yigui", kTagDoors, [this] { open(); });
    if (m_doorsPanel) m_doorsPanel->setVisible(true);
    m_cabinet.leftDoor = find<tv::ImageView>("Panel_yigui/Image_left");
    m_cabinet.rightDoor = find<tv::ImageView>("Panel_yigui/Image_rigth");
    m_cabinet.body = find<tv::ImageView>("Image_guizi");
    m_cabinet.top = find<tv::ImageView>("Image_shang");
    m_cabinet.bottom = find<tv::ImageView>("Image_xia");
    bindClick("Panel_daohang/Btn_back", kTagBack, [this] { onBackKey(); });
    bindTabs();
    m_grid.bind(find<tv::ScrollView>("ScrollView_center"), this, [this] {
        // The grid may ask for another page before any wardrobe has arrived, so the pointer is
        // tested on each call.
        if (m_yiGuiRes) addYifu(m_yiGuiRes->getNextPage());
    });
    if (tv::ScrollView* grid = m_grid.scrollView()) grid->removeAllChildren();
    m_notice = find("Panel_quanxian");
    m_noticeText = find<tv::Text>("Panel_quanxian/Image_25/Label_26");
    showNotice(kAskingText);
    // Resets the counts to 0 and drops any wardrobe still held. It has to follow bindTabs(), since
    // the count labels are found through the tab bar's items.
    onDataBack(nullptr);
    onTap(find("Panel_daohang/Button_tubiao"),
          [] { ViewManger::getInstance()->showPanel(ViewId::YiGuiLevelView); });
    listen(CommonHandler::kPraviceBack, [this](const int& allowed) { onPrivateBack(allowed); });
    // Only this owner's wardrobe: one asked for by an earlier screen may still arrive.
    listen(YiguiHandler::kLookMyYiguiResult, [this](std::unique_ptr<YiGuiRes> wardrobe) {
        if (wardrobe->ownerId == ownerId()) onDataBack(std::move(wardrobe));
    });
    // Comes after both listeners, so that neither this answer nor the wardrobe it leads to can be
    // missed.
    NetHttp::getInstance()->queryHisPravice(ownerId(), kWardrobePart);
}

void TaDeYiGuiView::onExit() {
    stopListening();
    ViewBase::onExit();
}

void TaDeYiGuiView::bindTabs() {
    std::vector<tv::Widget*> tabs;
    for (const char* name : WardrobeCategories::kTabButtons) tabs.push_back(find<tv::Button>(name));
    m_tabBar.setItems(tabs);
    m_tabBar.setSelectedIndex(0);
    // Set after the first tab is selected, so on first entry that selection does not run
    // onTabChange(); onDataBack() calls it once there is data.
    m_tabBar.m_onChange = [this](TabBarCtrl* bar) { onTabChange(bar); };
}

void TaDeYiGuiView::showNotice(const char* text) {
    if (m_notice) m_notice->setVisible(true);
    if (m_noticeText) m_noticeText->setString(text);
}

void TaDeYiGuiView::onPrivateBack(int allowed) {
    // A refusal ends here: the notice stays up and no wardrobe is requested.
    if (!allowed) {
        showNotice(kRefusedText);
        return;
    }
    NetHttp::getInstance()->lookMyYigui(ownerId(), 0);
    if (m_notice) m_notice->setVisible(false);
}

// Each answer replaces the wardrobe shown; without one there is none to page through.
void TaDeYiGuiView::onDataBack(std::unique_ptr<YiGuiRes> wardrobe) {
    m_yiGuiRes = std::move(wardrobe);
    showCounts();
    if (!m_yiGuiRes) return;
    // Fills the grid for the tab chosen by now, which may have changed while the request was under
    // way.
    onTabChange(&m_tabBar);
    if (m_notice) m_notice->setVisible(false);
    setMen(WardrobeCabinet::picturesOf(*m_yiGuiRes));
}

void TaDeYiGuiView::showCounts() {
    int counts[YiGuiRes::kCountSlots] = {};
    if (m_yiGuiRes) m_yiGuiRes->getCount(counts);
    const auto& tabs = m_tabBar.getItems();
    // Stops at the shorter of the two lists, so extra tabs or extra count slots are left alone.
    for (size_t i = 0; i < tabs.size() && i < std::size(counts); ++i) {
        setText(tabs[i].get(), WardrobeCategories::kCountLabel, std::to_string(counts[i]));
    }
}

void TaDeYiGuiView::onTabChange(TabBarCtrl* bar) {
    // A missing bar gives -1, which is meant to fail the tab test like any index outside the
    // categories, before it can reach the filter table.
    const int tab = bar ? bar->getSelectedIndex() : -1;
    if (!WardrobeCategories::isTab(tab)) return;
    // Emptied even when no wardrobe is held, so cells of an earlier one do not linger.
    m_grid.clear();
    if (!m_yiGuiRes) return;
    // The filter has to be set before the page is read, because the garments shown come from the
    // current type.
    m_yiGuiRes->setCurrType(WardrobeCategories::kFilters[static_cast<size_t>(tab)]);
    addYifu(m_yiGuiRes->getCurrPage());
}

// Cells only show their garment: no touch, tag or mark.
void TaDeYiGuiView::addYifu(const std::vector<YiGuiImg*>& garments) {
    m_grid.add(garments, [](const YiGuiImg&) { return tv::ImageView::create(); });
}

void TaDeYiGuiView::removeAllLoadingImages() { m_grid.removeAllLoadingImages(); }

void TaDeYiGuiView::setMen(const WardrobeCabinet::Pictures& pictures) {
    WardrobeCabinet::setMen(*this, m_cabinet, pictures);
}

// The doors open once and stay open on this screen.
void TaDeYiGuiView::open() {
    WardrobeCabinet::slideOpen(m_cabinet, [this] {
        // The doors are children of this panel, which also takes the opening tap, so hiding it
        // removes both together.
        if (m_doorsPanel) m_doorsPanel->setVisible(false);
    });
}
