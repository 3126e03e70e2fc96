/*
 * Takes a new pay password typed in two rows and submits it. onEnter builds the rows and listens
 * for the answer, and submit checks the rows before it sends. onSuccess also handles refusals: a
 * code other than 1 shows the failure text and leaves the screen open.
 */
#include "account/SheziPayPwdView.h"

#include "app/DataCenter.h"
#include "app/GlobalUtils.h"
#include "app/TipsManager.h"
#include "app/ViewManger.h"
#include "protocol/Cmd.h"
#include "protocol/NetHttp.h"
#include "protocol/ResponseResult.h"
#include "protocol/ShopHandler.h"

SheziPayPwdView::SheziPayPwdView(int viewId) : ViewBase(viewId) {}

SheziPayPwdView::~SheziPayPwdView() = default;

void SheziPayPwdView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    bindClick(kBackButton, kBackTag, [this] { onBackKey(); });
    bindClick("Panel_daohang/Label_xiayibu", kTagSubmit, [this] { submit(); });
    m_rows = std::make_unique<NewPayPasswordRows>(*this);
    listen(ShopHandler::kShopSheziPassRes,
           [this](const ResponseResult& result) { onSuccess(result); });
}

void SheziPayPwdView::onExit() {
    stopListening();
    ViewBase::onExit();
}

void SheziPayPwdView::submit() {
    if (!m_rows) return;
    // Null means the rows may be sent; otherwise this is the text to show, and no request goes
    // out.
    if (const char* problem = m_rows->problem()) {
        TipsManager::getInstance()->showFloatMsg(problem);
        return;
    }
    NetHttp* net = NetHttp::getInstance();
    if (net->inFlight(Cmd::kSetPayPassword) > 0) return;
    net->sendZhifuPass(DataCenter::getInstance()->m_userId, m_rows->password());
}

void SheziPayPwdView::onSuccess(const ResponseResult& result) {
    if (result.code != 1) {
        TipsManager::getInstance()->showFail(kFailedText);
        return;
    }
    // The code screen leaves the history before onBackKey runs, so that going back does not return
    // to the verification step.
    ViewManger::getInstance()->removeFromHistory(ViewId::SheziPayPwdView1);
    TipsManager::getInstance()->showFloatMsg(kSetText);
    onBackKey();
}
