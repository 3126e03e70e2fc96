/*
 * Runs the screen where an outfit is put together for one order. Entering it binds the layout,
 * clears the previous requirement and sends two requests, one for the requirement and one for the
 * garments of the first category. Garment answers rebuild the grid, and taps on its cells go
 * through onImageClick to onCellTap, which keeps the chosen ids and picture URLs in step and
 * dresses or undresses the model. The choice outlives a change of category, while the grid and its
 * garment data do not. submit then passes the ids and URLs on to the next view.
 */
#include "orders/DapeiCaoZuoView.h"

#include <algorithm>

#include "app/DataCenter.h"
#include "app/GlobalUtils.h"
#include "app/TabBarCtrl.h"
#include "app/TipsManager.h"
#include "app/ViewManger.h"
#include "orders/OrderDeskGlobals.h"
#include "orders/OrderNineGrid.h"
#include "orders/RequirementLabels.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/RelativeLayoutParameter.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextureCache.h"
#include "protocol/DarenOrderInfoRes.h"
#include "protocol/DinDanHandler.h"
#include "protocol/MyKaiFangYiGuiRes.h"
#include "protocol/NetHttp.h"
#include "wardrobe/MoXingView.h"

namespace {

constexpr tv::Color3B kSelected{175, 100, 204};
constexpr tv::Color3B kGrey{102, 102, 102};
// Same order as kCategories: the tab's index picks the category to request.
constexpr const char* kTabs[] = {"Panel_caidan/Image_shangyi", "Panel_caidan/Image_kuzhuang",
                                 "Panel_caidan/Image_qunlei", "Panel_caidan/Image_xiexue",
                                 "Panel_caidan/Image_danpin"};
constexpr const char* kRequirement = "Panel_1/";
constexpr const char* kRequirementLabels[] = {"Label_name",     "Label_tianqi1",    "Label_jijie1",
                                              "Label_jiudian1", "Label_jiuhui1",    "Label_zhuren1",
                                              "Label_wendu1",   "Label_dingdanhao1"};

}  // namespace

DapeiCaoZuoView::DapeiCaoZuoView(int viewId) : ViewBase(viewId) {}

DapeiCaoZuoView::~DapeiCaoZuoView() = default;

bool DapeiCaoZuoView::hasSelected(int id) const {
    return std::find(m_chosenIds.begin(), m_chosenIds.end(), id) != m_chosenIds.end();
}

std::string DapeiCaoZuoView::getIds(const std::vector<int>& ids) {
    std::string joined;
    for (int id : ids) {
        if (!joined.empty()) joined += ",";
        joined += std::to_string(id);
    }
    return joined;
}

// Finds cells of the category on show only, since the grid holds no others; the tag is the garment
// id that onYiGuiDataBack set.
tv::Widget* DapeiCaoZuoView::cellOf(int garmentId) const {
    if (!m_garmentList) return nullptr;
    for (tv::Node* child : m_garmentList->getChildren())
        if (child->tag() == garmentId) return dynamic_cast<tv::Widget*>(child);
    return nullptr;
}

void DapeiCaoZuoView::onEnter() {
    ViewBase::onEnter();
    // Without a layout nothing is bound, listened for or requested, which is why onExit checks
    // m_model before using it.
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    bindBack("Image_daohang/Button_5");
    // Hidden until showNext runs, either when the requirement arrives or once the model wears
    // something.
    if (tv::Widget* next = bindClick("Image_daohang/Label_xiayibu", 2, [this] { submit(); }))
        next->setVisible(false);
    m_garmentList = find<tv::ScrollView>("ScrollView_yishi");
    // The template has to be taken out before the list is emptied, because it starts as one of the
    // list's children.
    m_garmentTemplate = takeTemplate(m_garmentList, "Panel_1");
    if (m_garmentList) m_garmentList->removeAllChildren();
    m_gridPanel = find("Panel_zhaopian/Panel_jiugongge");
    std::vector<tv::Widget*> tabs;
    for (const char* tab : kTabs)
        if (tv::Widget* widget = find(tab)) tabs.push_back(widget);
    m_tabBar = std::make_unique<TabBarCtrl>();
    m_tabBar->setItems(tabs);
    m_tabBar->setSkins("orders_tab.png", "orders_tab_on.png");
    m_tabBar->setColor("Label_t", kGrey, kSelected);
    m_tabBar->setSelectedIndex(0);
    m_tabBar->updateSkinsShow();
    // Attached after the initial selection, so the first category does not come through
    // onTabChange; the lookYigui call at the end of onEnter asks for it.
    m_tabBar->m_onChange = [this](TabBarCtrl* bar) { onTabChange(bar); };
    // A requirement handed over for another order is not this order's.
    DataCenter::getInstance()->m_darenOrderInfo.reset();
    showRequirement(nullptr);
    initUserRemo();
    // Both listeners are in place before the requests go out, so that no answer can arrive
    // unheard.
    listen(DinDanHandler::kDapeiCaozuoQuery,
           [this](std::unique_ptr<DarenOrderInfoRes> record) { onDataBack(std::move(record)); });
    listen(DinDanHandler::kKaifangYiguiResult,
           [this](const std::vector<std::unique_ptr<MyKaiFangYiGuiRes>>& garments) {
               onYiGuiDataBack(garments);
           });
    NetHttp::getInstance()->acceptDapei(orderId(), DataCenter::getInstance()->m_userId);
    NetHttp::getInstance()->lookYigui(orderId(), kCategories[0]);
}

