#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Node.h"
#include "platform/engine/RefPtr.h"
#include "platform/ui/PngCompression.h"

namespace tv {

class CairoCanvas;
class Image;
class Texture;

// An off-screen target of a fixed pixel size covering the world from (0, 0) to (width, height),
// whatever the node's own position: begin, draw nodes, end, then read or save the picture. As a
// node it shows the picture of the last end() over its content size.
class RenderTexture : public Node {
public:
    // Autoreleased; null for a bad size.
    static RenderTexture* create(int width, int height);
    RenderTexture();
    ~RenderTexture() override;

    // Starts a capture on a transparent target, or on one filled with `color`.
    bool begin();
    bool beginWithClear(Color4B color);
    // Draws the subtree of `node` where it appears in its own tree. Only between begin and end.
    void render(Node& node);
    void end();
    bool isCapturing() const { return m_capturing; }

    int pixelWidth() const;
    int pixelHeight() const;
    // Straight RGBA, rows from the top.
    std::vector<uint8_t> readPixels() const;
    Image image() const;
    // PNG with alpha; a relative name goes to the writable directory. A capture to upload
    // asks for PngCompression::Compact.
    bool saveToFile(const std::string& nameOrPath,
                    PngCompression compression = PngCompression::Fast) const;
    Texture* texture() const { return m_texture.get(); }

    void draw(Canvas& canvas, const AffineTransform& world, float opacity) override;

private:
    bool init(int width, int height);

    std::unique_ptr<CairoCanvas> m_canvas;
    RefPtr<Texture> m_texture;
    bool m_capturing = false;
};

}  // namespace tv
