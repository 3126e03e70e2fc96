/*
 * Supplies the sub-account side of the shared detail screen: it converts the received order to
 * Shown, stores it and hands it to the base class.
 */
#include "orders/SubAccountOrderInfoView.h"

#include "app/OrderPayVo.h"
#include "platform/ui/Button.h"
#include "protocol/MyOrderInfoHandler.h"
#include "protocol/SubAccountOrderVo.h"

ServiceOrderInfoView::Shown SubAccountOrderInfoView::m_info;

void SubAccountOrderInfoView::listenDetail() {
    listen(MyOrderInfoHandler::kSubAccountOrderInfo, [this](const SubAccountOrderVo& order) {
        // Filled by position in the order of Shown's fields: createtime becomes the time, mobile
        // the option line and ordertime the validity line.
        m_info = {order.status, order.orderId,   order.createtime,
                  order.mobile, order.ordertime, order.price};
        onDetail(m_info);
    });
}

int SubAccountOrderInfoView::payKind() const { return OrderPayVo::SubAccountOrder; }

void SubAccountOrderInfoView::styleUnpaid() {
    if (auto* pay = findOptional<tv::Button>(rootWidget(), "Image_43/Button_45"))
        pay->loadTextures("120x56.png", "hover_120x56.png", "");
}
