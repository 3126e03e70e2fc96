/*
 * Collects the pay password for the recorded order and sends the payment through PayPasswordEntry.
 * Success is not known when pay() returns; it arrives as an event that opens the result screen.
 */
#include "account/PayZelvorView.h"

#include "account/PayPasswordEntry.h"
#include "app/DataCenter.h"
#include "app/GlobalUtils.h"
#include "app/OrderPayVo.h"
#include "app/TipsManager.h"
#include "app/ViewManger.h"
#include "protocol/DarenSubAccountHandler.h"

PayZelvorView::PayZelvorView(int viewId) : ViewBase(viewId) {}

// Defined here because the header only forward-declares PayPasswordEntry, and destroying the
// unique_ptr needs the complete type.
PayZelvorView::~PayZelvorView() = default;

void PayZelvorView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    bindBack();
    bindClick("Button_xiayibu", kTagPay, [this] { pay(); });
    // The entry searches for its boxes below the root widget, so it can only be built once the
    // layout exists.
    m_entry = std::make_unique<PayPasswordEntry>(*this);
    const OrderPayVo* paying = DataCenter::getInstance()->getOrderPay();
    setText("Panel_jine/Label_jiage1", "￥" + std::to_string(paying->payMoney));
    listen(DarenSubAccountHandler::kAccountSubPaySuccess,
           [this](const std::vector<int>&) { onMimaSuccess(); });
}

void PayZelvorView::onExit() {
    stopListening();
    ViewBase::onExit();
}

void PayZelvorView::pay() {
    // Without a layout there is no entry, and the call does nothing.
    if (!m_entry) return;
    const OrderPayVo* paying = DataCenter::getInstance()->getOrderPay();
    m_entry->pay(paying->orderId, paying->orderType);
}

void PayZelvorView::onMimaSuccess() {
    TipsManager::getInstance()->showFloatMsg(kSuccessText);
    ViewManger::getInstance()->showView(ViewId::PayZelvorResView);
}
