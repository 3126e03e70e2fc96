/*
 * Builds the page on entering; the two buttons lead out through ApiDelegate and ViewManger, and
 * without a layout neither they nor the bottom bar are set up.
 */
#include "social/MyYingziView.h"

#include "app/ApiDelegate.h"
#include "app/GlobalUtils.h"
#include "app/ViewManger.h"

MyYingziView::MyYingziView(int viewId) : ViewBase(viewId) {}

void MyYingziView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    bindClick("Button_fuwu", kTagChat, [] { ApiDelegate::getInstance()->JumpToChat(); });
    bindClick("Button_paizhao", kTagPaidPhoto,
              [] { ViewManger::getInstance()->showView(ViewId::SelectCityView); });
    showBottomBar(kShadowTab);
}
