/*
 * Runs the stylist's three order tabs. Entering builds the layout, takes the row templates,
 * subscribes to the answers and loads the first tab; a tab change clears the list and requests
 * page 0. Answers come back as events, and each handler passes its rows to the base class only
 * while its own tab is still selected. The tab index 0 to 2 ties everything together: label names,
 * texts, the query sent and the handler that accepts the answer must keep the same order.
 */
#include "orders/OrderGMView.h"

#include "app/GlobalUtils.h"
#include "app/TabBarCtrl.h"
#include "orders/OrderDeskGlobals.h"
#include "orders/QuickReplyPhrases.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "protocol/CompleteOrderRes.h"
#include "protocol/DinDanHandler.h"
#include "protocol/NetHttp.h"
#include "protocol/OrderGMTabRes.h"
#include "protocol/WaitingDaPeiRes.h"
#include "protocol/WaitingOrderRes.h"

namespace {

constexpr tv::Color3B kSelected{175, 100, 204};
constexpr tv::Color3B kGrey{166, 166, 166};
constexpr const char* kTabs[] = {"Label_huifu", "Label_chuanda", "Label_wancheng"};
constexpr const char* kZeroTexts[] = {"你有0条待回复订单", "你有0条待穿搭订单",
                                      "你有0条已完成订单"};
// Each ending is the tab's zero text without its leading "你有0", so the two arrays must be changed
// together.
constexpr const char* kEndings[] = {"条待回复订单", "条待穿搭订单", "条已完成订单"};
constexpr short kStylistGiftWords = 5;

}  // namespace

OrderGMView::OrderGMView(int viewId) : OrderDeskView(viewId) {}

OrderGMView::~OrderGMView() = default;

void OrderGMView::onEnter() {
    ViewBase::onEnter();
    // Without a layout nothing below runs: no listener is registered and no request is sent.
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    bindBack();
    std::vector<std::string> tabs;
    for (const char* tab : kTabs) tabs.push_back(std::string("Image_caidan/") + tab);
    bindTabs(tabs, 0);
    m_replyTemplate = takeTemplate("ScrollView_center/Panel_daihuifu/Panel_1");
    m_dressTemplate = takeTemplate("ScrollView_center/Panel_dachuanda/Panel_1");
    m_doneTemplate = takeTemplate("ScrollView_center/Panel_yiwancheng/Panel_1");
    bindList();
    bindRejectPanel("请输入安慰语 （50字以内）");
    // The listeners are in place before onTabChange at the end of this method sends the first
    // request.
    listen(DinDanHandler::kOrderGMTab1Data,
           [this](const OrderGMTabRes<WaitingOrderRes>& tab) { onTabDataBack1(tab); });
    listen(DinDanHandler::kOrderGMTab2Data,
           [this](const OrderGMTabRes<WaitingDaPeiRes>& tab) { onTabDataBack2(tab); });
    listen(DinDanHandler::kOrderGMTab3Data,
           [this](const OrderGMTabRes<CompleteOrderRes>& tab) { onTabDataBack3(tab); });
    listen(DinDanHandler::kAcceptOrderSuccess, [this] { onAccpetBack(); });
    // A successful reject reloads the selected tab from page 0.
    listen(DinDanHandler::kJujueOrderSuccess, [this] { onTabChange(nullptr); });
    updateTabShow();
    onTabChange(nullptr);
}

void OrderGMView::onExit() {
    stopListening();
    ViewBase::onExit();
}

// Both reject modes get the same phrase set, so the mode is ignored here.
short OrderGMView::rejectPhrases(RejectMode) const { return QuickReplyPhrases::kStylistReject; }

void OrderGMView::updateTabShow() {
    if (tv::Widget* line = findOptional(rootWidget(), "Image_caidan/Image_line"))
        line->setVisible(false);
    // With tab 1 selected, Label_chuanda turns purple and the other two grey. A label the layout
    // lacks is skipped.
    for (int i = 0; i < 3; ++i) {
        if (auto* label =
                findOptional<tv::Text>(rootWidget(), std::string("Image_caidan/") + kTabs[i]))
            label->setTextColor(i == selectedTab() ? kSelected : kGrey);
    }
}

// The bar argument is unused: the tab is read from selectedTab(), which is why callers may pass
// null to reload the current tab.
void OrderGMView::onTabChange(TabBarCtrl*) {
    updateTabShow();
    const int tab = selectedTab();
    // Keeps the index inside the three entries of kZeroTexts.
    if (tab < 0 || tab > 2) return;
    desk().reset(kZeroTexts[tab]);
    request(0);
}

void OrderGMView::request(int pageNo) {
    NetHttp* net = NetHttp::getInstance();
    switch (selectedTab()) {
        case 0:
            net->queryDinDanTab1(pageNo, kPageSize);
            break;
        case 1:
            net->queryDinDanTab2(pageNo, kPageSize);
            break;
        case 2:
            net->queryDinDanTab3(pageNo, kPageSize);
            break;
        default:
            break;
    }
}

// The reject button of the reply rows is shown, so an order can be turned down with a reason.
void OrderGMView::onTabDataBack1(const OrderGMTabRes<WaitingOrderRes>& tab) {
    // The user may have switched tabs while the answer was on its way; without this check its rows
    // would land in another tab's list.
    if (selectedTab() != 0 || !m_replyTemplate) return;
    addReplyRows(tab, *m_replyTemplate, kEndings[0]);
}

void OrderGMView::onTabDataBack2(const OrderGMTabRes<WaitingDaPeiRes>& tab) {
    if (selectedTab() != 1 || !m_dressTemplate) return;
    addDressRows(tab, *m_dressTemplate, kEndings[1], kStylistGiftWords);
}

void OrderGMView::onTabDataBack3(const OrderGMTabRes<CompleteOrderRes>& tab) {
    if (selectedTab() != 2 || !m_doneTemplate) return;
    addDoneRows(tab, *m_doneTemplate, kEndings[2], 3,
                [this](tv::Widget* row, const CompleteOrderRes& order) {
                    setText(row, "Label_jiage1", std::to_string(order.amount));
                    // Only status 1 counts as commented; every other value shows as not commented.
                    setText(row, "Label_zhuangtai", order.commentStatus == 1 ? "已评论" : "未评论");
                });
}

void OrderGMView::onAccpetBack() {
    acceptAnswered();
    // The index must be set before onTabChange, which reads it; the other way round the old tab
    // would be requested again.
    tabBar()->setSelectedIndex(1);
    onTabChange(nullptr);
}
