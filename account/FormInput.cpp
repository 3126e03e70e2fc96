/*
 * Builds and handles the inputs of the account forms, so the screens need not test for a missing
 * field: each helper takes a null input and does nothing, or returns empty text.
 */
#include "account/FormInput.h"

#include "app/GlobalUtils.h"
#include "app/InputCtrl.h"
#include "app/TextFieldEx.h"
#include "app/ViewBase.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"

std::unique_ptr<InputCtrl> FormInput::create(const ViewBase& view, const std::string& field,
                                             const std::string& tips,
                                             const std::string& background) {
    // Replaces the layout's own field, so a pointer to the old one should not be used after this.
    TextFieldEx* cursorField = replaceTextField(view.find<tv::TextField>(field), 0, 0, 0.5f);
    tv::Node* tipsNode = tips.empty() ? nullptr : view.find(tips);
    auto* backgroundImage = background.empty() ? nullptr : view.find<tv::ImageView>(background);
    return InputCtrl::create(cursorField, tipsNode, backgroundImage, kUnactive, kActive, kError);
}

void FormInput::makePassword(InputCtrl* input) {
    if (!input) return;
    input->setPassWord(true);
    limit(input, kPasswordLength);
}

void FormInput::limit(InputCtrl* input, int characters) {
    if (!input) return;
    input->m_textField->setMaxLengthEnabled(true);
    input->m_textField->setMaxLength(characters);
}

void FormInput::clear(InputCtrl* input) {
    if (!input) return;
    input->m_textField->setString("");
    // Follows the emptying, because the hint has to be judged by the new text.
    input->checkTips();
}

std::string FormInput::text(const InputCtrl* input) { return input ? input->getString() : ""; }

void FormInput::setButtonLook(tv::Widget* button, const std::string& texture) {
    // The cast gives null for a null pointer as well as for another kind of widget.
    if (auto* pressable = dynamic_cast<tv::Button*>(button)) {
        pressable->loadTextureNormal(texture);
        // Set along with the normal look, so that a press does not bring back the previous
        // picture.
        pressable->loadTexturePressed(texture);
    }
}
