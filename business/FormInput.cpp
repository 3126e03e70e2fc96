/*
 * Turns a layout field into a bound InputCtrl. The cursor variant only swaps the field first and
 * then takes the same path as the plain one.
 */
#include "business/FormInput.h"

#include "app/GlobalUtils.h"
#include "app/TextFieldEx.h"
#include "platform/ui/TextField.h"

namespace {

// Cursor height and offset chosen from the font; half-width cursor.
constexpr float kCursorHeight = 0;
constexpr float kCursorOffset = 0;
constexpr float kCursorWidthFactor = 0.5f;

}  // namespace

std::unique_ptr<InputCtrl> FormInput::create(tv::TextField* field, tv::Node* tips, int inputType,
                                             int maxLength) {
    tv::TextField* withCursor =
        replaceTextField(field, kCursorHeight, kCursorOffset, kCursorWidthFactor);
    // The field returned by the swap is bound, not the one passed in; if it is null, createPlain
    // answers null.
    return createPlain(withCursor, tips, inputType, maxLength);
}

std::unique_ptr<InputCtrl> FormInput::createPlain(tv::TextField* field, tv::Node* tips,
                                                  int inputType, int maxLength) {
    if (!field) return nullptr;
    // A maxLength of 0 or less leaves the field's own limit untouched.
    if (maxLength > 0) {
        field->setMaxLengthEnabled(true);
        field->setMaxLength(maxLength);
    }
    std::unique_ptr<InputCtrl> input =
        InputCtrl::create(field, tips, nullptr, kUnactive, kActive, kError);
    input->m_inputType = inputType;
    return input;
}
