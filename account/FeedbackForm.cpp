/*
 * Drives the text field and hint that feedback screens share: the constructor finds and prepares
 * them, send reads the field and posts it under the user's id, and clear empties it. Without the
 * field each method does nothing.
 */
#include "account/FeedbackForm.h"

#include "app/DataCenter.h"
#include "app/ViewBase.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextField.h"
#include "protocol/Cmd.h"
#include "protocol/NetHttp.h"

namespace {

constexpr tv::Color3B kBlack{0, 0, 0};

}  // namespace

FeedbackForm::FeedbackForm(const ViewBase& view) {
    m_field = view.find<tv::TextField>(kField);
    m_hint = view.find<tv::Text>(kHint);
    if (!m_field) return;
    m_field->setTextColor(kBlack);
    m_field->setTouchEnabled(true);
    // A touch on the field hides the hint for good.
    m_field->addTouchEventListener([hint = m_hint](tv::Widget*, tv::TouchEventType type) {
        // The hint pointer is captured by value, so this handler does not reach back into the form
        // object.
        if (type == tv::TouchEventType::Began && hint) hint->setVisible(false);
    });
}

void FeedbackForm::limitTo(int characters) {
    if (!m_field) return;
    m_field->setMaxLengthEnabled(true);
    m_field->setMaxLength(characters);
}

void FeedbackForm::send(int type, const std::string& target) const {
    NetHttp* net = NetHttp::getInstance();
    if (!m_field || net->inFlight(Cmd::kFeedback) > 0) return;
    net->upyijianInfo(DataCenter::getInstance()->m_userId, m_field->getString(), type, target);
}

void FeedbackForm::clear() {
    // Only the text goes; a hint hidden by a touch stays hidden.
    if (m_field) m_field->setString("");
}
