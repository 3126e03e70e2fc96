#pragma once

#include <string>

#include "platform/engine/Geometry.h"
#include "platform/engine/RefPtr.h"
#include "platform/ui/Texture.h"

namespace tv {

class Canvas;

// One picture a widget shows: the name it was given, the texture (shared with the texture
// cache), an optional source rectangle and nine-slice drawing. A picture that cannot be found or
// decoded is logged and leaves no texture; it is then drawn as a light grey placeholder.
class WidgetPicture {
public:
    // Resolves `name` through the resource search paths (absolute paths as they are).
    // An empty name clears the picture. The source rectangle is reset. `shownAt`, when known,
    // is the size the picture is drawn at, which bounds how far it is decoded.
    bool load(const std::string& name, const Size& shownAt = Size());
    void clear();

    const std::string& name() const { return m_name; }
    const Texture* texture() const { return m_texture.get(); }
    bool isLoaded() const { return m_texture.get() != nullptr; }
    bool isMissing() const { return !m_name.empty() && !isLoaded(); }
    // Size of the texture, or of the source rectangle when one is set; zero without texture.
    Size naturalSize() const;

    // In texture pixels, y down from the top left; an empty rectangle means the whole texture.
    void setTextureRect(const Rect& rect) { m_textureRect = rect; }
    const Rect& textureRect() const { return m_textureRect; }
    void setScale9Enabled(bool enabled) { m_scale9 = enabled; }
    bool isScale9Enabled() const { return m_scale9; }
    // The stretchable centre in source pixels (y down); an empty rectangle means the middle third.
    void setCapInsets(const Rect& insets) { m_capInsets = insets; }
    const Rect& capInsets() const { return m_capInsets; }

    // Draws over `dest` (node space, y up); nothing when no picture was named.
    void draw(Canvas& canvas, const AffineTransform& world, const Rect& dest, Color3B tint,
              float opacity) const;

    static constexpr Color4B kPlaceholderColor{210, 210, 210, 255};

private:
    Rect sourceRect() const;
    void drawNineSlice(Canvas& canvas, const AffineTransform& world, const Rect& dest, Color3B tint,
                       float opacity) const;

    std::string m_name;
    RefPtr<Texture> m_texture;
    Rect m_textureRect;
    bool m_scale9 = false;
    Rect m_capInsets;
};

}  // namespace tv
