/*
 * Gives the order desks their shared behaviour: tabs, a paged list, rows for three kinds of orders
 * and a panel for rejecting one. bindTabs, bindList and bindRejectPanel connect the layout; after
 * that a scroll becomes a page request through m_desk, and an answer becomes rows whose taps lead
 * to details, accepting, dressing or rejecting. A rejection is held in m_rejectOrderId and
 * m_rejectMode from openReject until sendReject. Dressing hands the requester and the gift words
 * to the next screen through globals.
 */
#include "orders/OrderDeskView.h"

#include "app/DataCenter.h"
#include "app/TabBarCtrl.h"
#include "app/TipsManager.h"
#include "app/TxtInputView.h"
#include "app/ViewManger.h"
#include "orders/JuJueListView.h"
#include "orders/OrderDeskGlobals.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextField.h"
#include "protocol/CompleteOrderRes.h"
#include "protocol/NetHttp.h"
#include "protocol/OrderGMTabRes.h"
#include "protocol/WaitingDaPeiRes.h"
#include "protocol/WaitingOrderRes.h"

namespace {

constexpr int kAcceptRight = 2;
constexpr int kDressRight = 8;
constexpr int kReasonLength = 50;

ViewManger* views() { return ViewManger::getInstance(); }

}  // namespace

OrderDeskView::OrderDeskView(int viewId) : ViewBase(viewId), m_desk(*this) {}

OrderDeskView::~OrderDeskView() = default;

// -1 means that bindTabs has not run yet.
int OrderDeskView::selectedTab() const { return m_tabBar ? m_tabBar->getSelectedIndex() : -1; }

void OrderDeskView::bindTabs(const std::vector<std::string>& paths, int selected) {
    std::vector<tv::Widget*> tabs;
    for (const std::string& path : paths)
        if (tv::Widget* widget = find(path)) tabs.push_back(widget);
    m_tabBar = std::make_unique<TabBarCtrl>();
    m_tabBar->setItems(tabs);
    m_tabBar->setSelectedIndex(selected);
    // Set after the initial selection, so that choosing the first tab here does not already run
    // onTabChange.
    m_tabBar->m_onChange = [this](TabBarCtrl* bar) { onTabChange(bar); };
}

void OrderDeskView::bindList() {
    auto* list = find<tv::ScrollView>("ScrollView_center");
    tv::Widget* header = list ? find(list, "Panel_dingdan") : nullptr;
    m_desk.bind(list, header);
    if (header) onTap(find(header, "Image_shanchu"), [this] { m_desk.closeHeader(); });
    if (list) {
        list->addEventListener(
            [this](tv::ScrollView*, tv::ScrollEventType type) { onScrollEvent(type); });
    }
}

void OrderDeskView::onScrollEvent(tv::ScrollEventType type) {
    int pageNo = 0;
    if (m_desk.wantsPage(type, pageSize(), pageNo)) request(pageNo);
}

void OrderDeskView::bindRejectPanel(const std::string& placeholder) {
    m_rejectPanel = find("Panel_jujue");
    if (m_rejectPanel) m_rejectPanel->setVisible(false);
    m_reason = find<tv::TextField>("Panel_jujue/Panel_anweiyu/TextField_89");
    if (m_reason) {
        m_reason->setString("");
        m_reason->setPlaceholder(placeholder);
        // The field takes no typing of its own; its text comes from the input panel or the phrase
        // list below.
        m_reason->setEnabled(false);
    }
    onTap(find("Panel_jujue/Panel_anweiyu"), [this] {
        auto* input = dynamic_cast<TxtInputView*>(views()->showPanel(ViewId::TxtInputView));
        if (input && m_reason)
            input->setComplete(m_reason, TxtInputView::kInputText, "拒绝原因", true, kReasonLength,
                               "", nullptr, "");
    });
    onTap(find("Panel_jujue/Panel_jujueyuanyin"), [this] {
        auto* picker = dynamic_cast<JuJueListView*>(views()->showPanel(ViewId::JuJueListView));
        if (!picker) return;
        // The mode is read at the tap, so the phrases match the purpose openReject was last called
        // for.
        picker->initScroll(rejectPhrases(m_rejectMode));
        picker->setComplete(m_reason, nullptr);
    });
    onTap(find("Panel_jujue/Button_fasong"), [this] { sendReject(); });
}

// openReject passes true and closeReject false; nothing is done here.
void OrderDeskView::onRejectPanelShown(bool) {}

void OrderDeskView::fillWaiting(tv::Widget* row, const WaitingOrderRes& order) {
    m_desk.watchPicture(loadImage(row, "Image_head", order.photo));
    setText(row, "Label_name", order.name);
    // order.days is shown in hours: a value of 5 reads 剩余5小时.
    setText(row, "Label_shijian", "剩余" + std::to_string(order.days) + "小时");
    setText(row, "Label_jiage", std::to_string(order.amount) + "元");
    setText(row, "Label_jianshu", std::to_string(order.apparels) + "件");
    setText(row, "Label_neirong", order.demand);
}