void DapeiCaoZuoView::onExit() {
    if (m_model) m_model->delEvt();
    stopListening();
    ViewBase::onExit();
}

void DapeiCaoZuoView::initUserRemo() {
    m_model = tv::createAutoreleased<MoXingView>(0);
    m_modelOpr.bindmoxing(m_model.get());
    tv::Widget* holder = find("Panel_zhaopian/Panel_renmo");
    if (tv::Widget* pictures = find("Panel_zhaopian")) pictures->setTouchEnabled(false);
    rootWidget()->setTouchEnabled(false);
    if (holder && m_model->rootWidget()) {
        holder->setTouchEnabled(false);
        const tv::Size box = holder->contentSize();
        const tv::Size body = m_model->rootWidget()->contentSize();
        const float scale = MoXingView::fitScale(box, body);
        m_model->setScale(scale);
        // Centres the scaled body across the holder: a body 400 wide at scale 0.5 in a box 300
        // wide gets x = (300 - 200) / 2 = 50.
        m_model->setPosition(tv::Vec2((box.width - body.width * scale) / 2, 0));
        holder->addChild(m_model.get());
    }
    m_model->setEdit(true);
    // orderuserid is a global set before this view opens. It is used once and zeroed, so a later
    // opening does not load the model of an earlier order's user.
    if (orderuserid > 0) m_model->queryInit(orderuserid);
    orderuserid = 0;
}

// Only the requirement of the order shown is kept (a late answer for an earlier order is
// dropped); it replaces and frees the one kept before.
void DapeiCaoZuoView::onDataBack(std::unique_ptr<DarenOrderInfoRes> record) {
    // An answer that carries no order id is accepted as this order's.
    if (!record || (!record->orderId.empty() && record->orderId != orderId())) return;
    // Shown before the move below, which leaves record null.
    showRequirement(record.get());
    DataCenter::getInstance()->m_darenOrderInfo = std::move(record);
    showNext();
}

void DapeiCaoZuoView::showRequirement(const DarenOrderInfoRes* record) {
    const std::string info = kRequirement;
    if (!record) {
        for (const char* label : kRequirementLabels) setText(info + label, "");
        return;
    }
    RequirementLabels::show(*this, find("Panel_1"), *record);
    // Taken from the view's own value, because an accepted record may have an empty order id.
    setText(info + "Label_dingdanhao1", orderId());
    loadImage(info + "Image_head", record->photo);
}

int DapeiCaoZuoView::shownCategory() const {
    const int index = m_tabBar ? m_tabBar->getSelectedIndex() : 0;
    // The result 0 for an index outside the five tabs matches no category, so just garments of
    // type 0 would then pass the filter in onYiGuiDataBack.
    return index >= 0 && index < 5 ? kCategories[index] : 0;
}

void DapeiCaoZuoView::onTabChange(TabBarCtrl* bar) {
    const int index = bar ? bar->getSelectedIndex() : -1;
    if (index < 0 || index > 4) return;
    // Emptying the grid first releases the cells, so their textures can count as unused in the
    // next call. The grid then stays empty until the answer arrives.
    clearGrid();
    tv::TextureCache::getInstance()->removeUnused();
    NetHttp::getInstance()->lookYigui(orderId(), kCategories[index]);
}

void DapeiCaoZuoView::removeAllLoadingImages() {
    for (tv::ImageView* picture : m_loadingImages) removeLoadImage(picture);
    m_loadingImages.clear();
}

void DapeiCaoZuoView::clearGrid() {
    // Must come before the children are removed: m_loadingImages holds plain pointers to pictures
    // inside those cells.
    removeAllLoadingImages();
    if (m_garmentList) m_garmentList->removeAllChildren();
    m_garmentInfo.clear();
}

