/*
 * Loads the layout and wires the back button and two buttons, each leading to its own application
 * screen. If the layout can't be created, nothing is bound.
 */
#include "business/KaiSheDianPuView.h"

#include "app/GlobalUtils.h"
#include "app/ViewManger.h"

KaiSheDianPuView::KaiSheDianPuView(int viewId) : ViewBase(viewId) {}

void KaiSheDianPuView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    bindBack();
    bindClick("Button_mingren", kTagCelebrity,
              [] { ViewManger::getInstance()->showView(ViewId::ShenQingMinrenView); });
    bindClick("Button_ziliao", kTagStylist,
              [] { ViewManger::getInstance()->showView(ViewId::SubmitRenzhenView); });
}
