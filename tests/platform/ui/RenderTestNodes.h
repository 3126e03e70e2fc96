/*
 * Small node types that each make one kind of canvas call, so render tests need no real widgets.
 * Their factories return autoreleased nodes, which a parent or a RefPtr must hold if they are to
 * outlive the next pool drain. Box, picture and text pass on the world transform and opacity
 * handed to draw and give their rectangles in local units, while the clip wraps the visit of its
 * whole subtree.
 */
#pragma once

#include <string>

#include "platform/engine/Canvas.h"
#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"
#include "platform/engine/RefPtr.h"
#include "platform/ui/Texture.h"

namespace rendertest {

// Plain nodes that draw through the canvas, standing in for widgets.
class BoxNode : public tv::Node {
public:
    static BoxNode* make(tv::Size size, tv::Color4B fill) {
        auto* node = tv::createAutoreleased<BoxNode>();
        node->setContentSize(size);
        node->m_fill = fill;
        return node;
    }
    void setFill(tv::Color4B fill) { m_fill = fill; }
    void draw(tv::Canvas& canvas, const tv::AffineTransform& world, float opacity) override {
        // The fill colour is separate from the node's own colour, so setColor does not change a
        // box.
        canvas.fillRect(world, tv::Rect(0, 0, contentSize().width, contentSize().height), m_fill,
                        opacity);
    }

private:
    tv::Color4B m_fill;
};

// Draws the whole texture into the content size. The two start out equal; changing the content
// size later stretches the picture. The node's colour is the tint.
class PictureNode : public tv::Node {
public:
    static PictureNode* make(tv::Texture* texture) {
        auto* node = tv::createAutoreleased<PictureNode>();
        // The texture must not be null, since its size is read next. The RefPtr keeps it alive for
        // as long as the node.
        node->m_texture = texture;
        node->setContentSize(texture->size());
        return node;
    }
    void draw(tv::Canvas& canvas, const tv::AffineTransform& world, float opacity) override {
        const tv::Rect source(0, 0, m_texture->size().width, m_texture->size().height);
        canvas.drawTexture(world, *m_texture, source,
                           tv::Rect(0, 0, contentSize().width, contentSize().height), color(),
                           opacity);
    }

private:
    tv::RefPtr<tv::Texture> m_texture;
};

class TextNode : public tv::Node {
public:
    static TextNode* make(const std::string& text, float fontSize) {
        auto* node = tv::createAutoreleased<TextNode>();
        node->m_text = text;
        node->m_style.fontSize = fontSize;
        return node;
    }
    void setText(const std::string& text) { m_text = text; }
    void draw(tv::Canvas& canvas, const tv::AffineTransform& world, float opacity) override {
        // Measured at each draw, so setText has nothing to update. The content size is never set
        // from the text.
        const tv::Size size = canvas.measureText(m_text, m_style);
        canvas.drawText(world, m_text, m_style, tv::Rect(0, 0, size.width, size.height), opacity);
    }

private:
    std::string m_text;
    tv::TextStyle m_style;
};

// Overrides visit rather than draw, because the clip has to stay in force while the children are
// drawn.
class ClipNode : public tv::Node {
public:
    static ClipNode* make(tv::Size size) {
        auto* node = tv::createAutoreleased<ClipNode>();
        node->setContentSize(size);
        return node;
    }
    void visit(tv::Canvas& canvas, const tv::AffineTransform& parentWorld,
               float parentOpacity) override {
        // Leaving before the push keeps pushes and pops in pairs for a hidden node.
        if (!isVisible()) return;
        // The visit receives the parent's transform, so this node's own is added here to place the
        // clip. The base visit below still gets the parent's.
        canvas.pushClip(parentWorld.concat(nodeToParentTransform()),
                        tv::Rect(0, 0, contentSize().width, contentSize().height));
        tv::Node::visit(canvas, parentWorld, parentOpacity);
        canvas.popClip();
    }
};

}  // namespace rendertest
