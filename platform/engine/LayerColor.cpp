/*
 * Splits a four-channel colour into the node's colour and opacity, then fills the content
 * rectangle with them.
 */
#include "platform/engine/LayerColor.h"

#include "platform/engine/Canvas.h"

namespace tv {

LayerColor* LayerColor::create(const Color4B& color) {
    return createAutoreleased<LayerColor>(color);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    LayerColor* layer = create(color);
    layer->setContentSize(Size(width, height));
    return layer;
}

LayerColor::LayerColor(const Color4B& color) {
    setColor(Color3B{color.r, color.g, color.b});
    setOpacity(color.a);
}

void LayerColor::draw(Canvas& canvas, const AffineTransform& world, float opacity) {
    const Size& size = contentSize();
    const Color3B& rgb = color();
    // Alpha is fixed at 255 because the colour's own alpha was moved into the opacity; passing it
    // here too would apply it twice.
    canvas.fillRect(world, Rect(0, 0, size.width, size.height), Color4B{rgb.r, rgb.g, rgb.b, 255},
                    opacity);
}

}  // namespace tv
