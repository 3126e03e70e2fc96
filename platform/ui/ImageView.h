#pragma once

#include <string>

#include "platform/ui/Widget.h"
#include "platform/ui/WidgetPicture.h"

namespace tv {

// Shows one picture over its size: stretched, or in nine slices with cap insets, optionally
// only a rectangle of the texture. With size adaptation on it takes the picture's natural size.
class ImageView : public Widget {
public:
    static ImageView* create();
    static ImageView* create(const std::string& name);

    // A resource name or an absolute path; false when the picture is missing (the widget keeps
    // its size and draws a placeholder).
    bool loadTexture(const std::string& name);
    const std::string& textureName() const { return m_picture.name(); }
    const WidgetPicture& picture() const { return m_picture; }
    // Pixel size of the whole texture (zero when missing).
    Size textureSize() const;

    // In texture pixels, y down from the top left; empty shows the whole texture.
    void setTextureRect(const Rect& rect);
    const Rect& textureRect() const { return m_picture.textureRect(); }
    void setScale9Enabled(bool enabled) { m_picture.setScale9Enabled(enabled); }
    bool isScale9Enabled() const { return m_picture.isScale9Enabled(); }
    void setCapInsets(const Rect& insets) { m_picture.setCapInsets(insets); }
    const Rect& capInsets() const { return m_picture.capInsets(); }

    Size contentNaturalSize() const override { return m_picture.naturalSize(); }
    // Frame animations swap the picture.
    void setAnimationFrame(const std::string& frame) override { loadTexture(frame); }
    void draw(Canvas& canvas, const AffineTransform& world, float opacity) override;

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget& model) override;

private:
    WidgetPicture m_picture;
};

}  // namespace tv
