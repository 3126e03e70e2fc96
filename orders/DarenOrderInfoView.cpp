/*
 * Opens as an empty page, requests the order and fills itself when the answer arrives. The record
 * supplies the content, but the state passed at opening decides what is shown: up to 2 the open
 * wardrobe with a button, above that the finished outfit without one. The timeline, wardrobe and
 * outfit methods read m_orderInfo, so the record has to be stored before they run. Accepting and
 * dressing each check their own authority first and then leave the page.
 */
#include "orders/DarenOrderInfoView.h"

#include <cmath>

#include "app/AppConfig.h"
#include "app/DataCenter.h"
#include "app/GlobalUtils.h"
#include "app/TipsManager.h"
#include "app/ViewManger.h"
#include "orders/OrderNineGrid.h"
#include "orders/RequirementLabels.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/RelativeLayoutParameter.h"
#include "platform/ui/ScrollView.h"
#include "protocol/DarenOrderInfoRes.h"
#include "protocol/DinDanHandler.h"
#include "protocol/NetHttp.h"
#include "protocol/YiGuiImg.h"

namespace {

// Both prefixes end in a slash, so a widget name can be appended directly.
constexpr const char* kInfo = "Panel_1_0/";
constexpr const char* kButtons = "Panel_70/ScrollView_liucheng/Panel_anniu/";
// The labels showEmpty clears, so that no layout text shows as order data before the answer.
constexpr const char* kLabels[] = {
    "Label_name",    "Label_dingdanhao1", "Label_jijie1", "Label_jiudian1", "Label_jiuhui1",
    "Label_zhuren1", "Label_tianqi1",     "Label_wendu1", "Label_pingyu1",  "Label_pingyu1_0"};

}  // namespace

DarenOrderInfoView::DarenOrderInfoView(int viewId) : ViewBase(viewId) {}

// Placed here because deleting m_orderInfo needs the full DarenOrderInfoRes.
DarenOrderInfoView::~DarenOrderInfoView() = default;

// A missing state gives 0, which showRecord treats like 1: one timeline step and the accept
// button.
int DarenOrderInfoView::state() const { return valueList().empty() ? 0 : valueList()[0].asInt(); }

std::string DarenOrderInfoView::orderId() const {
    return valueList().size() < 2 ? std::string() : valueList()[1].asString();
}

void DarenOrderInfoView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    bindBack();
    m_timelineScroll = find<tv::ScrollView>("Panel_70/ScrollView_liucheng");
    m_wardrobeScroll = find<tv::ScrollView>("Panel_70/ScrollView_fushi");
    bindClick(std::string(kButtons) + "Button_jieshou", 2, [this] { accept(); });
    bindClick(std::string(kButtons) + "Button_chuanda", 3, [this] { dress(); });
    if (tv::Widget* reject = bindClick(std::string(kButtons) + "Button_jujue", 4, [] {}))
        reject->setVisible(false);
    showEmpty();
    // Subscribed before the request goes out, so the answer cannot arrive unheard.
    listen(DinDanHandler::kDarenOrderInfoData,
           [this](std::unique_ptr<DarenOrderInfoRes> record) { onInfoBack(std::move(record)); });
    NetHttp::getInstance()->queryOrderDetail(orderId());
}

void DarenOrderInfoView::onExit() {
    stopListening();
    ViewBase::onExit();
}

void DarenOrderInfoView::showEmpty() {
    for (const char* label : kLabels) setText(std::string(kInfo) + label, "");
    setText("Panel_70/Label_83", "");
    if (tv::Widget* head = find(std::string(kInfo) + "Image_head")) head->setVisible(false);
    if (m_timelineScroll) m_timelineScroll->setVisible(false);
    if (m_wardrobeScroll) m_wardrobeScroll->setVisible(false);
}

void DarenOrderInfoView::onInfoBack(std::unique_ptr<DarenOrderInfoRes> record) {
    // An empty answer changes nothing: the page stays blank, or keeps the record it already shows.
    if (!record) return;
    // Stored before showRecord, because the methods it calls read the member and not the
    // parameter.
    m_orderInfo = std::move(record);
    showRecord(*m_orderInfo);
}

void DarenOrderInfoView::showRecord(const DarenOrderInfoRes& record) {
    if (m_timelineScroll) m_timelineScroll->setVisible(true);
    if (m_wardrobeScroll) m_wardrobeScroll->setVisible(true);
    const std::string info = kInfo;
    if (tv::Widget* head = find(info + "Image_head")) head->setVisible(true);
    loadImage(info + "Image_head", record.photo);
    RequirementLabels::show(*this, find("Panel_1_0"), record);
    setText(info + "Label_dingdanhao1", record.orderId);
    setText(info + "Label_pingyu1", record.demand);
    setText(info + "Label_pingyu1_0", record.message);
    // Counts record.garments, while the grid draws what getCurrPage returns; the two numbers need
    // not agree.
    setText("Panel_70/Label_83", "TA的开放衣柜共" + std::to_string(record.garments.size()) + "件");
    const int shownState = state();
    tv::Widget* count = find("Panel_70/Label_83");
    // State 0 or 1 gives one timeline step and the accept button, state 2 gives two steps and the
    // dress button. State 3 falls through to the outfit with three steps, 4 and above with four.
    if (shownState <= 2) {
        if (count) count->setVisible(true);
        initYiGuiScroll();
        initTime(shownState <= 1 ? 1 : 2);
        showButtons(shownState <= 1, shownState == 2);
        return;
    }
    // The caption counts wardrobe garments, so it has no place beside the finished outfit.
    if (count) count->setVisible(false);
    showOutfit(shownState >= 4 ? 4 : 3);
}

