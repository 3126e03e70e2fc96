#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Geometry.h"

namespace tv {

class CairoCanvas;
class Image;
class Node;

// Draws node trees into an RGBA frame: the running scene for the window and for screenshots.
// The scene's design space is stretched over the frame; the frame keeps its pixels until the
// next render.
class SceneRenderer {
public:
    SceneRenderer();
    ~SceneRenderer();

    // Clears a frame of `frameSize` pixels to the background and draws `root` (at the place its
    // ancestors give it) with the design size mapped onto the frame.
    bool render(Node& root, const Size& frameSize, const Size& designSize);
    // The running scene at the director's frame and design sizes; false when none runs.
    bool renderRunningScene();
    // Renders the running scene and writes it as a PNG; a relative name goes to the writable
    // directory.
    bool saveScreenshot(const std::string& nameOrPath);

    void setBackground(Color4B color) { m_background = color; }
    Color4B background() const { return m_background; }

    // The last frame: null before the first render.
    const CairoCanvas* canvas() const { return m_canvas.get(); }
    std::vector<uint8_t> rgba() const;
    Image image() const;

private:
    bool prepareCanvas(const Size& frameSize);

    std::unique_ptr<CairoCanvas> m_canvas;
    Color4B m_background{0, 0, 0, 255};
};

}  // namespace tv
