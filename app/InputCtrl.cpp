/*
 * Drives a form field's look from its keyboard events. Creation stores the textures and prepares
 * the widgets; afterwards, gaining the keyboard shows the active look, losing it the idle one, and
 * edits go to the change callback. The error look is set from outside and stays until another look
 * with a texture replaces it.
 */
#include "app/InputCtrl.h"

#include "app/ApiDelegate.h"
#include "platform/ui/ImageView.h"

namespace {

constexpr tv::Color3B kTextBlack{0, 0, 0};
constexpr uint8_t kFullOpacity = 255;

void setTouchable(tv::Node* node, bool touchable) {
    // A null node or one that is not a widget fails the cast and is left alone.
    if (auto* widget = dynamic_cast<tv::Widget*>(node)) widget->setTouchEnabled(touchable);
}

}  // namespace

std::unique_ptr<InputCtrl> InputCtrl::create(tv::TextField* field, tv::Node* tips,
                                             tv::ImageView* background,
                                             const std::string& unactiveTexture,
                                             const std::string& activeTexture,
                                             const std::string& errorTexture) {
    if (!field) return nullptr;
    std::unique_ptr<InputCtrl> control(new InputCtrl(field, tips, background));
    control->m_unactiveTexture = unactiveTexture;
    control->m_activeTexture = activeTexture;
    control->m_errorTexture = errorTexture;
    // Comes after the texture names are stored, because setUp ends by showing the idle picture.
    control->setUp();
    return control;
}

InputCtrl::InputCtrl(tv::TextField* field, tv::Node* tips, tv::ImageView* background)
    : m_textField(field), m_tips(tips), m_background(background) {}

InputCtrl::~InputCtrl() = default;

void InputCtrl::setUp() {
    // Hint and background stop taking touches, so that the field is the part that reacts.
    setTouchable(m_tips.get(), false);
    if (m_background) m_background->setTouchEnabled(false);
    m_textField->setTouchEnabled(true);
    m_textField->addEventListener(m_link.bind(&InputCtrl::onFieldEvent));

    m_textField->setString("");
    m_textField->setPlaceholder("");
    m_textField->setTextHorizontalAlignment(tv::TextHAlign::Center);
    m_textField->setTextVerticalAlignment(tv::TextVAlign::Center);
    m_textField->setFontSize(kFontSize);
    m_textField->setOpacity(kFullOpacity);
    m_textField->setTextColor(kTextBlack);
    // Runs after the text was cleared, so checkTips finds an empty field and shows the hint.
    onUnActive();
}

void InputCtrl::onFieldEvent(tv::TextField* sender, tv::TextFieldEventType type) {
    switch (type) {
        case tv::TextFieldEventType::AttachWithIme:
            onActive();
            return;
        case tv::TextFieldEventType::DetachWithIme:
            onUnActive();
            return;
        case tv::TextFieldEventType::InsertText:
            break;
        case tv::TextFieldEventType::DeleteBackward:
            // The flag affects deletions alone; insertions are always passed on, and keyboard
            // changes never reach the callback.
            if (!m_notifyOnDelete) return;
            break;
    }
    // A copy: the callback may replace itself or delete this controller.
    const ChangeCallback callback = m_onChange;
    // Nothing after this call may touch a member, since the controller may be gone.
    if (callback) callback(sender, type);
}

void InputCtrl::setPassWord(bool password) {
    m_textField->setPasswordEnabled(password);
    // The mask character matters just while password mode is on, so switching it off leaves it
    // unset.
    if (password) m_textField->setPasswordStyleText("*");
}

void InputCtrl::checkTips() {
    if (m_tips) m_tips->setVisible(m_textField->getString().empty());
}

// The field's detach events arrive at once, so there is no pending detach to clear here.
void InputCtrl::onActive() {
    if (m_inputType != kKeyboardDefault) ApiDelegate::getInstance()->setIMEInputType(m_inputType);
    // Hidden even while the field is still empty; onUnActive brings it back if nothing was typed.
    if (m_tips) m_tips->setVisible(false);
    showTexture(m_activeTexture);
}

void InputCtrl::onUnActive() {
    checkTips();
    showTexture(m_unactiveTexture);
}

void InputCtrl::onError() { showTexture(m_errorTexture); }

void InputCtrl::showTexture(const std::string& name) {
    if (m_background && !name.empty()) m_background->loadTexture(name);
}
