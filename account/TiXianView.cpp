/*
 * Sends a withdrawal of the amount typed in. onEnter creates the amount field before it binds the
 * button, onSubmit checks the amount and sends it, and the success event leads back.
 */
#include "account/TiXianView.h"

#include "account/AmountField.h"
#include "app/DataCenter.h"
#include "app/GlobalUtils.h"
#include "app/TipsManager.h"
#include "protocol/Cmd.h"
#include "protocol/CommonHandler.h"
#include "protocol/NetHttp.h"
#include "protocol/ResponseResult.h"

TiXianView::TiXianView(int viewId) : ViewBase(viewId) {}

TiXianView::~TiXianView() = default;

void TiXianView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    bindClick(kBackButton, kBackTag, [this] { onBackKey(); });
    m_amount = std::make_unique<AmountField>(*this);
    bindClick("Button_xiayibu", kTagSubmit, [this] { onSubmit(); });
    listen(CommonHandler::kTixianSuccess, [this](const ResponseResult&) { onBackKey(); });
}

void TiXianView::onExit() {
    stopListening();
    ViewBase::onExit();
}

void TiXianView::onSubmit() {
    if (!m_amount) return;
    NetHttp* net = NetHttp::getInstance();
    if (net->inFlight(Cmd::kWithdraw) > 0) return;
    // Asked before amount(), so that a figure that is too large gets its message; the check below
    // ends silently.
    if (m_amount->isTooLarge()) {
        TipsManager::getInstance()->showFloatMsg(AmountField::kTooLargeText);
        return;
    }
    const auto amount = m_amount->amount();
    // No value and 0 are dropped without a message; 1 is the smallest amount sent.
    if (!amount || *amount < 1) return;
    net->tixian(DataCenter::getInstance()->m_userId, *amount);
}
