/*
 * Shows the balance held in the order-pay record and sends both buttons and the back key through
 * one exit.
 */
#include "account/PayZelvorResView.h"

#include "app/DataCenter.h"
#include "app/GlobalUtils.h"
#include "app/OrderPayVo.h"
#include "app/ViewManger.h"

PayZelvorResView::PayZelvorResView(int viewId) : ViewBase(viewId) {}

void PayZelvorResView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    bindClick(kBackButton, kBackTag, [this] { onBackKey(); });
    bindClick("Button_xiayibu", kTagDone, [this] { onBackKey(); });
    const OrderPayVo* paid = DataCenter::getInstance()->getOrderPay();
    setText("Panel_jine/Label_jiage1", std::to_string(paid->userMoney));
}

void PayZelvorResView::onBackKey() {
    ViewManger* views = ViewManger::getInstance();
    // Both entries must leave the history before the pop, or going back could land on a payment
    // screen for an order already handled.
    views->removeFromHistory(ViewId::PayZelvorView);
    views->removeFromHistory(ViewId::PayMethodView);
    views->popCurrView();
}
