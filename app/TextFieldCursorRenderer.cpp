/*
 * Keeps a thin blinking bar at the end of a text field's text. The bar is a child of the field:
 * the keyboard callbacks show and hide it, while its fade action runs whether or not it is
 * visible. updateCursorPosition places it by measuring the field's current string afresh and
 * adding the width of the piece being typed or deleted. The height and offset settings are read at
 * each placement, so a change made by initCursor shows at the next one.
 */
#include "app/TextFieldCursorRenderer.h"

#include <algorithm>

#include "app/GlobalUtils.h"
#include "platform/engine/FadeIn.h"
#include "platform/engine/FadeOut.h"
#include "platform/engine/LayerColor.h"
#include "platform/engine/RepeatForever.h"
#include "platform/engine/Sequence.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextMeasurer.h"

namespace {

// A label taller than the font by more than this gets a taller bar.
constexpr float kTallLabelExtra = 12;

}  // namespace

TextFieldCursorRenderer* TextFieldCursorRenderer::create(tv::TextField* owner) {
    auto* renderer = new TextFieldCursorRenderer(owner);
    renderer->autorelease();
    // With a null owner this makes no bar, and the later methods check for that.
    renderer->initCursorSprite();
    return renderer;
}

TextFieldCursorRenderer::TextFieldCursorRenderer(tv::TextField* owner)
    : tv::TextFieldRenderer(owner) {}

void TextFieldCursorRenderer::initCursor(float height, float yOffset, float xFactor) {
    m_cursorHeight = height;
    m_cursorYOffset = yOffset;
    m_cursorXFactor = xFactor;
}

// The bar is placed by its bottom-left corner, so it is centred on the text line.
void TextFieldCursorRenderer::initCursorSprite() {
    tv::TextField* field = owner();
    if (!field) return;
    // The height starts at 0; updateCursorPosition below gives the real one.
    m_cursor = tv::LayerColor::create(tv::Color4B{255, 255, 255, 255}, kCursorWidth, 0);
    m_cursor->setAnchorPoint(tv::Vec2(0, 0));
    m_cursor->setVisible(false);
    field->addChild(m_cursor.get());
    startBlinking();
    updateCursorPosition(0);
}

// Blinking restarts on entering the scene, since leaving it with clean-up stops every action.
void TextFieldCursorRenderer::startBlinking() {
    // A bar that is already blinking is left alone, so repeated calls do not stack fades.
    if (!m_cursor || m_cursor->getNumberOfRunningActions() > 0) return;
    m_cursor->runAction(tv::RepeatForever::create(tv::Sequence::create(
        {tv::FadeOut::create(kBlinkSeconds), tv::FadeIn::create(kBlinkSeconds)})));
}

// Measures in the field's own font and size, so the width follows what the field draws; empty text
// is 0 wide.
float TextFieldCursorRenderer::getTextDimensions(const std::string& text) const {
    tv::TextField* field = owner();
    if (!field || text.empty()) return 0;
    tv::TextStyle style;
    style.fontName = field->fontName();
    style.fontSize = field->fontSize();
    style.hAlign = tv::TextHAlign::Center;
    return tv::TextMeasurer::measure(text, style).width;
}

// A height that was set wins. Otherwise font size 30 gives a bar of 42 in a label 50 high, but one
// of 30 in a label 40 high.
float TextFieldCursorRenderer::cursorHeight() const {
    if (m_cursorHeight > 0) return m_cursorHeight;
    const float fontSize = owner() ? owner()->fontSize() : 0;
    return contentSize().height > fontSize + kTallLabelExtra ? fontSize + kTallLabelExtra
                                                             : fontSize;
}

std::string TextFieldCursorRenderer::shownText(const std::string& text) const {
    tv::TextField* field = owner();
    if (!field || !field->isPasswordEnabled() || text.empty()) return text;
    // The mask is repeated once per character counted, so the bar follows the width of the masks
    // and not that of the hidden text.
    const std::string mask = getUtf8(field->passwordStyleText(), 1);
    std::string shown;
    for (int i = getUtf8Len(text); i > 0; --i) shown += mask;
    return shown;
}

void TextFieldCursorRenderer::updateCursorPosition(float delta) {
    tv::TextField* field = owner();
    if (!m_cursor || !field) return;
    const float height = cursorHeight();
    m_cursor->setContentSize(tv::Size(kCursorWidth, height));

    const tv::Vec2 origin = position();
    const int width = static_cast<int>(getTextDimensions(shownText(field->getString())));
    float x = 0;
    if (field->textHorizontalAlignment() == tv::TextHAlign::Center) {
        // Centred text grows to both sides, so its end moves by half of each typed width at the
        // default factor 0.5: origin 100, width 81 and delta 20 give 100 + 40 + 10 = 150.
        x = origin.x + static_cast<float>(width / 2) + delta * m_cursorXFactor;
    } else {
        // Text that grows only to the right moves its end by the whole width.
        x = static_cast<float>(width) + delta;
    }
    // An offset of 0 counts as unset and centres the bar on the origin; another value places its
    // bottom edge that far from the origin.
    const float y = m_cursorYOffset != 0 ? origin.y + m_cursorYOffset : origin.y - height / 2;
    // Long text takes the bar no farther right than the width of the displayed text area.
    x = std::min(x, field->displayedStyle().area.width);
    m_cursor->setPosition(tv::Vec2(x, y));
}

void TextFieldCursorRenderer::onEnter() {
    tv::TextFieldRenderer::onEnter();
    startBlinking();
    updateCursorPosition(0);
}

void TextFieldCursorRenderer::onAttachWithIme() {
    if (!m_cursor) return;
    m_cursor->setVisible(true);
    // Placed afresh on showing, so the bar starts at the end of whatever the field holds now.
    updateCursorPosition(0);
}

void TextFieldCursorRenderer::onDetachWithIme() {
    if (m_cursor) m_cursor->setVisible(false);
}

void TextFieldCursorRenderer::onInsertText(const std::string& piece) {
    updateCursorPosition(getTextDimensions(shownText(piece)));
}

void TextFieldCursorRenderer::onDeleteBackward(const std::string& piece) {
    // The minus sign steps the bar back: centred at 100, a width of 80 losing 20 gives 100 + 40 -
    // 10 = 130.
    updateCursorPosition(-getTextDimensions(shownText(piece)));
}
