/*
 * Confirms a paid sub-account order in a panel. Going on and backing out both close it through
 * onPaySuccess(), but only pay() also tells the view beneath. setInfo() works before or after
 * entry, since the values are stored and onEnter() shows them again.
 */
#include "account/QuerenZhifuView.h"

#include "account/SubAccountPayTarget.h"
#include "app/GlobalUtils.h"
#include "app/TipsManager.h"
#include "app/ViewManger.h"

QuerenZhifuView::QuerenZhifuView(int viewId) : ViewBase(viewId) {}

void QuerenZhifuView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    bindClick(kBackButton, kBackTag, [this] { onBackKey(); });
    bindClick("Button_xiayibu", kTagNext, [this] { pay(); });
    updateInfo();
    TipsManager::getInstance()->showFloatMsg(kSuccessText);
    m_screenKeys.take();
}

void QuerenZhifuView::onExit() {
    m_screenKeys.give();
    ViewBase::onExit();
}

void QuerenZhifuView::onBackKey() { onPaySuccess(); }

void QuerenZhifuView::setInfo(int amount, int subId) {
    m_amount = amount;
    m_subId = subId;
    updateInfo();
}

void QuerenZhifuView::updateInfo() {
    if (rootWidget()) setText("Panel_jine/Label_jiage1", std::to_string(m_amount));
}

// The screen beneath is asked by type: only a screen that paid for a sub-account is told.
void QuerenZhifuView::pay() {
    // The id and the target are fetched before the panel is hidden, so the hand-over does not
    // depend on what hiding changes.
    const int subId = m_subId;
    auto* target = ViewManger::getInstance()->getCurrViewAs<SubAccountPayTarget>();
    onPaySuccess();
    if (target) target->onPaySuccess(subId);
}

void QuerenZhifuView::onPaySuccess() {
    ViewManger* views = ViewManger::getInstance();
    // Hides the panel only while this object is the one registered under its id, so a replacement
    // stays open.
    if (views->getPanel(viewId()) == this) views->hidePanel(viewId());
}
