#pragma once

#include <string>

#include "platform/ui/TextField.h"

class TextFieldCursorRenderer;

// A text field that shows a blinking cursor at the end of its text while it has the keyboard.
// Screens swap the fields of their layouts for these with replaceTextField.
class TextFieldEx : public tv::TextField {
public:
    static TextFieldEx* create();
    static TextFieldEx* create(const std::string& placeholder, const std::string& fontName,
                               int fontSize);

    // The widget and text-field properties of `source` (name, tag, placement, size, font,
    // placeholder, text, maximum length, password mode, listener).
    void copy(const tv::TextField* source);
    void initCursor(float height, float yOffset, float xFactor);

    TextFieldCursorRenderer* cursorRenderer() const;

protected:
    TextFieldEx() = default;
    tv::TextFieldRenderer* createRenderer() override;
    tv::Widget* createCloneInstance() const override;
    void copySpecialProperties(const tv::Widget& model) override;
};
