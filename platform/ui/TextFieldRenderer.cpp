/*
 * Paints the text its field shows at the moment: text and style are asked of the owner in each
 * draw, so a change in the field needs no notice to the renderer.
 */
#include "platform/ui/TextFieldRenderer.h"

#include "platform/engine/Canvas.h"
#include "platform/ui/TextField.h"

namespace tv {

TextFieldRenderer* TextFieldRenderer::create(TextField* owner) {
    auto* renderer = new TextFieldRenderer(owner);
    renderer->autorelease();
    return renderer;
}

TextFieldRenderer::TextFieldRenderer(TextField* owner) : m_owner(owner) {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

void TextFieldRenderer::draw(Canvas& canvas, const AffineTransform& world, float opacity) {
    if (!m_owner) return;
    const std::string text = m_owner->displayedText();
    // Empty when the field has neither text nor placeholder.
    if (text.empty()) return;
    canvas.drawText(world, text, m_owner->displayedStyle(),
                    Rect(0, 0, contentSize().width, contentSize().height), opacity);
}

}  // namespace tv
