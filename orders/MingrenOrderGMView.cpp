/*
 * Drives four order lists on one screen, one for each tab. Choosing a tab resets the desk and asks
 * the server for page 0; the reply comes through a listener, and the handler of that tab drops it
 * if another tab is selected by then. The certification buttons send a pass or open the reject
 * panel, and the success events reload a tab from its first page. The selected tab is the state
 * that the page size, the requests, the handlers and the back key all read, while starOrderPage
 * keeps it for the next onEnter.
 */
#include "orders/MingrenOrderGMView.h"

#include "app/DataCenter.h"
#include "app/GlobalUtils.h"
#include "app/TabBarCtrl.h"
#include "app/TipsManager.h"
#include "orders/OrderDeskGlobals.h"
#include "orders/OrderNineGrid.h"
#include "orders/QuickReplyPhrases.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "protocol/CompleteOrderRes.h"
#include "protocol/DinDanHandler.h"
#include "protocol/NetHttp.h"
#include "protocol/OrderGMTabRes.h"
#include "protocol/WaitingDaPeiRes.h"
#include "protocol/WaitingOrderRes.h"
#include "protocol/WaitingValidateRes.h"

namespace {

constexpr tv::Color3B kSelected{175, 100, 204};
constexpr tv::Color3B kGrey{166, 166, 166};
// kTabs, kZeroTexts and kEndings are all indexed by tab, so an entry added or moved in one needs
// the same change in the others and in kTabCount.
constexpr const char* kTabs[] = {"Panel_caidan/Label_1", "Panel_caidan/Label_2",
                                 "Panel_caidan/Label_3", "Panel_caidan/Label_4"};
constexpr const char* kZeroTexts[] = {"你有0条待回复订单", "你有0条待穿搭订单", "你有0条待认证订单",
                                      "你有0条已完成订单"};
constexpr const char* kEndings[] = {"条待回复订单", "条待穿搭订单", "条待认证订单", "条已完成订单"};
constexpr int kCertifyRight = 9;
constexpr short kCelebrityGiftWords = 4;

}  // namespace

MingrenOrderGMView::MingrenOrderGMView(int viewId) : OrderDeskView(viewId) {}

MingrenOrderGMView::~MingrenOrderGMView() = default;

void MingrenOrderGMView::onEnter() {
    ViewBase::onEnter();
    // Without the layout nothing is bound, no listener is registered and the bottom bar is not
    // shown.
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    if (tv::Widget* back = bindClick(kBackButton, kBackTag, [this] { onBackKey(); }))
        back->setVisible(false);
    bindTabs({std::begin(kTabs), std::end(kTabs)}, -1);
    // A handler tests its template before use, so a template that could not be taken leaves its
    // tab without rows.
    m_replyTemplate = takeTemplate("ScrollView_center/Panel_daihuifu/Panel_1");
    m_dressTemplate = takeTemplate("ScrollView_center/Panel_dachuanda/Panel_1");
    m_doneTemplate = takeTemplate("ScrollView_center/Panel_yiwancheng/Panel_1");
    m_certificationTemplate = takeTemplate("ScrollView_center/Panel_dairenzheng");
    bindList();
    bindRejectPanel(kReasonPlaceholder);
    listen(DinDanHandler::kOrderGMTab1Data,
           [this](const OrderGMTabRes<WaitingOrderRes>& tab) { onTabDataBack1(tab); });
    listen(DinDanHandler::kOrderGMTab2Data,
           [this](const OrderGMTabRes<WaitingDaPeiRes>& tab) { onTabDataBack2(tab); });
    listen(DinDanHandler::kOrderGMTab4Data,
           [this](const OrderGMTabRes<WaitingValidateRes>& tab) { onTabDataBack4(tab); });
    listen(DinDanHandler::kOrderGMTab3Data,
           [this](const OrderGMTabRes<CompleteOrderRes>& tab) { onTabDataBack3(tab); });
    listen(DinDanHandler::kAcceptOrderSuccess, [this] { onAccpetBack(); });
    // The null bar marks a reload from code: the tab stays as it is and is queried again from page
    // 0.
    listen(DinDanHandler::kJujueOrderSuccess, [this] { onTabChange(nullptr); });
    listen(DinDanHandler::kRenzhenOrderSuccess, [this] { onRenZhenBack(); });
    updateTabShow();
    // This call sends the first request, so the listeners have to be registered before it.
    onSlectItem(starOrderPage);
    showBottomBar(kOrdersTab);
}