// The grid shows the answer's garments of the category shown; an answer that a quicker change
// of category overtook adds nothing.
void DapeiCaoZuoView::onYiGuiDataBack(
    const std::vector<std::unique_ptr<MyKaiFangYiGuiRes>>& garments) {
    // Also covers resizeGrid, which uses m_garmentList without a check.
    if (!m_garmentList || !m_garmentTemplate) return;
    clearGrid();
    const int category = shownCategory();
    int i = 0;
    for (const auto& garment : garments) {
        // Type 0 is shown under whichever category is open.
        if (garment->type != 0 && garment->type != category) continue;
        tv::Widget* cell = m_garmentTemplate->clone();
        cell->setVisible(true);
        cell->setTag(garment->apparelId);
        cell->setName(garment->imageUrl);
        // Kept for onCellTap, which gets just the id from the cell's tag.
        m_garmentInfo[garment->apparelId] = {garment->dispose, garment->type, garment->imageUrl};
        if (tv::ImageView* picture = loadImage(cell, "Image_yifu", garment->imageUrl))
            m_loadingImages.push_back(picture);
        if (tv::Widget* mark = find(cell, "Image_xiu")) mark->setVisible(garment->dispose != 0);
        cell->setAdaptSizeToContent(false);
        cell->setContentSize(tv::Size(kCellWidth, kCellHeight));
        tv::RelativeLayoutParameter place(tv::RelativeAlign::ParentTopLeft);
        // i counts placed cells, not garments received, so skipped ones leave no gaps. The fifth
        // cell (i = 4) is in column 1, row 1: left 170 + 10 = 180, top 214 + 10 = 224.
        place.setMargin(tv::Margin(static_cast<float>(i % 3) * kCellPitchX + 10,
                                   static_cast<float>(i / 3) * kCellPitchY + 10, 0, 0));
        cell->setLayoutParameter(place);
        cell->setTouchEnabled(true);
        cell->addTouchEventListener(
            [this](tv::Widget* sender, tv::TouchEventType type) { onImageClick(sender, type); });
        m_garmentList->addChild(cell);
        ++i;
    }
    resizeGrid();
}

void DapeiCaoZuoView::resizeGrid() {
    const int n = static_cast<int>(m_garmentInfo.size());
    // Rounds up to whole rows: 7 garments give 2 + 1 = 3 rows and a height of 642, exactly where
    // the third row ends (2 * 214 + 10 + 204). The container never gets smaller than the visible
    // list.
    const int rows = n / 3 + (n % 3 != 0 ? 1 : 0);
    const tv::Size view = m_garmentList->contentSize();
    const float height = static_cast<float>(rows) * kCellPitchY;
    m_garmentList->setInnerContainerSize(height > view.height ? tv::Size(view.width, height)
                                                              : view);
}

void DapeiCaoZuoView::onImageClick(tv::Widget* cell, tv::TouchEventType type) {
    if (type == tv::TouchEventType::Began) {
        m_pressTime = Sys_GetTime();
        return;
    }
    if (type != tv::TouchEventType::Ended) return;
    const std::optional<uint32_t> pressed = m_pressTime;
    m_pressTime.reset();
    // A release with no recorded press is ignored; the time is cleared at each release, so one
    // press leads to one action at most.
    if (!pressed) return;
    const int id = cell->tag();
    // Exactly kLongPressMs still counts as a tap.
    if (Sys_TimeDiff(Sys_GetTime(), *pressed) > kLongPressMs) {
        ViewManger::getInstance()->showPanel(ViewId::YifuInfoView, tv::Value(id));
        return;
    }
    onCellTap(id);
}

// Toggles the garment. One that the model cannot wear (dispose 0) is still chosen and appears in
// the nine-grid, but the model is left alone.
void DapeiCaoZuoView::onCellTap(int id) {
    const auto info = m_garmentInfo.find(id);
    const bool wearable = info != m_garmentInfo.end() && info->second.dispose != 0;
    if (hasSelected(id)) {
        cancelSelect(id);
        if (wearable) m_modelOpr.Takeoff(id, info->second.type);
        return;
    }
    if (info == m_garmentInfo.end()) return;
    selectedTarget(id, info->second.imageUrl);
    if (!wearable) return;
    m_modelOpr.Takeon(id, info->second.type, info->second.imageUrl);
    if (m_modelOpr.wornCount() > 0) showNext();
}

void DapeiCaoZuoView::selectedTarget(int id, const std::string& url) {
    if (hasSelected(id)) return;
    m_chosenIds.push_back(id);
    m_chosenUrls.push_back(url);
    update9Images();
}

void DapeiCaoZuoView::cancelSelect(int id) {
    const auto found = std::find(m_chosenIds.begin(), m_chosenIds.end(), id);
    if (found == m_chosenIds.end()) return;
    // The two lists are parallel, so the URL at the same offset goes too: cancelling 9 in {7, 9,
    // 12} erases entry 1 of both. The URL goes first because erasing the id invalidates found.
    m_chosenUrls.erase(m_chosenUrls.begin() + (found - m_chosenIds.begin()));
    m_chosenIds.erase(found);
    update9Images();
}

void DapeiCaoZuoView::update9Images() {
    OrderNineGrid::show(m_gridPanel, m_chosenUrls, this, Sudoku::kNineGrid);
}

void DapeiCaoZuoView::showNext() {
    if (tv::Widget* next = find("Image_daohang/Label_xiayibu")) next->setVisible(true);
}

void DapeiCaoZuoView::submit() {
    // The next button can be visible with nothing chosen, since the arrival of the requirement
    // also reveals it.
    if (m_chosenIds.empty()) {
        TipsManager::getInstance()->showMessageBox(kNothingChosenText, 1.0f);
        return;
    }
    // The URLs travel through DataCenter, while the ids go in the view's value, for example "12,7"
    // after the order id.
    DataCenter::getInstance()->m_dapeiImages = m_chosenUrls;
    ViewManger::getInstance()->showView(ViewId::DapeiCaoZuoDescView,
                                        tv::ValueVector{value(), tv::Value(getIds(m_chosenIds))});
}
