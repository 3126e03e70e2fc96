/*
 * Collects the pay password for one order and swaps itself for the success panel when the payment
 * is reported. The caller supplies amount and order id through setInfo, the password entry sends
 * them off in pay, and the success event comes back to onMimaSuccess. The screen keys are taken at
 * the end of a successful entry and given back on exit.
 */
#include "account/ZelvorAccountPayView.h"

#include "account/PayPasswordEntry.h"
#include "account/QuerenZhifuView.h"
#include "app/GlobalUtils.h"
#include "app/ViewManger.h"
#include "protocol/DarenSubAccountHandler.h"

ZelvorAccountPayView::ZelvorAccountPayView(int viewId) : ViewBase(viewId) {}

ZelvorAccountPayView::~ZelvorAccountPayView() = default;

void ZelvorAccountPayView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    bindClick(kBackButton, kBackTag, [this] { onBackKey(); });
    bindClick("Button_xiayibu", kTagPay, [this] { pay(); });
    m_entry = std::make_unique<PayPasswordEntry>(*this);
    updateInfo();
    listen(DarenSubAccountHandler::kAccountSubPaySuccess,
           [this](const std::vector<int>& result) { onMimaSuccess(result); });
    m_screenKeys.take();
}

void ZelvorAccountPayView::onExit() {
    stopListening();
    m_screenKeys.give();
    ViewBase::onExit();
}

void ZelvorAccountPayView::onBackKey() {
    ViewManger* views = ViewManger::getInstance();
    // Hides only if the manager still holds this very object under the id, so a stale call cannot
    // close another panel.
    if (views->getPanel(viewId()) == this) views->hidePanel(viewId());
}

void ZelvorAccountPayView::setInfo(int amount, const std::string& orderId) {
    m_amount = amount;
    m_orderId = orderId;
    updateInfo();
}

void ZelvorAccountPayView::updateInfo() {
    // setInfo may come before the layout exists. The amount is then only stored, and the call in
    // onEnter shows it.
    if (rootWidget()) setText("Panel_jine/Label_jiage1", "￥" + std::to_string(m_amount));
}

void ZelvorAccountPayView::pay() {
    // The entry exists only once onEnter has built the layout; before that a call does nothing.
    if (m_entry) m_entry->pay(m_orderId, kSubAccountOrder);
}

// This panel closes before the next one opens, so the screen beneath gets its keys back from
// us first and the success panel takes them from there.
void ZelvorAccountPayView::onMimaSuccess(const std::vector<int>& balanceAndSubId) {
    // A short answer is filled with zeros: {500} gives balance 500 and sub-account id 0, and an
    // empty one gives 0 and 0.
    const int balance = balanceAndSubId.size() > 0 ? balanceAndSubId[0] : 0;
    const int subId = balanceAndSubId.size() > 1 ? balanceAndSubId[1] : 0;
    ViewManger* views = ViewManger::getInstance();
    onBackKey();
    auto* success = dynamic_cast<QuerenZhifuView*>(views->showPanel(ViewId::QuerenZhifuView));
    if (success) success->setInfo(balance, subId);
}
