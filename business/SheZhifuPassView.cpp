/*
 * Collects a new pay password in a panel over another screen and hands it on. commit() checks the
 * rows, stores the password in the DataCenter record and calls finish(), without a request of its
 * own. A successful set-password reply also ends in finish(), which informs the wizard and hides
 * the panel.
 */
#include "business/SheZhifuPassView.h"

#include "app/DataCenter.h"
#include "app/GlobalUtils.h"
#include "app/TipsManager.h"
#include "app/ViewManger.h"
#include "business/SubmitRenzhenView.h"
#include "protocol/ResponseResult.h"
#include "protocol/ShopHandler.h"

SheZhifuPassView::SheZhifuPassView(int viewId) : ViewBase(viewId) {}

void SheZhifuPassView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    bindClick(kBackButton, kBackTag, [this] { onBackKey(); });
    bindClick("Panel_daohang/Label_xiayibu", kTagCommit, [this] { commit(); });
    m_rows = std::make_unique<NewPayPasswordRows>(*this);
    listen(ShopHandler::kShopSheziPassRes,
           [this](const ResponseResult& result) { onSetPassBack(result); });
    m_screenKeys.take();
}

void SheZhifuPassView::onExit() {
    m_screenKeys.give();
    ViewBase::onExit();
}

void SheZhifuPassView::onBackKey() { ViewManger::getInstance()->hidePanel(viewId()); }

void SheZhifuPassView::commit() {
    // The rows are missing when the layout couldn't be created, as onEnter() returns before making
    // them.
    if (!m_rows) return;
    if (const char* problem = m_rows->problem()) {
        TipsManager::getInstance()->showFloatMsg(problem);
        return;
    }
    DataCenter::getInstance()->m_shenQingDaren.password = m_rows->password();
    finish();
}

void SheZhifuPassView::onSetPassBack(const ResponseResult& result) {
    if (result.code != 1) {
        TipsManager::getInstance()->showFail(kSetFailText);
        return;
    }
    finish();
}

void SheZhifuPassView::finish() {
    // The wizard is told only if it is the current view; the panel is hidden either way.
    if (auto* wizard = ViewManger::getInstance()->getCurrViewAs<SubmitRenzhenView>())
        wizard->onSetZhifuSuccess();
    ViewManger::getInstance()->hidePanel(viewId());
}
