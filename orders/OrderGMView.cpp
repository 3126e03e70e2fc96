#include "orders/OrderGMView.h"

#include "app/DataCenter.h"
#include "app/GlobalUtils.h"
#include "app/TabBarCtrl.h"
#include "app/TipsManager.h"
#include "app/TxtInputView.h"
#include "app/ViewManger.h"
#include "orders/JuJueListView.h"
#include "orders/OrderDeskGlobals.h"
#include "orders/QuickReplyPhrases.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextField.h"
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
constexpr const char* kEndings[] = {"条待回复订单", "条待穿搭订单", "条已完成订单"};
constexpr int kAcceptRight = 2;
constexpr int kDressRight = 8;
constexpr short kStylistGiftWords = 5;

ViewManger* views() { return ViewManger::getInstance(); }

}  // namespace

OrderGMView::OrderGMView(int viewId) : ViewBase(viewId), m_desk(*this) {}

OrderGMView::~OrderGMView() = default;

int OrderGMView::selectedTab() const { return m_tabBar ? m_tabBar->getSelectedIndex() : 0; }

void OrderGMView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    bindBack();
    std::vector<tv::Widget*> tabs;
    for (const char* tab : kTabs)
        if (tv::Widget* widget = find(std::string("Image_caidan/") + tab)) tabs.push_back(widget);
    m_tabBar = std::make_unique<TabBarCtrl>();
    m_tabBar->setItems(tabs);
    m_tabBar->setSelectedIndex(0);
    m_tabBar->m_onChange = [this](TabBarCtrl* bar) { onTabChange(bar); };
    auto* list = find<tv::ScrollView>("ScrollView_center");
    tv::Widget* header = find(list, "Panel_dingdan");
    m_replyTemplate = takeTemplate(list, "Panel_daihuifu/Panel_1");
    m_dressTemplate = takeTemplate(list, "Panel_dachuanda/Panel_1");
    m_doneTemplate = takeTemplate(list, "Panel_yiwancheng/Panel_1");
    m_desk.bind(list, header);
    if (header) onTap(find(header, "Image_shanchu"), [this] { m_desk.closeHeader(); });
    if (list) {
        list->addEventListener(
            [this](tv::ScrollView*, tv::ScrollEventType type) { onScrollEvent(type); });
    }
    m_rejectPanel = find("Panel_jujue");
    if (m_rejectPanel) m_rejectPanel->setVisible(false);
    m_reason = find<tv::TextField>("Panel_jujue/Panel_anweiyu/TextField_89");
    if (m_reason) {
        m_reason->setString("");
        m_reason->setPlaceholder("请输入安慰语 （50字以内）");
        m_reason->setEnabled(false);
    }
    onTap(find("Panel_jujue/Panel_anweiyu"), [this] {
        auto* input = dynamic_cast<TxtInputView*>(views()->showPanel(ViewId::TxtInputView));
        if (input && m_reason)
            input->setComplete(m_reason, TxtInputView::kInputText, "拒绝原因", true, 50, "",
                               nullptr, "");
    });
    onTap(find("Panel_jujue/Panel_jujueyuanyin"), [this] {
        auto* picker = dynamic_cast<JuJueListView*>(views()->showPanel(ViewId::JuJueListView));
        if (!picker) return;
        picker->initScroll(QuickReplyPhrases::kStylistReject);
        picker->setComplete(m_reason, nullptr);
    });
    onTap(find("Panel_jujue/Button_fasong"), [this] { sendReject(); });
    listen(DinDanHandler::kOrderGMTab1Data,
           [this](const OrderGMTabRes<WaitingOrderRes>& tab) { onTabDataBack1(tab); });
    listen(DinDanHandler::kOrderGMTab2Data,
           [this](const OrderGMTabRes<WaitingDaPeiRes>& tab) { onTabDataBack2(tab); });
    listen(DinDanHandler::kOrderGMTab3Data,
           [this](const OrderGMTabRes<CompleteOrderRes>& tab) { onTabDataBack3(tab); });
    listen(DinDanHandler::kAcceptOrderSuccess, [this] { onAccpetBack(); });
    listen(DinDanHandler::kJujueOrderSuccess, [this] { onTabChange(nullptr); });
    updateTabShow();
    onTabChange(nullptr);
}

void OrderGMView::onExit() {
    stopListening();
    ViewBase::onExit();
}

void OrderGMView::updateTabShow() {
    if (tv::Widget* line = findOptional(rootWidget(), "Image_caidan/Image_line"))
        line->setVisible(false);
    for (int i = 0; i < 3; ++i) {
        if (auto* label =
                findOptional<tv::Text>(rootWidget(), std::string("Image_caidan/") + kTabs[i]))
            label->setTextColor(i == selectedTab() ? kSelected : kGrey);
    }
}

