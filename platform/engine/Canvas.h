#pragma once

#include <functional>
#include <string>

#include "platform/engine/Geometry.h"

namespace tv {

class Node;
class Texture;

// How text is laid out inside its area.
enum class TextHAlign { Left, Center, Right };
enum class TextVAlign { Top, Center, Bottom };

struct TextStyle {
    std::string fontName;
    float fontSize = 28;
    Color3B color{51, 51, 51};
    Size area;  // zero: one line as wide as the text
    TextHAlign hAlign = TextHAlign::Left;
    TextVAlign vAlign = TextVAlign::Top;
    bool outline = false;
    Color3B outlineColor{0, 0, 0};
    float outlineSize = 0;

    bool operator==(const TextStyle& other) const = default;
};

// What a node draws on. The engine only knows this interface; the software renderer of the
// widget kit implements it. Coordinates are the node's own space, y up; `world` maps them to the
// target (also y up, origin bottom left). Opacity is 0..1, already cascaded by the caller.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void fillRect(const AffineTransform& world, const Rect& rect, Color4B color,
                          float opacity) = 0;
    // Draws `source` (in texture pixels, y down from the top left) stretched over `dest`.
    virtual void drawTexture(const AffineTransform& world, const Texture& texture,
                             const Rect& source, const Rect& dest, Color3B tint, float opacity) = 0;
    virtual void drawText(const AffineTransform& world, const std::string& text,
                          const TextStyle& style, const Rect& dest, float opacity) = 0;
    // Size of `text` as drawText lays it out.
    virtual Size measureText(const std::string& text, const TextStyle& style) = 0;

    // Whether `rect` under `world` lies wholly outside the current clip, so drawing it would show
    // nothing; a canvas that cannot tell says false.
    virtual bool isOutsideClip(const AffineTransform& world, const Rect& rect) {
        (void)world;
        (void)rect;
        return false;
    }

    // Clips everything drawn until the matching popClip to `rect` under `world`.
    virtual void pushClip(const AffineTransform& world, const Rect& rect) = 0;
    virtual void popClip() = 0;

    // Draws the subtree of `node` by calling `draw`. A canvas may show a picture of what the
    // subtree drew before instead, as long as that is exactly what drawing it again would give.
    virtual void drawSubtree(const Node& node, const std::function<void(Canvas&)>& draw) {
        (void)node;
        draw(*this);
    }
};

}  // namespace tv
