/*
 * Lets the user choose between the account balance and the host's payment page, then starts the
 * payment of the order in the shared order-pay record. Entering zeroes the record's amounts,
 * registers the listeners and only then requests the pay information, whose arrival fills the
 * labels and opens the balance route. That route compares price and balance, asks the server about
 * the pay password and moves on to the matching screen. The other route hands the order to
 * ApiDelegate, and its result callback runs the back action.
 */
#include "account/PayMethodView.h"

#include "app/ApiDelegate.h"
#include "app/DataCenter.h"
#include "app/GlobalUtils.h"
#include "app/OrderPayVo.h"
#include "app/TipsManager.h"
#include "app/ViewManger.h"
#include "platform/engine/Log.h"
#include "platform/ui/Text.h"
#include "protocol/CommonHandler.h"
#include "protocol/DarenSubAccountHandler.h"
#include "protocol/NetHttp.h"
#include "protocol/ResponseResult.h"

namespace {

constexpr const char* kBalanceOption = "Panel_2/Panel_zelvor";
constexpr const char* kOtherOption = "Panel_2/Panel_qita";
constexpr const char* kBalanceLabel = "Panel_2/Panel_zelvor/Label_jiage1";
constexpr const char* kPriceLabel = "Image_43/Label_jiage_0";

DataCenter* user() { return DataCenter::getInstance(); }

OrderPayVo* order() { return user()->getOrderPay(); }

std::string yuan(int amount) { return "￥" + std::to_string(amount); }

}  // namespace

PayMethodView::PayMethodView(int viewId) : ViewBase(viewId) {}

void PayMethodView::onEnter() {
    ViewBase::onEnter();
    // Price, balance and time are this order's only once its pay information is in: what the
    // record holds now may be another order's.
    OrderPayVo* paying = order();
    paying->payMoney = 0;
    paying->userMoney = 0;
    paying->orderTime.clear();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    bindWidgets();
    setIndex(kBalance);
    // Both listeners are in place before requestPayInfo() sends anything, so no answer can come in
    // unheard.
    listen(CommonHandler::kHasSetPayPass,
           [this](const ResponseResult& result) { onQueryPayPassBack(result); });
    listen(DarenSubAccountHandler::kAccountLookupPayinfo,
           [this](const std::vector<int>&) { onPayInfo(); });
    requestPayInfo();
    // The callback captures this view, so it is registered under `this`, the same key onExit()
    // uses to take it back.
    ApiDelegate::getInstance()->setPayBack([this](int code) { onPayResult(code); }, this);
}

void PayMethodView::onExit() {
    stopListening();
    ApiDelegate::clearCallbacksOf(this);
    ViewBase::onExit();
}

void PayMethodView::bindWidgets() {
    bindClick(kBackButton, kBackTag, [this] { onBackKey(); });
    // This label stays hidden because onPayInfo() appends the shortage note to the balance text
    // itself.
    if (tv::Widget* shortNote = find(std::string(kBalanceOption) + "/Label_yue"))
        shortNote->setVisible(false);
    setText(kBalanceLabel, "0");
    setText(kPriceLabel, yuan(0));
    bindClick("Image_43/Button_tijiao", kTagPay, [this] { onPay(); });
    bindClick(kBalanceOption, kTagBalance, [this] { setIndex(kBalance); });
    bindClick(kOtherOption, kTagOther, [this] { setIndex(kOtherPayment); });
}

// Only records and shows the choice; nothing is paid until onPay() reads m_index.
void PayMethodView::setIndex(int index) {
    m_index = index;
    const bool balance = index == kBalance;
    setPicture(rootWidget(), std::string(kBalanceOption) + "/Image_tu",
               balance ? kSelected : kUnselected);
    setPicture(rootWidget(), std::string(kOtherOption) + "/Image_tu2",
               balance ? kUnselected : kSelected);
}

void PayMethodView::requestPayInfo() {
    NetHttp::getInstance()->getPayInfo(user()->m_userId, order()->orderId, kPayType);
}

// The event's own data is ignored: the amounts come from the order-pay record. With payMoney 30
// and userMoney 20 the balance label reads "20余额不足" and the price "￥30"; equal amounts get no
// note.
void PayMethodView::onPayInfo() {
    m_hasPayInfo = true;
    const OrderPayVo* paying = order();
    std::string balance = std::to_string(paying->userMoney);
    if (paying->userMoney < paying->payMoney) balance += kShortText;
    setText(kBalanceLabel, balance);
    setText(kPriceLabel, yuan(paying->payMoney));
}

void PayMethodView::onPay() {
    // This route needs no pay information: it uses only the pay flag and order id, which onEnter()
    // leaves untouched.
    if (m_index == kOtherPayment) {
        const OrderPayVo* paying = order();
        ApiDelegate::getInstance()->pay(paying->payFlag, paying->orderId);
        return;
    }
    payFromBalance();
}

void PayMethodView::payFromBalance() {
    // Before the information arrives both amounts are 0, and 0 > 0 is false, so the check below
    // would let the payment through. The tap asks for the information again instead.
    if (!m_hasPayInfo) {
        TipsManager::getInstance()->showFloatMsg(kInfoPendingText);
        requestPayInfo();
        return;
    }
    const OrderPayVo* paying = order();
    if (paying->payMoney > paying->userMoney) {
        TipsManager::getInstance()->showMessageBox(kNotEnoughText, kNotEnoughSeconds);
        return;
    }
    // The answer comes back through kHasSetPayPass to onQueryPayPassBack(), which picks the next
    // screen.
    NetHttp::getInstance()->hasSetPayPass(user()->m_userId);
}

void PayMethodView::onQueryPayPassBack(const ResponseResult& result) {
    ViewManger* views = ViewManger::getInstance();
    // Only code 1 leads to the password entry; every other code opens the screen that sets a
    // password.
    if (result.code == 1) {
        views->showView(ViewId::PayZelvorView);
    } else {
        views->showView(ViewId::SheziPayPwdView1, tv::Value(kSetPayPassword));
    }
}

// The code is only logged; the screen is left whatever its value.
void PayMethodView::onPayResult(int code) {
    tv::Log::info("PayMethodView::onPayResult=====================%d", code);
    onBackKey();
}
