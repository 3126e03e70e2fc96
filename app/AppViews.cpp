/*
 * Connects the app shell's view classes and login requests to the singletons that serve them. Both
 * login callbacks look up their target when they run, not when they are installed.
 */
#include "app/AppViews.h"

#include "app/ApiDelegate.h"
#include "app/BottomNavMingrenView.h"
#include "app/BottomNavView.h"
#include "app/TestView.h"
#include "app/TxtInputView.h"
#include "app/ViewManger.h"
#include "app/WelcomeView.h"
#include "protocol/NetHttp.h"

// One line per class; the view-id table says which ids build it.
void registerAppViews(ViewManger& views) {
    views.registerView<WelcomeView>();
    views.registerView<BottomNavView>();
    views.registerView<BottomNavMingrenView>();
    views.registerView<TxtInputView>();
    views.registerView<TestView>();
}

void installTransportLogin() {
    NetHttp::getInstance()->setLoginRequest(
        [] { ViewManger::getInstance()->showView(ViewId::LoginView); });
}

void installHostLogin(ViewManger& views) {
    // The callback captures nothing, so it does not depend on the lifetime of the views argument.
    views.setLoginRequest([] { ApiDelegate::getInstance()->doLogin(); });
}
