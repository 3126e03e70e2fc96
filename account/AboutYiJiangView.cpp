/*
 * Builds the feedback menu on entry and routes its taps: back through the view's own back key, the
 * two panels through the view manager. Without the layout nothing is bound.
 */
#include "account/AboutYiJiangView.h"

#include "app/GlobalUtils.h"
#include "app/ViewManger.h"

AboutYiJiangView::AboutYiJiangView(int viewId) : ViewBase(viewId) {}

void AboutYiJiangView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    bindClick(kBackButton, kBackTag, [this] { onBackKey(); });
    ViewManger* views = ViewManger::getInstance();
    bindClick("Panel_tousu", kTagAdvice, [views] { views->showView(ViewId::MyAdviceInfo); });
    bindClick("Panel_guanyuzelvor", kTagAbout,
              [views] { views->showView(ViewId::AboutZelvorInfo); });
}
