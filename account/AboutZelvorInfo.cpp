/*
 * Shows a page that needs no data and binds nothing but its back button.
 */
#include "account/AboutZelvorInfo.h"

#include "app/GlobalUtils.h"

AboutZelvorInfo::AboutZelvorInfo(int viewId) : ViewBase(viewId) {}

void AboutZelvorInfo::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    bindClick(kBackButton, kBackTag, [this] { onBackKey(); });
}
