/*
 * Runs a recharge in three stages: a tap checks the amount and registers an order, the order's
 * event opens the host's payment page, and the host's callback leaves the screen. The amount
 * travels through DataCenter, the order number through the event.
 */
#include "account/ChongZiView.h"

#include "account/AmountField.h"
#include "app/ApiDelegate.h"
#include "app/DataCenter.h"
#include "app/GlobalUtils.h"
#include "app/TipsManager.h"
#include "platform/engine/Log.h"
#include "protocol/Cmd.h"
#include "protocol/DinDanHandler.h"
#include "protocol/NetHttp.h"

namespace {

// The system return address: the page comes back to the app.
constexpr int kSystemReturn = 0;

}  // namespace

ChongZiView::ChongZiView(int viewId) : ViewBase(viewId) {}

ChongZiView::~ChongZiView() = default;

void ChongZiView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    bindClick(kBackButton, kBackTag, [this] { onBackKey(); });
    m_amount = std::make_unique<AmountField>(*this);
    bindClick("Button_xiayibu", kTagNext, [this] { onNext(); });
    listen(DinDanHandler::kOrderPaySuccess,
           [this](const std::string& orderId) { onPayBack(orderId); });
    ApiDelegate::getInstance()->setPayBack([this](int code) { onPayResult(code); }, this);
}

void ChongZiView::onExit() {
    // Both registrations capture this view, so both are dropped before it goes.
    stopListening();
    ApiDelegate::clearCallbacksOf(this);
    ViewBase::onExit();
}

void ChongZiView::onNext() {
    if (!m_amount || m_pageOpen) return;
    NetHttp* net = NetHttp::getInstance();
    // A second tap while the order is still being registered would create another one.
    if (net->inFlight(Cmd::kRechargeOrder) > 0) return;
    if (m_amount->isTooLarge()) {
        TipsManager::getInstance()->showFloatMsg(AmountField::kTooLargeText);
        return;
    }
    const auto amount = m_amount->amount();
    // Empty text, text with other characters and 0 all end here without a message; an amount over
    // the limit was reported above.
    if (!amount || *amount <= 0) return;
    // Stored before the request, whose call does not carry the amount.
    DataCenter::getInstance()->setRechargeMoney(*amount);
    net->rechargeSaveOrder("");
}

void ChongZiView::onPayBack(const std::string& orderId) {
    // Set before the host is called and not reset here, because the result below leaves the
    // screen.
    m_pageOpen = true;
    ApiDelegate::getInstance()->pay(kSystemReturn, orderId);
}

void ChongZiView::onPayResult(int code) {
    // The code is only logged; the screen goes back whatever it says.
    tv::Log::info("ChongZiView::onPayResult=============%d", code);
    onBackKey();
}
