/*
 * Runs a three-step wizard in which the server's answers, not the next button, move the steps on.
 * The submitted account comes back as an order id, the balance and price asked for with it open
 * the payment step, and the id of the paid sub-account opens the rights step. next() only sends
 * what belongs to m_step. m_orderId links the account to its payment, m_subId links the payment to
 * the rights, and m_awaitingHostPayment holds back a second payment.
 */
#include "business/SubAccountTableView.h"

#include "account/AccountPayment.h"
#include "app/ApiDelegate.h"
#include "app/DataCenter.h"
#include "app/GlobalUtils.h"
#include "app/TipsManager.h"
#include "app/ViewManger.h"
#include "business/NumberText.h"
#include "business/SubAccountSteps.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"
#include "protocol/DarenSubAccountHandler.h"
#include "protocol/NetHttp.h"

namespace {

// Indexed in the order of Step. The panels are numbered differently: payment is Panel_3 and the
// rights are Panel_2.
constexpr const char* kCaptions[] = {"Image_caidan/Label_zizhanghao", "Image_caidan/Label_zhifu",
                                     "Image_caidan/Label_quanxian"};
constexpr const char* kPriceLabel = "Panel_3/Panel_1/Label_jiage1";
constexpr const char* kBalanceOption = "Panel_3/Panel_2/Panel_zelvor";
constexpr const char* kHostOption = "Panel_3/Panel_2/Panel_qita";
// size() counts bytes, and a digit is one byte: "12345" is refused, "123456" passes. This is a
// minimum length, not a check for digits.
constexpr size_t kMinCodeBytes = 6;

int loggedInUser() { return DataCenter::getInstance()->m_userId; }
NetHttp* net() { return NetHttp::getInstance(); }
TipsManager* tips() { return TipsManager::getInstance(); }

}  // namespace

SubAccountTableView::SubAccountTableView(int viewId) : ViewBase(viewId) {}

// --- entering and leaving

void SubAccountTableView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    bindBack();
    bindClick("Button_xiayibu", kTagNext, [this] { next(); });
    bindClick("Panel_1/Button_yanzhengma", kTagCode, [this] { askCode(); });
    bindForm();
    initPrivate();
    listen(DarenSubAccountHandler::kCreateSubAccountSuccess,
           [this](const std::string& orderId) { onSubmitZiliaoBack(orderId); });
    listen(DarenSubAccountHandler::kAccountLookupPayinfo,
           [this](const std::vector<int>& balanceAndPrice) { onPayInfoBack(balanceAndPrice); });
    listen(DarenSubAccountHandler::kSubAccountQuanxianSuccess, [this] { onQuanxianBack(); });
    listen(DarenSubAccountHandler::kQuerySubAccountRes,
           [this](const int& subId) { onQuerySubBack(subId); });
    // A shortage is told by text added to the balance in onPayInfoBack(), so this label stays
    // hidden.
    if (tv::Widget* warning = find(std::string(kBalanceOption) + "/Label_yue"))
        warning->setVisible(false);
    step1();
    ApiDelegate::getInstance()->setPayBack([this](int code) { onPayResult(code); }, this);
}

void SubAccountTableView::onExit() {
    // The countdown's callback writes to a label of this view through a plain pointer, so it is
    // stopped before the view is left.
    m_countdown.stop();
    ViewBase::onExit();
}

void SubAccountTableView::bindForm() { m_form.bind(*this, "Panel_1"); }

void SubAccountTableView::initPrivate() {
    // The switches join on entry and wait for no answer: these rights are given for the first
    // time, not read back.
    m_switches.addPanels(*this, "Panel_2", PermissionSwitches::stylistRights());
}

// --- steps

void SubAccountTableView::showStep(int step, const char* caption, const char* panel) {
    m_step = step;
    // Captions and panels are matched by pointer, so `caption` must be one of kCaptions and
    // `panel` one of the three listed; another path would leave every caption grey and every panel
    // hidden.
    SubAccountSteps::show(
        {find<tv::Text>(kCaptions[0]), find<tv::Text>(kCaptions[1]), find<tv::Text>(kCaptions[2])},
        find<tv::Text>(caption), {find("Panel_1"), find("Panel_2"), find("Panel_3")}, find(panel));
    if (tv::Widget* line = find("Image_caidan/Image_line")) line->setVisible(false);
}

void SubAccountTableView::step1() { showStep(kAccountStep, kCaptions[0], "Panel_1"); }

void SubAccountTableView::step2() {
    showStep(kPaymentStep, kCaptions[1], "Panel_3");
    bindClick(kBalanceOption, kTagBalance, [this] { setIndex(kBalance); });
    bindClick(kHostOption, kTagHostPage, [this] { setIndex(kHostPage); });
    // Runs on each arrival at this step, so the pictures and m_payMethod agree on the balance as
    // the default.
    setIndex(kBalance);
}

void SubAccountTableView::step3() { showStep(kRightsStep, kCaptions[2], "Panel_2"); }

