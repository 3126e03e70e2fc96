/*
 * Shows the order id and amount it was opened with and offers two ways out, paying or going back.
 * Either way the form and its preview leave the history, so the user cannot step back to pages
 * whose requirement has been cleared.
 */
#include "orders/DingdanSubmitOkView.h"

#include "app/DataCenter.h"
#include "app/GlobalUtils.h"
#include "app/OrderPayVo.h"
#include "app/ViewManger.h"
#include "orders/OrderHandOver.h"

DingdanSubmitOkView::DingdanSubmitOkView(int viewId) : ViewBase(viewId) {}

void DingdanSubmitOkView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    bindClick(kBackButton, kBackTag, [this] { onBackKey(); });
    bindClick("Panel_tijiaozhifu/Image_2", 2, [this] { pay(); });
    const std::string id = orderId();
    setText("Panel_tijiaozhifu/Label_dingdanhao", "订单号：" + id);
    // Without an amount the label keeps the layout's text.
    if (valueList().size() > 1) {
        setText("Panel_tijiaozhifu/Label_jine",
                "应付金额：" + OrderHandOver::yuan(valueList()[1].asDouble()));
    }
}

std::string DingdanSubmitOkView::orderId() const {
    return valueList().empty() ? std::string() : valueList()[0].asString();
}

void DingdanSubmitOkView::pay() {
    const std::string id = orderId();
    OrderHandOver::pay(id, 1, OrderPayVo::StylingOrder);
    DataCenter::getInstance()->setDapeiYaoqiu(nullptr);
    ViewManger* views = ViewManger::getInstance();
    // This page is removed as well, so that leaving the payment does not lead back to it.
    for (int id54 : {viewId(), static_cast<int>(ViewId::DapeiTableView),
                     static_cast<int>(ViewId::DapeiTableYulanView)})
        views->removeFromHistory(id54);
}

void DingdanSubmitOkView::onBackKey() {
    DataCenter::getInstance()->setDapeiYaoqiu(nullptr);
    ViewManger* views = ViewManger::getInstance();
    // Must precede the base call, which does the actual going back.
    views->removeFromHistory(ViewId::DapeiTableView);
    views->removeFromHistory(ViewId::DapeiTableYulanView);
    ViewBase::onBackKey();
}
