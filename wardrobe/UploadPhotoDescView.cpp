/*
 * Shows a full-screen panel, holds m_screenKeys from entry to exit, and closes the same way for
 * button and key.
 */
#include "wardrobe/UploadPhotoDescView.h"

#include "app/GlobalUtils.h"
#include "app/ViewManger.h"

UploadPhotoDescView::UploadPhotoDescView(int viewId) : ViewBase(viewId) {}

void UploadPhotoDescView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    bindClick(kBackButton, kTagBack, [this] { onBackKey(); });
    m_screenKeys.take();
}

void UploadPhotoDescView::onExit() {
    m_screenKeys.give();
    ViewBase::onExit();
}

void UploadPhotoDescView::onBackKey() {
    ViewManger* views = ViewManger::getInstance();
    // Hides only while this object is still the panel registered under its id.
    if (views->getPanel(viewId()) == this) views->hidePanel(viewId());
}
