/*
 * Runs a wizard of two panels, the account form and then its rights. Taps only send requests; the
 * server's answers move it on: onSubmitZiliaoBack stores the new account's id and opens the
 * rights, and onQuanxianBack leaves the screen. save sends that id with the switches, so
 * registration has to succeed first.
 */
#include "business/MingrenSubAccountView.h"

#include "app/DataCenter.h"
#include "app/GlobalUtils.h"
#include "app/TipsManager.h"
#include "app/ViewManger.h"
#include "business/SubAccountSteps.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"
#include "protocol/DarenSubAccountHandler.h"
#include "protocol/NetHttp.h"

namespace {

int loggedInUser() { return DataCenter::getInstance()->m_userId; }

}  // namespace

MingrenSubAccountView::MingrenSubAccountView(int viewId) : ViewBase(viewId) {}

void MingrenSubAccountView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    bindBack();
    m_accountPanel = find("Panel_1");
    m_rightsPanel = find("Panel_2");
    bindClick("Panel_1/Button_yanzhengma", kTagCode, [this] { askCode(); });
    bindForm();
    initPrivate();
    listen(DarenSubAccountHandler::kCreateSubAccountSuccess,
           [this](const std::string& subId) { onSubmitZiliaoBack(subId); });
    listen(DarenSubAccountHandler::kSubAccountQuanxianSuccess, [this] { onQuanxianBack(); });
    // Comes last because it uses the panel pointers found above.
    step1();
}

void MingrenSubAccountView::bindForm() { m_form.bind(*this, "Panel_1"); }

void MingrenSubAccountView::initPrivate() {
    m_switches.addPanels(*this, "Panel_2", PermissionSwitches::allRights());
}

void MingrenSubAccountView::step1() {
    SubAccountSteps::show({find<tv::Text>("Panel_caidan/Label_zizhanghao"),
                           find<tv::Text>("Panel_caidan/Label_quanxian")},
                          find<tv::Text>("Panel_caidan/Label_zizhanghao"),
                          {m_accountPanel, m_rightsPanel}, m_accountPanel);
    if (tv::Widget* line = find("Panel_caidan/Image_line")) line->setVisible(false);
    // The two steps' buttons share a name but sit in different panels, so each is bound by its
    // full path.
    bindClick("Panel_1/Button_xiayibu", kTagRegister, [this] { registerAccount(); });
}

void MingrenSubAccountView::step2() {
    SubAccountSteps::show({find<tv::Text>("Panel_caidan/Label_zizhanghao"),
                           find<tv::Text>("Panel_caidan/Label_quanxian")},
                          find<tv::Text>("Panel_caidan/Label_quanxian"),
                          {m_accountPanel, m_rightsPanel}, m_rightsPanel);
    if (tv::Widget* line = find("Panel_caidan/Image_line")) line->setVisible(false);
    // Bound only once the rights are shown, which is after m_subId has been set.
    bindClick("Panel_2/Button_xiayibu", kTagSave, [this] { save(); });
}

bool MingrenSubAccountView::isOnRights() const {
    // The visible panel is itself the record of the current step; there is no separate counter.
    return m_rightsPanel && m_rightsPanel->isVisible();
}

// Every tap sends a new code: this wizard has no countdown.
void MingrenSubAccountView::askCode() {
    const std::string mobile = m_form.mobile();
    // Only the mobile is needed for a code; the whole form is checked in registerAccount.
    if (mobile.empty()) {
        TipsManager::getInstance()->showFloatMsg(SubAccountForm::kNoMobileText);
        return;
    }
    NetHttp::getInstance()->getYanzhenSubAccount(loggedInUser(), mobile);
}

void MingrenSubAccountView::registerAccount() {
    // A null refusal means the form may be sent.
    if (const char* refusal = m_form.accountRefusal()) {
        TipsManager::getInstance()->showFloatMsg(refusal);
        return;
    }
    // The panel stays as it is after sending; step2 waits for the success event, so a failed
    // registration leaves the form open.
    NetHttp::getInstance()->queryChildAccountRigster(loggedInUser(), m_form.mobile(),
                                                     m_form.password(), m_form.code(), 0, "", "");
}

void MingrenSubAccountView::save() {
    NetHttp::getInstance()->setSubAccountAuth(loggedInUser(), m_subId, m_switches.grantedText());
}

void MingrenSubAccountView::onSubmitZiliaoBack(const std::string& subId) {
    // Stored before step2 makes the save button live.
    m_subId = subId;
    step2();
}

void MingrenSubAccountView::onQuanxianBack() {
    // Must happen before onBackKey, so that going back passes over the entry screen instead of
    // landing on it.
    ViewManger::getInstance()->removeFromHistory(ViewId::SubAccountRuKouView);
    onBackKey();
}
