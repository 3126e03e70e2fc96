#pragma once

#include <string>

#include "platform/engine/Canvas.h"
#include "platform/ui/Widget.h"

namespace tv {

// A text label. Its colour is the text colour tinted by the node colour (both white by default,
// so either one alone sets the colour). With size adaptation on it takes the measured size of
// its text, or the text area when one is set; with it off the text is laid out in the widget's
// own size.
class Text : public Widget {
public:
    static Text* create();
    static Text* create(const std::string& text, const std::string& fontName, float fontSize);

    void setString(const std::string& text);
    const std::string& getString() const { return m_text; }
    // Characters, not bytes (UTF-8).
    size_t getStringLength() const;

    void setFontName(const std::string& name);
    const std::string& fontName() const { return m_style.fontName; }
    void setFontSize(float size);
    float fontSize() const { return m_style.fontSize; }
    void setTextColor(Color3B color) { m_style.color = color; }
    Color3B textColor() const { return m_style.color; }
    // Zero: one line as wide as the text.
    void setTextAreaSize(const Size& size);
    const Size& textAreaSize() const { return m_style.area; }
    void setTextHorizontalAlignment(TextHAlign align) { m_style.hAlign = align; }
    TextHAlign textHorizontalAlignment() const { return m_style.hAlign; }
    void setTextVerticalAlignment(TextVAlign align) { m_style.vAlign = align; }
    TextVAlign textVerticalAlignment() const { return m_style.vAlign; }
    void enableOutline(Color3B color, float size);
    void disableOutline();
    bool isOutlineEnabled() const { return m_style.outline; }
    Color3B outlineColor() const { return m_style.outlineColor; }
    float outlineSize() const { return m_style.outlineSize; }

    // The style as drawn: tinted colour, and the area the text is laid out in.
    TextStyle drawnStyle() const;

    Size contentNaturalSize() const override;
    void draw(Canvas& canvas, const AffineTransform& world, float opacity) override;

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget& model) override;

private:
    static TextStyle whiteStyle() {
        TextStyle style;
        style.color = {255, 255, 255};
        return style;
    }

    // The size of the text as drawn in `area`, measured once until the text or style changes.
    Size drawnExtent(const TextStyle& style) const;
    void forgetExtent() { m_hasExtent = false; }

    std::string m_text;
    TextStyle m_style = whiteStyle();
    mutable bool m_hasExtent = false;
    mutable Size m_extentArea;
    mutable Size m_extent;
};

}  // namespace tv
