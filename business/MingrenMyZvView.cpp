/*
 * Wires the entries of the page to their screens. Profile, sub-accounts and account go through
 * AuthorityGate with the right each needs and the refusal text, while settings and messages open
 * directly. Without the layout neither the taps nor the bottom bar are set up.
 */
#include "business/MingrenMyZvView.h"

#include "app/AppConfig.h"
#include "app/DataCenter.h"
#include "app/GlobalUtils.h"
#include "app/ViewManger.h"
#include "business/AuthorityGate.h"

MingrenMyZvView::MingrenMyZvView(int viewId) : ViewBase(viewId) {}

void MingrenMyZvView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    bindBack();
    bindClick("Image_ziliao", kTagProfile, [] {
        AuthorityGate::open(DataCenter::kAuthProfile, ViewId::MingrenInfoManagerView, kNoRightText);
    });
    bindClick("Image_zizhanghao", kTagSubAccounts, [] {
        AuthorityGate::open(DataCenter::kAuthSubAccounts, ViewId::SubAccountGMView, kNoRightText);
    });
    bindClick("Image_zhanghu", kTagAccount, [] {
        AuthorityGate::open(DataCenter::kAuthAccount, ViewId::UserAccountView, kNoRightText);
    });
    bindClick("Image_xitongshezhi", kTagSettings,
              [] { ViewManger::getInstance()->showView(ViewId::SheziView); });
    onTap(find("Panel_daohang/Button_4"),
          [] { ViewManger::getInstance()->showView(ViewId::MessageView); });
    // This page sits at tab 3 in the celebrity edition and at tab 4 otherwise.
    showBottomBar(isMingrenEdition() ? kCelebrityTab : kUserEditionTab);
}