void MingrenOrderGMView::onExit() {
    // The listeners capture this and must be gone before the view is.
    stopListening();
    hideBottomBar();
    ViewBase::onExit();
}

void MingrenOrderGMView::onSlectItem(short index) {
    // An index outside 0 to 3 falls back to the first tab, so -1 and 4 both open tab 0.
    const int tab = index >= 0 && index < kTabCount ? index : 0;
    tabBar()->setSelectedIndex(tab);
    onTabChange(tabBar());
}

int MingrenOrderGMView::pageSize() const {
    // Must agree with the sizes that request() sends: 2 on the certification tab and 4 on the
    // others.
    return selectedTab() == kCertificationTab ? kCertificationPageSize : kPageSize;
}

short MingrenOrderGMView::rejectPhrases(RejectMode mode) const {
    // Any mode other than a failed certification gets the phrases for refusing an order.
    return mode == kFailCertification ? QuickReplyPhrases::kCertificationFail
                                      : QuickReplyPhrases::kCelebrityReject;
}

// The bottom bar would cover the panel's card.
void MingrenOrderGMView::onRejectPanelShown(bool shown) {
    if (shown)
        hideBottomBar();
    else
        showBottomBar(kOrdersTab);
}

void MingrenOrderGMView::updateTabShow() {
    if (tv::Widget* line = findOptional(rootWidget(), "Panel_caidan/Image_15"))
        line->setVisible(false);
    // If the selected index lies outside 0 to 3, no label matches and all of them turn grey.
    for (int i = 0; i < kTabCount; ++i) {
        if (auto* label = findOptional<tv::Text>(rootWidget(), kTabs[i]))
            label->setTextColor(i == selectedTab() ? kSelected : kGrey);
    }
}

// A tab picked on the bar other than the first closes an open reject panel.
void MingrenOrderGMView::onTabChange(TabBarCtrl* bar) {
    // Reloads from code pass a null bar, and those leave the panel as it is.
    if (bar && selectedTab() != 0) closeReject();
    updateTabShow();
    const int tab = selectedTab();
    // Checked before the index reaches kZeroTexts and before it is remembered, so this method
    // stores only 0 to 3 in starOrderPage.
    if (tab < 0 || tab >= kTabCount) return;
    desk().reset(kZeroTexts[tab]);
    starOrderPage = static_cast<short>(tab);
    request(0);
}

void MingrenOrderGMView::request(int pageNo) {
    NetHttp* net = NetHttp::getInstance();
    // The protocol numbers do not follow the tab positions: index 2 asks for tab 4 and index 3
    // asks for tab 3. The listeners in onEnter are crossed in the same way, so both places must
    // change together. An index outside 0 to 3 sends nothing.
    switch (selectedTab()) {
        case 0:
            net->queryDinDanTab1(pageNo, kPageSize);
            break;
        case 1:
            net->queryDinDanTab2(pageNo, kPageSize);
            break;
        case kCertificationTab:
            net->queryDinDanTab4(pageNo, kCertificationPageSize);
            break;
        case 3:
            net->queryDinDanTab3(pageNo, kPageSize);
            break;
        default:
            break;
    }
}

void MingrenOrderGMView::onTabDataBack1(const OrderGMTabRes<WaitingOrderRes>& tab) {
    // A reply can land after the user has moved to another tab. Without this test its rows would
    // go into the list of that other tab.
    if (selectedTab() != 0 || !m_replyTemplate) return;
    addReplyRows(tab, *m_replyTemplate, kEndings[0]);
}

void MingrenOrderGMView::onTabDataBack2(const OrderGMTabRes<WaitingDaPeiRes>& tab) {
    if (selectedTab() != 1 || !m_dressTemplate) return;
    addDressRows(tab, *m_dressTemplate, kEndings[1], kCelebrityGiftWords);
}

