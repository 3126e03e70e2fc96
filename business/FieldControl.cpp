/*
 * Wraps a text field in an InputCtrl with the form's shared state settings. withCursor first swaps
 * the field for one with its own cursor, then hands over to plain, which does the wrapping.
 */
#include "business/FieldControl.h"

#include "account/FormInput.h"
#include "app/GlobalUtils.h"
#include "app/TextFieldEx.h"
#include "platform/ui/TextField.h"

namespace {

// Cursor height and offset chosen from the font; half-width cursor.
constexpr float kCursorHeight = 0;
constexpr float kCursorOffset = 0;
constexpr float kCursorWidthFactor = 0.5f;

}  // namespace

std::unique_ptr<InputCtrl> FieldControl::withCursor(tv::TextField* field, tv::Node* tips,
                                                    int inputType, int maxLength) {
    tv::TextField* withCursor =
        replaceTextField(field, kCursorHeight, kCursorOffset, kCursorWidthFactor);
    // The control must be built on the field that replaceTextField returned, not on the one passed
    // in.
    return plain(withCursor, tips, inputType, maxLength);
}

std::unique_ptr<InputCtrl> FieldControl::plain(tv::TextField* field, tv::Node* tips, int inputType,
                                               int maxLength) {
    // A missing field gives a null control, so callers have to check the result.
    if (!field) return nullptr;
    std::unique_ptr<InputCtrl> input = InputCtrl::create(field, tips, nullptr, FormInput::kUnactive,
                                                         FormInput::kActive, FormInput::kError);
    // A maxLength of zero or less sets no limit.
    if (maxLength > 0) FormInput::limit(input.get(), maxLength);
    input->m_inputType = inputType;
    return input;
}
