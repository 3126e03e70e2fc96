/*
 * Holds a string with its style, measures it and draws it. Setters here that affect the measured
 * size drop the cached extent before updating the widget's size, since that update may measure
 * again. Drawing reuses the same cache to skip labels outside the clip.
 */
#include "platform/ui/Text.h"

#include "platform/ui/TextMeasurer.h"

namespace tv {

namespace {

// 255 leaves the value as it is; 128 tinted by 128 gives 64.
uint8_t tint(uint8_t value, uint8_t by) { return static_cast<uint8_t>(value * by / 255); }

}  // namespace

Text* Text::create() {
    auto* text = new Text();
    text->autorelease();
    return text;
}

Text* Text::create(const std::string& text, const std::string& fontName, float fontSize) {
    Text* label = create();
    // The font goes straight into the style, so setString, coming last, sizes the label once with
    // everything in place.
    label->m_style.fontName = fontName;
    label->m_style.fontSize = fontSize;
    label->setString(text);
    return label;
}

void Text::setString(const std::string& text) {
    m_text = text;
    forgetExtent();
    updateSizeFromContent();
}

size_t Text::getStringLength() const {
    size_t count = 0;
    for (unsigned char byte : m_text) {
        // Bytes of the form 10xxxxxx continue a character and are not counted: the two bytes C3 A9
        // count as one.
        if ((byte & 0xC0) != 0x80) ++count;
    }
    return count;
}

void Text::setFontName(const std::string& name) {
    m_style.fontName = name;
    forgetExtent();
    updateSizeFromContent();
}

void Text::setFontSize(float size) {
    m_style.fontSize = size;
    forgetExtent();
    updateSizeFromContent();
}

void Text::setTextAreaSize(const Size& size) {
    m_style.area = size;
    forgetExtent();
    updateSizeFromContent();
}

void Text::enableOutline(Color3B color, float size) {
    m_style.outline = size > 0;
    m_style.outlineColor = color;
    m_style.outlineSize = size;
    forgetExtent();
    updateSizeFromContent();
}

void Text::disableOutline() {
    m_style.outline = false;
    m_style.outlineSize = 0;
    forgetExtent();
    updateSizeFromContent();
}

TextStyle Text::drawnStyle() const {
    TextStyle style = m_style;
    style.color = {tint(m_style.color.r, color().r), tint(m_style.color.g, color().g),
                   tint(m_style.color.b, color().b)};
    const bool hasArea = style.area.width > 0 || style.area.height > 0;
    // One positive side is enough to count as an area of the label's own.
    if (!hasArea && !isAdaptSizeToContent()) style.area = contentSize();
    return style;
}

Size Text::contentNaturalSize() const {
    if (m_style.area.width > 0 && m_style.area.height > 0) return m_style.area;
    // Measured with m_style, since drawnStyle may take its area from the very content size being
    // worked out.
    return drawnExtent(m_style);
}

Size Text::drawnExtent(const TextStyle& style) const {
    // Comparing the area is enough: the styles passed in differ otherwise only in colour, and
    // changes of text, font or outline call forgetExtent.
    if (m_hasExtent && m_extentArea == style.area) return m_extent;
    m_extent = TextMeasurer::measure(m_text, style);
    m_extentArea = style.area;
    m_hasExtent = true;
    return m_extent;
}

void Text::draw(Canvas& canvas, const AffineTransform& world, float opacity) {
    if (m_text.empty()) return;
    const TextStyle style = drawnStyle();
    const Size box = contentSize();
    // A text may overflow its box, by less than its own size: a label scrolled far out of view
    // (a row of a long list) is not laid out again.
    const Size extent = drawnExtent(style);
    // A box of 100 by 20 with an extent of 150 by 30 gives a reach from (-150, -30), 400 wide and
    // 80 high.
    const Rect reach(-extent.width, -extent.height, box.width + 2 * extent.width,
                     box.height + 2 * extent.height);
    if (canvas.isOutsideClip(world, reach)) return;
    canvas.drawText(world, m_text, style, Rect(0, 0, box.width, box.height), opacity);
}

Widget* Text::createCloneInstance() const { return Text::create(); }

void Text::copySpecialProperties(const Widget& model) {
    Widget::copySpecialProperties(model);
    const auto* text = dynamic_cast<const Text*>(&model);
    if (!text) return;
    m_style = text->m_style;
    m_text = text->m_text;
    // The cached extent was measured for the previous text and style.
    forgetExtent();
}

}  // namespace tv
