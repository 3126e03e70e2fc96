/*
 * Shows one order's detail and lets the user cancel, delete or pay it. Entering stores the order
 * id, draws a page without amounts and asks for the detail; the answer replaces the stored order,
 * sets m_hasOrder and draws the page again through the same fill. That flag and the order's status
 * decide which buttons show and what a tap sends. A confirmed cancel or delete leaves the view,
 * while paying puts the order into DataCenter and opens the payment view.
 */
#include "social/ShadowPayView.h"

#include "app/DataCenter.h"
#include "app/GlobalUtils.h"
#include "app/OrderPayVo.h"
#include "app/ViewManger.h"
#include "platform/ui/Button.h"
#include "protocol/MyOrderChangeHandler.h"
#include "protocol/MyOrderChangeRes.h"
#include "protocol/MyOrderInfoHandler.h"
#include "protocol/NetHttp.h"

namespace {

constexpr const char* kCancelButton = "Panel_quxiao/Button_quxiao";
constexpr const char* kPayButton = "Panel_quxiao/Button_fukuan";

}  // namespace

ShadowPayView::ShadowPayView(int viewId) : ViewBase(viewId) {}

void ShadowPayView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    bindBack();
    m_orderId = value().isNull() ? std::string() : value().asString();
    m_orderInfo.orderId = m_orderId;
    // Drawn once before the answer, so the layout's own sample texts and buttons are not taken for
    // the order's.
    fill();
    listen(MyOrderInfoHandler::kYingziOrderInfo,
           [this](const YingZiOrderInfoVo& order) { onInfoBack(order); });
    listen(MyOrderChangeHandler::kMyOrderChange,
           [this](const MyOrderChangeRes& change) { onOrderChangeBack(change); });
    NetHttp::getInstance()->queryMyOrderInfo(m_orderId);
}

// An answer about another order (a late one for an order shown before) changes nothing.
void ShadowPayView::onInfoBack(const YingZiOrderInfoVo& order) {
    if (!order.orderId.empty() && order.orderId != m_orderId) return;
    m_orderInfo = order;
    // An answer without an order id is accepted as well, so the id the view was opened with is put
    // back; the later requests and the order number on the page depend on it.
    m_orderInfo.orderId = m_orderId;
    m_hasOrder = true;
    fill();
}

void ShadowPayView::fill() {
    const YingZiOrderInfoVo& order = m_orderInfo;
    setText("Panel_yingzi/Label_name", order.cusname);
    if (!order.cusphoto.empty()) loadImage("Panel_yingzi/Image_head", order.cusphoto);
    setText("Panel_danjia/Label_xuanxiang",
            m_hasOrder ? std::to_string(order.cost) + kUnitPriceSuffix : "");
    setText("Panel_paizhao/Label_num", m_hasOrder ? std::to_string(order.number) : "");
    // Before the detail arrives the currency sign stands alone, so a missing price does not read
    // as zero.
    setText("Panel_quxiao/Label_num", kYuan + (m_hasOrder ? std::to_string(order.price) : ""));
    setText("Panel_zongjia/Label_147", m_hasOrder ? std::to_string(order.price) : "");
    setText("Panel_dingdanxiangqing/Label_num", order.orderId);
    setText("Panel_dingdanxiangqing/Label_time", order.ordertime);
    showButtons();
}

// Until the order's own detail has arrived neither button shows, so nothing acts on an order
// whose state is not known.
void ShadowPayView::showButtons() {
    auto* cancel = find<tv::Button>(kCancelButton);
    auto* pay = find<tv::Button>(kPayButton);
    if (!cancel || !pay) return;
    cancel->setVisible(false);
    pay->setVisible(false);
    if (!m_hasOrder) return;
    const int status = m_orderInfo.status;
    // Status 0 offers cancel and pay, 1 offers delete beside the paid label, 7 offers delete
    // beside the finished label, and other values offer delete alone.
    cancel->setTitleText(status == kUnpaid ? kCancelText : kDeleteText);
    cancel->setVisible(true);
    switch (status) {
        case kUnpaid:
            pay->setTitleText(kPayText);
            pay->setVisible(true);
            break;
        // For a paid or finished order the pay button only serves as a label: onPay returns at
        // once unless the status is kUnpaid.
        case kPaid:
            pay->setTitleText(kPaidText);
            pay->setVisible(true);
            break;
        case kFinished:
            pay->setTitleText(kFinishedText);
            pay->setVisible(true);
            break;
        default:
            break;
    }
    onTap(cancel, [this] { onCancelOrDelete(); });
    onTap(pay, [this] { onPay(); });
}

void ShadowPayView::onCancelOrDelete() {
    if (!m_hasOrder) return;
    NetHttp* net = NetHttp::getInstance();
    if (m_orderInfo.status == kUnpaid) {
        net->queryMyOrderChange(m_orderId, kCancel, kCancelText);
    } else {
        net->queryMyOrderChange(m_orderId, kDelete, kDeleteText);
    }
}

void ShadowPayView::onPay() {
    if (!m_hasOrder || m_orderInfo.status != kUnpaid) return;
    // The payment view is opened without an argument, so the order has to be in DataCenter before
    // showView is called.
    OrderPayVo* pay = DataCenter::getInstance()->getOrderPay();
    pay->orderId = m_orderId;
    pay->payFlag = 0;
    pay->orderType = OrderPayVo::OtherPayment;
    ViewManger::getInstance()->showView(ViewId::PayMethodView);
}

void ShadowPayView::onOrderChangeBack(const MyOrderChangeRes& change) {
    // With another result the view stays open and the page is left as it was.
    if (change.orderMsg == 1) onBackKey();
}
