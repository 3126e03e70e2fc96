/*
 * Shows one order from a record shared by the whole class and turns button taps into requests. On
 * entry it draws the held record, then starts listening, then queries the order whose id the
 * screen was opened with. The answer overwrites the shared record and goes through the same
 * drawing method. Both button actions test again that the record belongs to this screen before
 * they act.
 */
#include "wardrobe/PiLiangEditImgView.h"

#include "app/DataCenter.h"
#include "app/GlobalUtils.h"
#include "app/OrderPayVo.h"
#include "app/ViewManger.h"
#include "platform/engine/ProcessState.h"
#include "platform/ui/Button.h"
#include "protocol/MyOrderChangeHandler.h"
#include "protocol/MyOrderChangeRes.h"
#include "protocol/MyOrderInfoHandler.h"
#include "protocol/NetHttp.h"

PiLiangEditImgOrderInfo PiLiangEditImgView::m_info;

PiLiangEditImgView::PiLiangEditImgView(int viewId) : ViewBase(viewId) {
    // The initializer of a function-local static runs once, so creating the view many times
    // registers a single reset.
    static const bool registered = [] {
        tv::ProcessState::addReset("PiLiangEditImgView::m_info", &PiLiangEditImgView::resetInfo);
        return true;
    }();
    (void)registered;
}

bool PiLiangEditImgView::showsItsOrder() const {
    // An empty stored id is refused first, so a blank record cannot match a screen that was opened
    // with an empty id.
    return !m_info.orderId.empty() && m_info.orderId == orderId();
}

void PiLiangEditImgView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    onTap(find(kBackButton), [this] { onBackKey(); });
    m_payButton = find<tv::Button>("Image_43/Button_45");
    m_changeButton = find<tv::Button>("Image_43/Button_44");
    onTap(m_payButton, [this] { pay(); });
    onTap(m_changeButton, [this] { cancelOrDelete(); });
    // Needs both button pointers set above, because showButtons() returns early without them.
    onInfoBack(nullptr);
    listen(MyOrderInfoHandler::kPiLiangEditImgInfo,
           [this](const PiLiangEditImgOrderInfo& info) { onInfoBack(&info); });
    listen(MyOrderChangeHandler::kMyOrderChange,
           [this](const MyOrderChangeRes& result) { onCancelBack(result); });
    // Sent after both listeners are in place, so even an immediate answer finds its handler.
    NetHttp::getInstance()->queryMyOrderInfo(orderId());
}

void PiLiangEditImgView::onExit() {
    stopListening();
    ViewBase::onExit();
}

void PiLiangEditImgView::onInfoBack(const PiLiangEditImgOrderInfo* info) {
    if (info) m_info = *info;
    setText("Panel_shuliang/Label_xuanxiang", std::to_string(m_info.imageNum));
    setText("Panel_zongjia/Label_xuanxiang", std::to_string(m_info.price));
    setText("Image_43/Label_jiage_0", kYuan + std::to_string(m_info.price));
    setText("Panel_dingdanxiangqing/Label_time", m_info.ordertime);
    setText("Panel_dingdanxiangqing/Label_num", m_info.orderId);
    showButtons();
}

// Until this screen's own order has arrived the buttons stay hidden: the order held from an
// earlier visit is not the one to pay, cancel or delete.
void PiLiangEditImgView::showButtons() {
    // Hides both buttons first, so each early return leaves nothing stale on screen. A status
    // outside the three known ones, such as 5, keeps the delete button but leaves the pay button
    // hidden.
    if (!m_payButton || !m_changeButton) return;
    m_payButton->setVisible(false);
    m_changeButton->setVisible(false);
    if (!showsItsOrder()) return;
    m_changeButton->setTitleText(m_info.status == kUnpaid ? kCancelText : kDeleteText);
    m_changeButton->setVisible(true);
    const char* caption = nullptr;
    if (m_info.status == kUnpaid) caption = kPayText;
    if (m_info.status == kPaid) caption = kPaidText;
    if (m_info.status == kFinished) caption = kFinishedText;
    if (!caption) return;
    m_payButton->setTitleText(caption);
    m_payButton->setVisible(true);
}

void PiLiangEditImgView::pay() {
    // The same button also carries the paid and finished captions, so a tap in those states must
    // end here.
    if (!showsItsOrder() || m_info.status != kUnpaid) return;
    OrderPayVo* order = DataCenter::getInstance()->getOrderPay();
    order->orderId = m_info.orderId;
    order->payFlag = 0;
    order->orderType = OrderPayVo::OtherPayment;
    ViewManger::getInstance()->showView(ViewId::PayMethodView);
}

void PiLiangEditImgView::cancelOrDelete() {
    if (!showsItsOrder()) return;
    if (m_info.status == kUnpaid) {
        NetHttp::getInstance()->queryMyOrderChange(m_info.orderId, kCancel, kCancelText);
    } else {
        NetHttp::getInstance()->queryMyOrderChange(m_info.orderId, kDelete, kDeleteText);
    }
}

void PiLiangEditImgView::onCancelBack(const MyOrderChangeRes& result) {
    if (result.orderMsg == 1) onBackKey();
}