void DarenOrderInfoView::showButtons(bool accept, bool dress) {
    const std::string buttons = kButtons;
    if (tv::Widget* button = find(buttons + "Button_jieshou")) button->setVisible(accept);
    if (tv::Widget* button = find(buttons + "Button_chuanda")) button->setVisible(dress);
    if (tv::Widget* button = find(buttons + "Button_jujue")) button->setVisible(false);
}

// Dereferences m_orderInfo without a check, so call it only once a record is stored. The outfit
// and the wardrobe panel share one scroll view, which is why showing one hides the other.
void DarenOrderInfoView::showOutfit(int steps) {
    initTime(steps);
    tv::Widget* outfit = find("Panel_70/ScrollView_fushi/Panel_zhaopian");
    if (outfit) outfit->setVisible(true);
    if (tv::Widget* open = find("Panel_70/ScrollView_fushi/Panel_center")) open->setVisible(false);
    OrderNineGrid::show(find("Panel_70/ScrollView_fushi/Panel_zhaopian/Panel_jiugongge"),
                        m_orderInfo->gridImages, this, Sudoku::kNineGrid);
    loadImage("Panel_70/ScrollView_fushi/Panel_zhaopian/Image_zhenrenxiu",
              m_orderInfo->outfitImageUrl);
    showButtons(false, false);
}

void DarenOrderInfoView::initYiGuiScroll() {
    if (tv::Widget* outfit = find("Panel_70/ScrollView_fushi/Panel_zhaopian"))
        outfit->setVisible(false);
    tv::Widget* open = find("Panel_70/ScrollView_fushi/Panel_center");
    if (!open) return;
    open->setVisible(true);
    // Has to be taken before the panel is emptied, since Image_1 is one of its children. It is
    // kept for later answers, because after the first fill the layout's own cell is gone.
    if (!m_cellTemplate) m_cellTemplate = takeTemplate(open, "Image_1");
    open->removeAllChildren();
    if (!m_cellTemplate || !m_orderInfo) return;
    const std::vector<YiGuiImg*> garments = m_orderInfo->getCurrPage();
    for (size_t i = 0; i < garments.size(); ++i) {
        auto* cell = dynamic_cast<tv::ImageView*>(m_cellTemplate->clone());
        if (!cell) break;
        tv::RelativeLayoutParameter place(tv::RelativeAlign::ParentTopLeft);
        // Three cells to a row: garment i = 4 lands in column 1, row 1, at x = 170 and y = 214.
        // The row needs the integer division i / 3.
        place.setMargin(tv::Margin(static_cast<float>(i % 3) * kCellPitchX,
                                   static_cast<float>(i / 3) * kCellPitchY, 0, 0));
        cell->setLayoutParameter(place);
        ViewBase::loadImage(cell, garments[i]->imageUrl);
        open->addChild(cell);
    }
    if (!m_wardrobeScroll) return;
    // Divides as float so that a part-filled row counts: 7 garments give 2.33, rounded up to 3
    // rows and a height of 642. An integer division would lose the last row.
    const float height = std::ceil(static_cast<float>(garments.size()) / 3) * kCellPitchY;
    const tv::Size view = m_wardrobeScroll->contentSize();
    // The inner size never drops below the visible size, so a short wardrobe still fills the view.
    m_wardrobeScroll->setInnerContainerSize(height > view.height ? tv::Size(view.width, height)
                                                                 : view);
}

void DarenOrderInfoView::initTime(int steps) {
    if (!m_orderInfo) return;
    const DarenOrderInfoRes& record = *m_orderInfo;
    // Dates and times must stay in the order of the numbered panels: created, accepted, dressed,
    // finished.
    const std::string* dates[] = {&record.createdDate, &record.acceptedDate, &record.dressedDate,
                                  &record.finishedDate};
    const std::string* times[] = {&record.createdTime, &record.acceptedTime, &record.dressedTime,
                                  &record.finishedTime};
    for (int i = 1; i <= 4; ++i) {
        const std::string step = "Panel_70/ScrollView_liucheng/Panel_genzhong" + std::to_string(i);
        tv::Widget* panel = find(step);
        if (!panel) continue;
        // With steps = 2, panels 1 and 2 show and 3 and 4 are hidden; the hidden ones get their
        // texts all the same.
        panel->setVisible(i <= steps);
        setText(panel, "Label_time", *times[i - 1]);
        setText(panel, "Label_riqi", *dates[i - 1]);
        // Only the caption of the last step depends on the edition.
        if (i == 4) setText(panel, "Label_neirong", isMingrenEdition() ? "认证时间" : "评论时间");
    }
}

// Accepting goes back at once; the desk switches to its outfit tab when the answer arrives.
void DarenOrderInfoView::accept() {
    // Checked before the gate, so a refused tap does not use up the pass.
    if (!DataCenter::getInstance()->hasAuthority(2)) {
        TipsManager::getInstance()->showMessageBox("无操作权限", 1.0f);
        return;
    }
    // Drops a second tap, so the order is not accepted twice.
    if (!m_accepting.tryPass()) return;
    NetHttp::getInstance()->acceptOrder(orderId());
    onBackKey();
}

void DarenOrderInfoView::dress() {
    // Dressing needs authority 8, not the 2 that accepting asks for; a user may have one without
    // the other.
    if (!DataCenter::getInstance()->hasAuthority(8)) {
        TipsManager::getInstance()->showMessageBox("无此操作权限", 1.0f);
        return;
    }
    ViewManger* views = ViewManger::getInstance();
    views->showView(ViewId::DapeiCaoZuoView, tv::Value(orderId()));
    // Removed from the history so that going back from the outfit page does not return here, where
    // the state given at opening would still apply.
    views->removeFromHistory(viewId());
}
