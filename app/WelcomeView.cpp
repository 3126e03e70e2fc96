/*
 * Shows a splash layout, waits through an action sequence, then has ViewManger open the edition's
 * first screen.
 */
#include "app/WelcomeView.h"

#include "app/AppConfig.h"
#include "app/GlobalUtils.h"
#include "app/ViewManger.h"
#include "platform/engine/CallFunc.h"
#include "platform/engine/DelayTime.h"
#include "platform/engine/Director.h"
#include "platform/engine/Sequence.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Widget.h"

WelcomeView::WelcomeView(int viewId) : ViewBase(viewId) {}

void WelcomeView::onEnter() {
    ViewBase::onEnter();
    if (tv::Widget* splash = tv::LayoutReader::getInstance()->widgetFromFile(kLayout)) {
        addChild(splash);
        setFullScreen(splash);
    }
    // Started even when the layout fails to load, so start-up still moves on.
    runAction(tv::Sequence::create(
        {tv::DelayTime::create(kShowSeconds), tv::CallFunc::create([this] { showFirstView(); })}));
}

void WelcomeView::showFirstView() {
    ViewManger* views = ViewManger::getInstance();
    if (isMingrenEdition()) {
        views->showView(ViewId::LoginView);
    } else {
        // Opened with a value, which ViewManger stores and passes again when the user comes back.
        views->showView(ViewId::FirstPageView, tv::Value(kUserFirstValue));
    }
    // Must follow showView, which is the call that records the splash's id.
    views->removeFromHistory(viewId());
}

void WelcomeView::onBackKey() { tv::Director::getInstance()->end(); }
