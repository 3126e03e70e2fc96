/*
 * Gives a text field the renderer that draws a cursor bar, by overriding the renderer factory. The
 * cursor settings live in that renderer and not in the field, so setting and copying them goes
 * through cursorRenderer and does nothing when the renderer is of another type.
 */
#include "app/TextFieldEx.h"

#include "app/TextFieldCursorRenderer.h"

TextFieldEx* TextFieldEx::create() {
    auto* field = new TextFieldEx();
    field->autorelease();
    // Called after construction, because a virtual call made from a base constructor would not
    // reach createRenderer of this class.
    field->initRenderer();
    return field;
}

TextFieldEx* TextFieldEx::create(const std::string& placeholder, const std::string& fontName,
                                 int fontSize) {
    TextFieldEx* field = create();
    field->setPlaceholder(placeholder);
    field->setFontName(fontName);
    field->setFontSize(static_cast<float>(fontSize));
    return field;
}

tv::TextFieldRenderer* TextFieldEx::createRenderer() {
    return TextFieldCursorRenderer::create(this);
}

tv::Widget* TextFieldEx::createCloneInstance() const { return TextFieldEx::create(); }

void TextFieldEx::copySpecialProperties(const tv::Widget& model) {
    tv::TextField::copySpecialProperties(model);
    const auto* field = dynamic_cast<const TextFieldEx*>(&model);
    // A plain text field as the model has no cursor settings, so this field then keeps its own.
    const TextFieldCursorRenderer* cursor = field ? field->cursorRenderer() : nullptr;
    if (cursor) {
        initCursor(cursor->cursorHeightSetting(), cursor->cursorYOffset(), cursor->cursorXFactor());
    }
}

void TextFieldEx::copy(const tv::TextField* source) {
    if (!source) return;
    copySpecialProperties(*source);
    // Copying may have adapted the size to the text; the source's size wins.
    setContentSize(source->contentSize());
}

void TextFieldEx::initCursor(float height, float yOffset, float xFactor) {
    if (TextFieldCursorRenderer* cursor = cursorRenderer())
        cursor->initCursor(height, yOffset, xFactor);
}

TextFieldCursorRenderer* TextFieldEx::cursorRenderer() const {
    return dynamic_cast<TextFieldCursorRenderer*>(renderer());
}
