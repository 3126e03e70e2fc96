/*
 * Passes the typed text to a FeedbackForm with this screen's own type and target, and listens for
 * the answer until it is left.
 */
#include "account/MyTousuInfo.h"

#include "account/FeedbackForm.h"
#include "app/GlobalUtils.h"
#include "protocol/AboutyijianHandler.h"

MyTousuInfo::MyTousuInfo(int viewId) : ViewBase(viewId) {}

MyTousuInfo::~MyTousuInfo() = default;

void MyTousuInfo::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    bindClick(kBackButton, kBackTag, [this] { onBackKey(); });
    m_form = std::make_unique<FeedbackForm>(*this);
    bindClick("Panel_daohang/Label_fasong", kTagSend, [this] { m_form->send(kType, kTarget); });
    listen(AboutyijianHandler::kYijianFankuiRes, [this](const int& code) {
        // Another code keeps the text for a new attempt, and in both cases the user stays on the
        // screen.
        if (code == 1) m_form->clear();
    });
}

void MyTousuInfo::onExit() {
    stopListening();
    ViewBase::onExit();
}