void OrderGMView::onTabChange(TabBarCtrl*) {
    updateTabShow();
    const int tab = selectedTab();
    if (tab < 0 || tab > 2) return;
    m_desk.reset(kZeroTexts[tab]);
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

void OrderGMView::onScrollEvent(tv::ScrollEventType type) {
    int pageNo = 0;
    if (m_desk.wantsPage(type, kPageSize, pageNo)) request(pageNo);
}

void OrderGMView::fillWaiting(tv::Widget* row, const WaitingOrderRes& order) {
    m_desk.watchPicture(loadImage(row, "Image_head", order.photo));
    setText(row, "Label_name", order.name);
    setText(row, "Label_shijian", "剩余" + std::to_string(order.days) + "小时");
    setText(row, "Label_jiage", std::to_string(order.amount) + "元");
    setText(row, "Label_jianshu", std::to_string(order.apparels) + "件");
    setText(row, "Label_neirong", order.demand);
}

// The reject button of the reply rows is shown, so an order can be turned down with a reason.
void OrderGMView::onTabDataBack1(const OrderGMTabRes<WaitingOrderRes>& tab) {
    if (selectedTab() != 0 || !m_replyTemplate) return;
    m_desk.setCount(tab.count, kEndings[0]);
    for (const auto& order : tab.rows) {
        tv::Widget* row = m_desk.addRow(*m_replyTemplate, order->orderId, kRowPitch);
        if (!row) continue;
        fillWaiting(row, *order);
        const std::string orderId = order->orderId;
        onTap(row, [orderId] {
            views()->showView(ViewId::DarenOrderInfoView,
                              tv::ValueVector{tv::Value(1), tv::Value(orderId)});
        });
        onTap(find(row, "Button_jieshou"), [this, orderId] { accept(orderId); });
        onTap(find(row, "Button_jujue"), [this, orderId] { openReject(orderId); });
    }
    m_desk.finish(kRowPitch);
}

void OrderGMView::onTabDataBack2(const OrderGMTabRes<WaitingDaPeiRes>& tab) {
    if (selectedTab() != 1 || !m_dressTemplate) return;
    m_desk.setCount(tab.count, kEndings[1]);
    for (const auto& order : tab.rows) {
        tv::Widget* row = m_desk.addRow(*m_dressTemplate, order->orderId, kRowPitch);
        if (!row) continue;
        fillWaiting(row, *order);
        const std::string orderId = order->orderId;
        const int requester = order->applyer;
        row->setTag(requester);
        onTap(row, [orderId, requester] {
            orderuserid = requester;
            views()->showView(ViewId::DarenOrderInfoView,
                              tv::ValueVector{tv::Value(2), tv::Value(orderId)});
        });
        if (tv::Widget* dressButton = find(row, "Button_chuanda")) {
            dressButton->setTag(requester);
            onTap(dressButton, [this, orderId, requester] { dress(orderId, requester); });
        }
    }
    m_desk.finish(kRowPitch);
}

void OrderGMView::onTabDataBack3(const OrderGMTabRes<CompleteOrderRes>& tab) {
    if (selectedTab() != 2 || !m_doneTemplate) return;
    m_desk.setCount(tab.count, kEndings[2]);
    for (const auto& order : tab.rows) {
        tv::Widget* row = m_desk.addRow(*m_doneTemplate, order->orderId, kRowPitch);
        if (!row) continue;
        m_desk.watchPicture(loadImage(row, "Image_head", order->photo));
        setText(row, "Label_name", order->name);
        setText(row, "Label_xiadanshijian1", order->createdate);
        setText(row, "Label_zuihoushijian1", order->date);
        setText(row, "Label_jiage1", std::to_string(order->amount));
        setText(row, "Label_zhuangtai", order->commentStatus == 1 ? "已评论" : "未评论");
        const std::string orderId = order->orderId;
        onTap(row, [orderId] {
            views()->showView(ViewId::DarenOrderInfoView,
                              tv::ValueVector{tv::Value(3), tv::Value(orderId)});
        });
    }
    m_desk.finish(kRowPitch);
}

void OrderGMView::accept(const std::string& orderId) {
    if (!DataCenter::getInstance()->hasAuthority(kAcceptRight)) {
        TipsManager::getInstance()->showMessageBox(kNoRightText, 1.0f);
        return;
    }
    if (!m_accepting.tryPass()) return;
    NetHttp::getInstance()->acceptOrder(orderId);
}

void OrderGMView::onAccpetBack() {
    m_accepting.reopen();
    m_tabBar->setSelectedIndex(1);
    onTabChange(nullptr);
}

void OrderGMView::dress(const std::string& orderId, int requester) {
    if (!DataCenter::getInstance()->hasAuthority(kDressRight)) {
        TipsManager::getInstance()->showMessageBox(kNoDressRightText, 1.0f);
        return;
    }
    orderuserid = requester;
    zengyantype = kStylistGiftWords;
    views()->showView(ViewId::DapeiCaoZuoView, tv::Value(orderId));
}

void OrderGMView::openReject(const std::string& orderId) {
    m_rejectOrderId = orderId;
    if (m_reason) m_reason->setString("");
    if (m_rejectPanel) m_rejectPanel->setVisible(true);
}

void OrderGMView::sendReject() {
    if (m_rejectPanel) m_rejectPanel->setVisible(false);
    if (m_rejectOrderId.empty()) return;
    NetHttp::getInstance()->jujueOrder(m_rejectOrderId, m_reason ? m_reason->getString() : "");
    m_rejectOrderId.clear();
}
