/*
 * Declares a button whose setters write to three pictures and one title style, which draw reads
 * afresh, so a change shows at the next drawing without further calls. The three pictures are set
 * up together for slicing but loaded one by one.
 */
#pragma once

#include <string>

#include "platform/engine/Canvas.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetPicture.h"

namespace tv {

// A touchable picture with three looks (normal, pressed while highlighted, disabled while not
// bright; a look without a picture shows the normal one) and a title centred over it.
class Button : public Widget {
public:
    static Button* create();
    static Button* create(const std::string& normal, const std::string& pressed = "",
                          const std::string& disabled = "");
    Button();

    void loadTextures(const std::string& normal, const std::string& pressed,
                      const std::string& disabled);
    void loadTextureNormal(const std::string& name);
    // No size update here, unlike loadTextureNormal: contentNaturalSize reads the normal picture
    // alone.
    void loadTexturePressed(const std::string& name) { m_pressed.load(name); }
    void loadTextureDisabled(const std::string& name) { m_disabled.load(name); }
    const WidgetPicture& normalPicture() const { return m_normal; }
    const WidgetPicture& pressedPicture() const { return m_pressed; }
    const WidgetPicture& disabledPicture() const { return m_disabled; }
    // The same slicing for all three looks.
    void setScale9Enabled(bool enabled);
    // The normal picture can answer for all three because setScale9Enabled writes the same value
    // to each and the accessors hand out const references.
    bool isScale9Enabled() const { return m_normal.isScale9Enabled(); }
    void setCapInsets(const Rect& insets);
    // Answers for all three looks, as setCapInsets gives them the same insets.
    const Rect& capInsets() const { return m_normal.capInsets(); }

    void setTitleText(const std::string& text) { m_titleText = text; }
    const std::string& titleText() const { return m_titleText; }
    void setTitleColor(Color3B color) { m_titleStyle.color = color; }
    Color3B titleColor() const { return m_titleStyle.color; }
    void setTitleFontSize(float size) { m_titleStyle.fontSize = size; }
    float titleFontSize() const { return m_titleStyle.fontSize; }
    void setTitleFontName(const std::string& name) { m_titleStyle.fontName = name; }
    const std::string& titleFontName() const { return m_titleStyle.fontName; }

    // The picture of the current look.
    const WidgetPicture& currentPicture() const;

    // A pressed or disabled picture of another size does not change this; it is drawn into the
    // same content box.
    Size contentNaturalSize() const override { return m_normal.naturalSize(); }
    void draw(Canvas& canvas, const AffineTransform& world, float opacity) override;

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget& model) override;

private:
    // Static because it runs as the initializer of m_titleStyle, before the constructor body adds
    // the centring.
    static TextStyle whiteStyle() {
        TextStyle style;
        style.color = {255, 255, 255};
        return style;
    }

    WidgetPicture m_normal;
    WidgetPicture m_pressed;
    WidgetPicture m_disabled;
    std::string m_titleText;
    TextStyle m_titleStyle = whiteStyle();
};

}  // namespace tv