void OrderDeskView::addReplyRows(const OrderGMTabRes<WaitingOrderRes>& tab,
                                 const tv::Widget& rowTemplate, const std::string& ending) {
    m_desk.setCount(tab.count, ending);
    for (const auto& order : tab.rows) {
        tv::Widget* row = m_desk.addRow(rowTemplate, order->orderId, kRowPitch);
        // No row comes back for an order already listed; its first row keeps its contents and
        // handlers.
        if (!row) continue;
        fillWaiting(row, *order);
        // Copied for the handlers, which can outlive the answer that order comes from.
        const std::string orderId = order->orderId;
        onTap(row, [orderId] { openDetail(1, orderId); });
        onTap(find(row, "Button_jieshou"), [this, orderId] { accept(orderId); });
        onTap(find(row, "Button_jujue"), [this, orderId] { openReject(orderId, kRejectOrder); });
    }
    m_desk.finish(kRowPitch);
}

void OrderDeskView::addDressRows(const OrderGMTabRes<WaitingDaPeiRes>& tab,
                                 const tv::Widget& rowTemplate, const std::string& ending,
                                 short giftWords) {
    m_desk.setCount(tab.count, ending);
    for (const auto& order : tab.rows) {
        tv::Widget* row = m_desk.addRow(rowTemplate, order->orderId, kRowPitch);
        if (!row) continue;
        fillWaiting(row, *order);
        const std::string orderId = order->orderId;
        const int requester = order->applyer;
        row->setTag(requester);
        onTap(row, [orderId, requester] {
            // Set on this path too, since the detail view opens without passing through dress.
            orderuserid = requester;
            openDetail(2, orderId);
        });
        if (tv::Widget* dressButton = find(row, "Button_chuanda")) {
            dressButton->setTag(requester);
            onTap(dressButton,
                  [this, orderId, requester, giftWords] { dress(orderId, requester, giftWords); });
        }
    }
    m_desk.finish(kRowPitch);
}

void OrderDeskView::addDoneRows(const OrderGMTabRes<CompleteOrderRes>& tab,
                                const tv::Widget& rowTemplate, const std::string& ending,
                                int detailKind, const DoneRowFiller& fillRest) {
    m_desk.setCount(tab.count, ending);
    for (const auto& order : tab.rows) {
        tv::Widget* row = m_desk.addRow(rowTemplate, order->orderId, kRowPitch);
        if (!row) continue;
        m_desk.watchPicture(loadImage(row, "Image_head", order->photo));
        setText(row, "Label_name", order->name);
        setText(row, "Label_xiadanshijian1", order->createdate);
        setText(row, "Label_zuihoushijian1", order->date);
        // The columns above are common to finished orders; the caller's filler writes the rest
        // before the row can be tapped.
        fillRest(row, *order);
        const std::string orderId = order->orderId;
        onTap(row, [detailKind, orderId] { openDetail(detailKind, orderId); });
    }
    m_desk.finish(kRowPitch);
}

// The view receives two values in this order, kind and id. Rows awaiting a reply pass 1, rows to
// be dressed 2, and finished ones the caller's detailKind.
void OrderDeskView::openDetail(int kind, const std::string& orderId) {
    views()->showView(ViewId::DarenOrderInfoView,
                      tv::ValueVector{tv::Value(kind), tv::Value(orderId)});
}

void OrderDeskView::accept(const std::string& orderId) {
    if (!DataCenter::getInstance()->hasAuthority(kAcceptRight)) {
        TipsManager::getInstance()->showMessageBox(kNoRightText, 1.0f);
        return;
    }
    // Asked after the right is checked, so a refused user does not use up a pass. When tryPass
    // says no, the tap is dropped without a message.
    if (!m_accepting.tryPass()) return;
    NetHttp::getInstance()->acceptOrder(orderId);
}

void OrderDeskView::dress(const std::string& orderId, int requester, short giftWords) {
    if (!DataCenter::getInstance()->hasAuthority(kDressRight)) {
        TipsManager::getInstance()->showMessageBox(kNoDressRightText, 1.0f);
        return;
    }
    // Both globals are written before showView, so the composition screen finds them when it
    // opens.
    orderuserid = requester;
    zengyantype = giftWords;
    views()->showView(ViewId::DapeiCaoZuoView, tv::Value(orderId));
}

void OrderDeskView::openReject(const std::string& orderId, RejectMode mode) {
    m_rejectOrderId = orderId;
    m_rejectMode = mode;
    // A reason left over from an earlier order must not go out with this one.
    if (m_reason) m_reason->setString("");
    if (!m_rejectPanel) return;
    // The title is optional in the layout; where it is missing, the mode still decides which
    // request is sent.
    if (findOptional(m_rejectPanel, "Label_title"))
        setText(m_rejectPanel, "Label_title",
                mode == kFailCertification ? "认证不通过" : "拒绝订单");
    m_rejectPanel->setVisible(true);
    onRejectPanelShown(true);
}

void OrderDeskView::closeReject() {
    // With the panel already hidden, onRejectPanelShown is not called again.
    if (!m_rejectPanel || !m_rejectPanel->isVisible()) return;
    m_rejectPanel->setVisible(false);
    onRejectPanelShown(false);
}

void OrderDeskView::sendReject() {
    // Closing leaves m_rejectOrderId alone, so it can still be used below.
    closeReject();
    if (m_rejectOrderId.empty()) return;
    const std::string reason = m_reason ? m_reason->getString() : "";
    if (m_rejectMode == kFailCertification)
        NetHttp::getInstance()->renzhenOrderNo(m_rejectOrderId, reason);
    else
        NetHttp::getInstance()->jujueOrder(m_rejectOrderId, reason);
    // With the id gone, a second tap on send returns early and the order is not rejected twice.
    m_rejectOrderId.clear();
}
