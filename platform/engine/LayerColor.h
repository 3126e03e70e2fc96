#pragma once

#include "platform/engine/Layer.h"

namespace tv {

// A layer that fills its content size with one colour. The colour's alpha becomes the node's
// opacity, so it fades and cascades like any other node.
class LayerColor : public Layer {
public:
    // Full-window layer.
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);

    explicit LayerColor(const Color4B& color);

    void draw(Canvas& canvas, const AffineTransform& world, float opacity) override;
};

}  // namespace tv