void SubAccountTableView::setIndex(int method) {
    m_payMethod = method;
    setPicture(find(kBalanceOption), "Image_tu", method == kBalance ? kChosen : kNotChosen);
    setPicture(find(kHostOption), "Image_tu2", method == kHostPage ? kChosen : kNotChosen);
}

// --- the account step

void SubAccountTableView::askCode() {
    // Only an empty number is turned away here; accountRefusal() is not asked until the account is
    // submitted.
    const std::string mobile = m_form.mobile();
    if (mobile.empty()) {
        tips()->showFloatMsg(SubAccountForm::kNoMobileText);
        return;
    }
    auto* label = find<tv::Text>("Panel_1/Button_yanzhengma/Label_yanzhengma");
    m_countdown.start(find("Panel_1/Button_yanzhengma"), [label](const std::string& text) {
        if (label) label->setString(text);
    });
    net()->getYanzhenSubAccount(loggedInUser(), mobile);
}

void SubAccountTableView::next() {
    switch (m_step) {
        case kAccountStep:
            submitAccount();
            return;
        case kPaymentStep:
            pay();
            return;
        case kRightsStep:
            // m_subId is set before step3() on both ways to this step. The view is left in
            // onQuanxianBack(), once the save is confirmed.
            net()->setSubAccountAuth(loggedInUser(), std::to_string(m_subId),
                                     m_switches.grantedText());
            return;
        default:
            return;
    }
}

void SubAccountTableView::submitAccount() {
    if (const char* refusal = m_form.accountRefusal()) {
        tips()->showFloatMsg(refusal);
        return;
    }
    if (m_form.code().size() < kMinCodeBytes) {
        tips()->showMessageBox(kBadCodeText, kMessageSeconds);
        return;
    }
    net()->createSubAccount(loggedInUser(), m_form.mobile(), m_form.password(), m_form.code());
}

void SubAccountTableView::onSubmitZiliaoBack(const std::string& orderId) {
    // Kept for the payment and for every later question about it. The account step stays on screen
    // until the balance and price arrive.
    m_orderId = orderId;
    net()->getPayInfo(loggedInUser(), orderId, kPayType);
}

void SubAccountTableView::onPayInfoBack(const std::vector<int>& balanceAndPrice) {
    // Both values are read by position, balance first. A shorter answer is ignored and the step
    // does not change.
    if (balanceAndPrice.size() < 2) return;
    const int balance = balanceAndPrice[0];
    const int price = balanceAndPrice[1];
    setText(kPriceLabel, std::to_string(price));
    // With balance 50 and price 80 the shortage text follows the 50; with 80 and 80 only the
    // number is shown. The payment step opens either way.
    setText(find(kBalanceOption), "Label_jiage1",
            std::to_string(balance) + (price > balance ? kShortOfMoneyText : ""));
    step2();
}

// --- the payment step

// While the host's payment is unconfirmed, "next" asks the server again instead of paying twice.
void SubAccountTableView::pay() {
    if (m_awaitingHostPayment) {
        tips()->showFloatMsg(kPayingText);
        net()->queryPaySubAccountRes(loggedInUser(), m_orderId);
        return;
    }
    if (m_payMethod == kHostPage) {
        // Set before the page opens, because onPayResult() ignores any result that arrives while
        // the flag is down.
        m_awaitingHostPayment = true;
        ApiDelegate::getInstance()->pay(kSystemReturnAddress, m_orderId);
        return;
    }
    payFromBalance();
}

// Whatever the page reports, the server says whether the order is paid: a paid one moves on to
// the permissions, an unpaid one may be paid again.
void SubAccountTableView::onPayResult(int code) {
    tv::Log::info("SubAccountTableView::onPayResult=============%d", code);
    if (!m_awaitingHostPayment || m_orderId.empty()) return;
    net()->queryPaySubAccountRes(loggedInUser(), m_orderId);
}

// The id doubles as the result: a positive one means paid. With 0 the payment step stays, and the
// lowered flag lets next() pay again.
void SubAccountTableView::onQuerySubBack(int subId) {
    m_awaitingHostPayment = false;
    m_subId = subId;
    if (subId > 0) step3();
}

// The balance route is only taken while the waiting flag is down, so there is none to clear here.
void SubAccountTableView::onPaySuccess(int subId) {
    m_subId = subId;
    step3();
}

// Panels 86 and 87 take the pay password and hand the new sub-account back (onPaySuccess).
void SubAccountTableView::payFromBalance() {
    // The price is read back from the label that onPayInfoBack() filled, so that label must hold
    // nothing but the number.
    const auto* price = find<tv::Text>(kPriceLabel);
    AccountPayment::openSubAccountPanel(NumberText::toIntOrZero(price ? price->getString() : ""),
                                        m_orderId);
}

// --- the rights step

void SubAccountTableView::onQuanxianBack() {
    // The terms page has to leave the history before going back, otherwise the back step would
    // land on it instead of the list.
    ViewManger::getInstance()->removeFromHistory(ViewId::SubAccountRuKouView);
    onBackKey();
}
