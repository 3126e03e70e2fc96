#pragma once

#include <string>

#include "platform/engine/RefPtr.h"
#include "platform/ui/TextFieldRenderer.h"

namespace tv {
class LayerColor;
class TextField;
}  // namespace tv

// Draws the field's text like the plain renderer and keeps a blinking white bar at the end of
// the text while the field has the keyboard. The bar is a child of the owning field.
class TextFieldCursorRenderer : public tv::TextFieldRenderer {
public:
    static constexpr float kCursorWidth = 4;
    static constexpr float kBlinkSeconds = 0.5f;

    static TextFieldCursorRenderer* create(tv::TextField* owner);
    explicit TextFieldCursorRenderer(tv::TextField* owner);

    // Zero height or offset: chosen from the font; the factor scales each typed width.
    void initCursor(float height, float yOffset, float xFactor);
    float cursorHeightSetting() const { return m_cursorHeight; }
    float cursorYOffset() const { return m_cursorYOffset; }
    float cursorXFactor() const { return m_cursorXFactor; }
    // Moves the bar to the end of the text, `delta` being the width about to be added or removed.
    void updateCursorPosition(float delta);
    float getTextDimensions(const std::string& text) const;

    tv::LayerColor* cursor() const { return m_cursor.get(); }

    void onEnter() override;
    void onAttachWithIme() override;
    void onDetachWithIme() override;
    void onInsertText(const std::string& piece) override;
    void onDeleteBackward(const std::string& piece) override;

private:
    void initCursorSprite();
    void startBlinking();
    float cursorHeight() const;
    // What the field shows for a piece of its text: the mask in password mode.
    std::string shownText(const std::string& text) const;

    tv::RefPtr<tv::LayerColor> m_cursor;
    float m_cursorHeight = 0;
    float m_cursorYOffset = 0;
    float m_cursorXFactor = 0.5f;
};