void MingrenOrderGMView::onTabDataBack4(const OrderGMTabRes<WaitingValidateRes>& tab) {
    if (selectedTab() != kCertificationTab || !m_certificationTemplate) return;
    // The count sent with the page is shown, not the number of rows in it, because a page holds
    // only a part of the orders.
    desk().setCount(tab.count, kEndings[kCertificationTab]);
    for (const auto& order : tab.rows) {
        tv::Widget* row =
            desk().addRow(*m_certificationTemplate, order->orderId, kCertificationPitch);
        // When addRow gives no row the order is passed over, and the rest of the page is still
        // added.
        if (!row) continue;
        // The row itself takes no touch; the three buttons below carry its actions.
        row->setTouchEnabled(false);
        desk().watchPicture(loadImage(row, "Image_head", order->photo));
        if (findOptional(row, "Label_name")) setText(row, "Label_name", order->name);
        desk().watchPicture(
            loadImage(row, "Panel_zhaopian/Image_zhenrenxiu", order->collocationImageUrl));
        OrderNineGrid::show(find(row, "Panel_zhaopian/Panel_jiugongge"), order->gridImages, this,
                            Sudoku::kNineGrid);
        // The button actions run long after this reply is gone, so each captures its own copy of
        // the id.
        const std::string orderId = order->orderId;
        onTap(find(row, "Button_28_0_3"), [orderId] { openDetail(3, orderId); });
        onTap(find(row, "Button_28_0_2"), [this, orderId] { pass(orderId); });
        onTap(find(row, "Button_28_0_1"), [this, orderId] { fail(orderId); });
    }
    desk().finish(kCertificationPitch);
}

void MingrenOrderGMView::onTabDataBack3(const OrderGMTabRes<CompleteOrderRes>& tab) {
    if (selectedTab() != 3 || !m_doneTemplate) return;
    addDoneRows(
        tab, *m_doneTemplate, kEndings[3], 4,
        [this](tv::Widget* row, const CompleteOrderRes&) { setText(row, "Label_zhuangtai", ""); });
}

void MingrenOrderGMView::onAccpetBack() {
    acceptAnswered();
    // An accepted order next waits for its outfit, so the desk moves on to that tab. The index is
    // set first because onTabChange reads the selected tab and not its argument.
    tabBar()->setSelectedIndex(1);
    onTabChange(nullptr);
}

void MingrenOrderGMView::onRenZhenBack() {
    // Frees the gate that pass() took, so that another photo can be certified.
    m_certifying.reopen();
    onTabChange(nullptr);
}

// Shows the message itself when the right is missing, so callers just return.
bool MingrenOrderGMView::mayCertify() const {
    if (DataCenter::getInstance()->hasAuthority(kCertifyRight)) return true;
    TipsManager::getInstance()->showMessageBox(kNoDressRightText, 1.0f);
    return false;
}

void MingrenOrderGMView::pass(const std::string& orderId) {
    // The right is tested before the gate. In the other order a user without the right would take
    // the gate with no request sent, and no success event would come to reopen it.
    if (!mayCertify() || !m_certifying.tryPass()) return;
    NetHttp::getInstance()->renzhenOrderYes(orderId);
}

// Sends nothing yet: it opens the reject panel in the mode that makes rejectPhrases() offer the
// certification reasons.
void MingrenOrderGMView::fail(const std::string& orderId) {
    if (!mayCertify()) return;
    openReject(orderId, kFailCertification);
}

void MingrenOrderGMView::onBackKey() {
    // Each press undoes one step. On tab 3 with the panel open, the first press closes the panel,
    // the next three lead through tabs 2 and 1 to tab 0, and only the presses after that reach
    // m_quit.
    if (rejectPanel() && rejectPanel()->isVisible()) {
        closeReject();
        return;
    }
    const int tab = selectedTab();
    if (tab > 0) {
        tabBar()->setSelectedIndex(tab - 1);
        onTabChange(nullptr);
        return;
    }
    m_quit.press();
}
