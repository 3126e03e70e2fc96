/*
 * Shows the agreement panel, holding the screen keys from the end of a successful entry until
 * exit, and closes only while the manager still has this object registered under its id.
 */
#include "account/ZhuceXieyiView.h"

#include "app/GlobalUtils.h"
#include "app/ViewManger.h"

ZhuceXieyiView::ZhuceXieyiView(int viewId) : ViewBase(viewId) {}

ZhuceXieyiView::~ZhuceXieyiView() = default;

void ZhuceXieyiView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    bindClick("Image_daohang/Button_5", kTagClose, [this] { onBackKey(); });
    m_screenKeys.take();
}

void ZhuceXieyiView::onExit() {
    m_screenKeys.give();
    ViewBase::onExit();
}

void ZhuceXieyiView::onBackKey() {
    ViewManger* views = ViewManger::getInstance();
    if (views->getPanel(viewId()) == this) views->hidePanel(viewId());
}
