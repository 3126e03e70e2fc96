/*
 * Supplies the wardrobe side of the shared detail screen: it converts the received order to Shown,
 * stores it and hands it to the base class.
 */
#include "orders/YiGuiOrderInfoView.h"

#include "app/OrderPayVo.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "protocol/MyOrderInfoHandler.h"
#include "protocol/YiGuiOrderVo.h"

ServiceOrderInfoView::Shown YiGuiOrderInfoView::m_info;

void YiGuiOrderInfoView::listenDetail() {
    listen(MyOrderInfoHandler::kYiGuiOrderInfoData, [this](const YiGuiOrderVo& order) {
        // Filled by position: here ordertime is the time line, packageType the option line and
        // effectivePeriod the validity line.
        m_info = {order.status,      order.orderId,         order.ordertime,
                  order.packageType, order.effectivePeriod, order.price};
        onDetail(m_info);
    });
}

int YiGuiOrderInfoView::payKind() const { return OrderPayVo::WardrobePurchase; }

void YiGuiOrderInfoView::styleUnpaid() {
    if (auto* title = findOptional<tv::Text>(rootWidget(), "Panel_daohang/Label_biaoti"))
        title->setTextColor(tv::Color3B{255, 255, 255});
    // The same picture is given twice, so pressing does not change the button's look.
    if (auto* pay = findOptional<tv::Button>(rootWidget(), "Image_43/Button_45"))
        pay->loadTextures("hover_120x56.png", "hover_120x56.png", "");
}
