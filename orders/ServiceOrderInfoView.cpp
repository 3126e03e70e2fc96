/*
 * Draws a service order twice: first from the subclass's stored record with the buttons disabled,
 * then from the server's answer with the actions attached. The subclass listens for its own answer
 * type, converts it to Shown and passes it to onDetail, which drops answers for other orders.
 * Cancel and delete go out as an order change, whose successful answer closes the screen.
 */
#include "orders/ServiceOrderInfoView.h"

#include "app/GlobalUtils.h"
#include "orders/OrderHandOver.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "protocol/MyOrderChangeHandler.h"
#include "protocol/MyOrderChangeRes.h"
#include "protocol/NetHttp.h"

// Only the pointer to the layout path is kept, so the string must outlive the view; the subclasses
// pass static constants.
ServiceOrderInfoView::ServiceOrderInfoView(int viewId, const char* layout)
    : ViewBase(viewId), m_layout(layout) {}

void ServiceOrderInfoView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(m_layout)) return;
    setFullScreen(rootWidget());
    bindBack();
    // The stored record may belong to another order, hence no actions yet.
    show(lastShown(), false);
    listenDetail();
    listen(MyOrderChangeHandler::kMyOrderChange,
           [this](const MyOrderChangeRes& change) { onChangeBack(change); });
    NetHttp::getInstance()->queryMyOrderInfo(orderId());
}

void ServiceOrderInfoView::onExit() {
    stopListening();
    ViewBase::onExit();
}

// An answer for another order (one asked for by an earlier screen) is not this screen's.
void ServiceOrderInfoView::onDetail(const Shown& order) {
    if (order.orderId != orderId()) return;
    show(order, true);
}

void ServiceOrderInfoView::show(const Shown& order, bool withActions) {
    setText("Panel_dingdanxiangqing/Label_num", order.orderId);
    setText("Panel_dingdanxiangqing/Label_time", order.time);
    setText("Panel_yigui/Label_xuanxiang", order.option);
    setText("Panel_youxiaoqi/Label_xuanxiang", order.validity);
    setText("Image_43/Label_jiage_0", "￥" + std::to_string(order.price));
    auto* left = find<tv::Button>("Image_43/Button_44");
    auto* right = find<tv::Button>("Image_43/Button_45");
    if (!left || !right) return;
    left->setVisible(false);
    right->setVisible(false);
    left->setTitleText("删除订单");
    left->setVisible(true);
    // Status 0 offers cancel and pay; 1 and 7 show a state text on the right button. Any other
    // status leaves the delete button alone.
    if (order.status == 0) {
        setText("Panel_daohang/Label_biaoti", "确认订单");
        left->setTitleText("取消订单");
        right->setTitleText("付款");
        right->setVisible(true);
        styleUnpaid();
    } else if (order.status == 1 || order.status == 7) {
        setText("Panel_daohang/Label_biaoti", "订单详情");
        right->setTitleText(order.status == 1 ? "已付款" : "已完成");
        right->loadTextures("120-48-1.png", "120-48-1.png", "");
        right->setVisible(true);
    }
    m_actionsReady = withActions;
    if (!withActions) {
        left->setTouchEnabled(false);
        right->setTouchEnabled(false);
        return;
    }
    // The tap callbacks run after this call has returned, so they hold a copy and not the
    // reference.
    const Shown shown = order;
    const int kind = payKind();
    onTap(left, [shown] {
        // Status 0 sends change 1 (cancel), every other status change 2 (delete).
        const bool unpaid = shown.status == 0;
        NetHttp::getInstance()->queryMyOrderChange(shown.orderId, unpaid ? 1 : 2,
                                                   unpaid ? "取消订单" : "删除订单");
    });
    onTap(right, [shown, kind] {
        // On paid or finished orders the right button is only a state label, and a tap does
        // nothing.
        if (shown.status == 0) OrderHandOver::pay(shown.orderId, 0, kind);
    });
}

void ServiceOrderInfoView::onChangeBack(const MyOrderChangeRes& change) {
    // Any other result leaves the screen open.
    if (change.orderMsg == 1) onBackKey();
}
