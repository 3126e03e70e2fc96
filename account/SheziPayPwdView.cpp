#include "account/SheziPayPwdView.h"

#include "account/PayPasswordBoxes.h"
#include "account/PayPasswordRule.h"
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
    m_row1 = PayPasswordBoxes::ofRow(*this, "Panel_1/Panel_mima");
    m_row2 = PayPasswordBoxes::ofRow(*this, "Panel_1_0/Panel_mima");
    listen(ShopHandler::kShopSheziPassRes,
           [this](const ResponseResult& result) { onSuccess(result); });
}

void SheziPayPwdView::onExit() {
    stopListening();
    ViewBase::onExit();
}

void SheziPayPwdView::submit() {
    if (!m_row1 || !m_row2) return;
    const std::string first = m_row1->text();
    const std::string second = m_row2->text();
    TipsManager* tips = TipsManager::getInstance();
    if (first.empty() && second.empty()) {
        tips->showFloatMsg(kEmptyText);
        return;
    }
    if (first != second) {
        tips->showFloatMsg(kMismatchText);
        return;
    }
    if (!PayPasswordRule::isValid(first)) {
        tips->showFloatMsg(kRuleText);
        return;
    }
    NetHttp* net = NetHttp::getInstance();
    if (net->inFlight(Cmd::kSetPayPassword) > 0) return;
    net->sendZhifuPass(DataCenter::getInstance()->m_userId, first);
}

void SheziPayPwdView::onSuccess(const ResponseResult& result) {
    if (result.code != 1) {
        TipsManager::getInstance()->showFail(kFailedText);
        return;
    }
    ViewManger::getInstance()->removeFromHistory(ViewId::SheziPayPwdView1);
    TipsManager::getInstance()->showFloatMsg(kSetText);
    onBackKey();
}
