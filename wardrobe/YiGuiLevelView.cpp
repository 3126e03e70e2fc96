/*
 * Shows a full-screen explanation panel and holds the screen keys from a successful onEnter until
 * onExit.
 */
#include "wardrobe/YiGuiLevelView.h"

#include "app/GlobalUtils.h"
#include "app/ViewManger.h"

YiGuiLevelView::YiGuiLevelView(int viewId) : ViewBase(viewId) {}

void YiGuiLevelView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    bindClick(kBackButton, kBackTag, [this] { onBackKey(); });
    m_screenKeys.take();
}

void YiGuiLevelView::onExit() {
    m_screenKeys.give();
    ViewBase::onExit();
}

void YiGuiLevelView::onBackKey() {
    ViewManger* views = ViewManger::getInstance();
    // Hides the slot only while this object occupies it, so another panel under that id stays
    // open.
    if (views->getPanel(viewId()) == this) views->hidePanel(viewId());
}
