/*
 * Wires a FeedbackForm to the screen and keeps a character counter beside it. The form is created
 * in onEnter after the layout has loaded, so it stays null when that fails.
 */
#include "account/MyAdviceInfo.h"

#include "account/FeedbackForm.h"
#include "app/GlobalUtils.h"
#include "platform/ui/TextField.h"
#include "protocol/AboutyijianHandler.h"

MyAdviceInfo::MyAdviceInfo(int viewId) : ViewBase(viewId) {}

MyAdviceInfo::~MyAdviceInfo() = default;

void MyAdviceInfo::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    bindClick(kBackButton, kBackTag, [this] { onBackKey(); });
    m_form = std::make_unique<FeedbackForm>(*this);
    m_form->limitTo(kMaxCharacters);
    if (tv::TextField* field = m_form->field()) {
        field->addEventListener([this](tv::TextField*, tv::TextFieldEventType type) {
            if (type == tv::TextFieldEventType::InsertText ||
                type == tv::TextFieldEventType::DeleteBackward)
                countCharacters();
        });
    }
    bindClick("Panel_daohang/Label_fasong", kTagSend, [this] { m_form->send(kType, kTarget); });
    listen(AboutyijianHandler::kYijianFankuiRes, [this](const int& code) {
        // Another code leaves the text in place, so it can be sent again.
        if (code != 1) return;
        m_form->clear();
        onBackKey();
    });
}

void MyAdviceInfo::onExit() {
    stopListening();
    // The field's listener captures this screen, so it is replaced by an empty one before leaving.
    if (m_form && m_form->field()) m_form->field()->addEventListener({});
    ViewBase::onExit();
}

void MyAdviceInfo::countCharacters() {
    // Called from the field's own listener, so the form and its field exist here; 12 characters
    // typed show as "12/400".
    const size_t typed = m_form->field()->getStringLength();
    setText("Panel_center/Label_38", std::to_string(typed) + "/" + std::to_string(kMaxCharacters));
}
