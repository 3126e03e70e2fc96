/*
 * Captures node drawings on an off-screen Cairo canvas and publishes the result as a texture. A
 * capture clears the canvas, draws nodes onto it and, in end(), copies its pixels into m_texture,
 * which draw() then shows. Reading, image() and saving take their pixels from the canvas instead,
 * so they also see what an open capture has drawn so far.
 */
#include "platform/ui/RenderTexture.h"

#include "platform/engine/Log.h"
#include "platform/ui/CairoCanvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageLimits.h"
#include "platform/ui/NodeDrawing.h"
#include "platform/ui/Texture.h"

namespace tv {

RenderTexture* RenderTexture::create(int width, int height) {
    auto* target = createAutoreleased<RenderTexture>();
    return target->init(width, height) ? target : nullptr;
}

RenderTexture::RenderTexture() = default;
// Defined here because the header only forward-declares CairoCanvas, and destroying m_canvas needs
// the complete type.
RenderTexture::~RenderTexture() = default;

bool RenderTexture::init(int width, int height) {
    // The signs are tested before the casts, as a negative int turned into uint64_t becomes a huge
    // number.
    if (width <= 0 || height <= 0 || !ImageLimits::accepts(uint64_t(width), uint64_t(height))) {
        Log::warning("RenderTexture: bad size %d x %d", width, height);
        return false;
    }
    m_canvas = std::make_unique<CairoCanvas>(width, height);
    if (!m_canvas->isValid()) return false;
    setContentSize(Size(float(width), float(height)));
    return true;
}

int RenderTexture::pixelWidth() const { return m_canvas ? m_canvas->width() : 0; }
int RenderTexture::pixelHeight() const { return m_canvas ? m_canvas->height() : 0; }

bool RenderTexture::begin() { return beginWithClear({0, 0, 0, 0}); }

bool RenderTexture::beginWithClear(Color4B color) {
    if (!m_canvas) return false;
    // A second begin only warns: the clear below drops what the open capture had drawn, and one
    // end() closes it.
    if (m_capturing) Log::warning("RenderTexture: begin while a capture is open");
    m_canvas->clear(color);
    m_capturing = true;
    return true;
}

void RenderTexture::render(Node& node) {
    if (!m_capturing) {
        Log::warning("RenderTexture: render outside begin/end");
        return;
    }
    NodeDrawing::drawInPlace(*m_canvas, node, AffineTransform::identity());
}

void RenderTexture::end() {
    if (!m_capturing) {
        Log::warning("RenderTexture: end without begin");
        return;
    }
    m_capturing = false;
    const std::vector<uint8_t> pixels = m_canvas->readRgba();
    // Later captures refill the same Texture object, so a pointer obtained from texture() stays
    // current.
    if (m_texture) {
        m_texture->replaceRgba(pixelWidth(), pixelHeight(), pixels.data());
        return;
    }
    m_texture.reset(Texture::createWithRgba(pixelWidth(), pixelHeight(), pixels.data()));
}

std::vector<uint8_t> RenderTexture::readPixels() const {
    return m_canvas ? m_canvas->readRgba() : std::vector<uint8_t>();
}

Image RenderTexture::image() const {
    Image picture;
    if (m_canvas) picture.initPixels(pixelWidth(), pixelHeight(), PixelFormat::Rgba, readPixels());
    return picture;
}

bool RenderTexture::saveToFile(const std::string& nameOrPath, PngCompression compression) const {
    if (nameOrPath.empty()) {
        Log::warning("RenderTexture: no file name to save to");
        return false;
    }
    return image().savePng(NodeDrawing::outputPath(nameOrPath), compression);
}

void RenderTexture::draw(Canvas& canvas, const AffineTransform& world, float opacity) {
    // Nothing is shown until a first end() has made the texture.
    if (!m_texture) return;
    const Rect source(0, 0, float(m_texture->width()), float(m_texture->height()));
    const Rect dest(0, 0, contentSize().width, contentSize().height);
    canvas.drawTexture(world, *m_texture, source, dest, color(), opacity);
}

}  // namespace tv
