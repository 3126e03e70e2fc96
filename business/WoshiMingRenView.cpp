/*
 * Shows an explanatory screen whose button opens ShenQingMinrenView; if the layout can't be
 * created, neither back nor the button is bound.
 */
#include "business/WoshiMingRenView.h"

#include "app/GlobalUtils.h"
#include "app/ViewManger.h"

WoshiMingRenView::WoshiMingRenView(int viewId) : ViewBase(viewId) {}

void WoshiMingRenView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    bindBack();
    bindClick("Button_tijiao", kTagApply,
              [] { ViewManger::getInstance()->showView(ViewId::ShenQingMinrenView); });
}
