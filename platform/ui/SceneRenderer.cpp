/*
 * Renders a node tree into a canvas that is kept between frames. render() gets a canvas of the
 * frame's size, clears it, draws the tree scaled from design to frame units and closes the frame.
 * The running-scene and screenshot calls end up there, and rgba() and image() read back what the
 * canvas holds.
 */
#include "platform/ui/SceneRenderer.h"

#include <cmath>

#include "platform/engine/Director.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "platform/ui/CairoCanvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/NodeDrawing.h"

namespace tv {

SceneRenderer::SceneRenderer() = default;
SceneRenderer::~SceneRenderer() = default;

bool SceneRenderer::prepareCanvas(const Size& frameSize) {
    const int width = int(std::lround(frameSize.width));
    const int height = int(std::lround(frameSize.height));
    if (width <= 0 || height <= 0) {
        Log::warning("SceneRenderer: bad frame size %d x %d", width, height);
        return false;
    }
    // The canvas is replaced only when the rounded size changes, since its cached pictures would
    // be lost with it.
    if (!m_canvas || m_canvas->width() != width || m_canvas->height() != height) {
        m_canvas = std::make_unique<CairoCanvas>(width, height);
        // Frames follow one another on this canvas: subtrees that did not change are copied.
        m_canvas->setPictureCaching(true);
    }
    return m_canvas->isValid();
}

bool SceneRenderer::render(Node& root, const Size& frameSize, const Size& designSize) {
    if (!prepareCanvas(frameSize)) return false;
    m_canvas->clear(m_background);
    AffineTransform toFrame;
    if (designSize.width > 0 && designSize.height > 0) {
        // Each axis has its own scale: a 1080 x 1920 frame over a 540 x 1280 design gives a = 2
        // and d = 1.5. A design size without area leaves the transform as constructed.
        toFrame.a = frameSize.width / designSize.width;
        toFrame.d = frameSize.height / designSize.height;
    }
    NodeDrawing::drawInPlace(*m_canvas, root, toFrame);
    m_canvas->endFrame();
    return true;
}

bool SceneRenderer::renderRunningScene() {
    Director* director = Director::getInstance();
    Scene* scene = director->runningScene();
    if (!scene) {
        Log::warning("SceneRenderer: no running scene to draw");
        return false;
    }
    return render(*scene, director->frameSize(), director->designSize());
}

bool SceneRenderer::saveScreenshot(const std::string& nameOrPath) {
    // A fresh frame is drawn first, so a screenshot also replaces the frame held in the canvas.
    if (!renderRunningScene()) return false;
    return image().savePng(NodeDrawing::outputPath(nameOrPath));
}

std::vector<uint8_t> SceneRenderer::rgba() const {
    return m_canvas ? m_canvas->readRgba() : std::vector<uint8_t>();
}

Image SceneRenderer::image() const {
    Image picture;
    if (m_canvas)
        picture.initPixels(m_canvas->width(), m_canvas->height(), PixelFormat::Rgba, rgba());
    return picture;
}

}  // namespace tv
