#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Canvas.h"
#include "platform/ui/Texture.h"

namespace tv {

// A canvas that keeps the drawing calls made on it, to be played on another canvas and compared
// with the calls of another frame. Clips and questions about them go to the canvas the calls are
// meant for, so what is culled matches that canvas.
class CanvasRecording : public Canvas {
public:
    explicit CanvasRecording(Canvas& target) : m_target(&target) {}

    void fillRect(const AffineTransform& world, const Rect& rect, Color4B color,
                  float opacity) override;
    void drawTexture(const AffineTransform& world, const Texture& texture, const Rect& source,
                     const Rect& dest, Color3B tint, float opacity) override;
    void drawText(const AffineTransform& world, const std::string& text, const TextStyle& style,
                  const Rect& dest, float opacity) override;
    Size measureText(const std::string& text, const TextStyle& style) override;
    bool isOutsideClip(const AffineTransform& world, const Rect& rect) override;
    void pushClip(const AffineTransform& world, const Rect& rect) override;
    void popClip() override;

    // Plays the calls on `canvas`; only while the textures drawn are alive (the frame recorded).
    void replay(Canvas& canvas) const;
    // Same calls with the same arguments and the same pixels of every texture.
    bool drawsLike(const CanvasRecording& other) const { return m_calls == other.m_calls; }
    bool isEmpty() const { return m_calls.empty(); }
    // Where a text drawn over `dest` can leave ink, in the space of `dest`.
    using TextBox =
        std::function<Rect(const std::string& text, const TextStyle& style, const Rect& dest)>;
    // World bounds of everything drawn (empty when nothing is).
    Rect bounds(const TextBox& textBox) const;
    // Drops the canvas it was made for; replay and comparison still work.
    void detach() { m_target = nullptr; }

private:
    enum class Kind { FillRect, DrawTexture, DrawText, PushClip, PopClip };

    struct Call {
        Kind kind = Kind::FillRect;
        AffineTransform world;
        Rect rect;  // fill, clip and texture destination
        Rect source;
        Color4B color;
        Color3B tint;
        float opacity = 1;
        // What a texture is drawn from: its pixels (held, so the address stays theirs) and sizes.
        PixelBuffer pixels;
        int naturalWidth = 0;
        int naturalHeight = 0;
        int pixelWidth = 0;
        int pixelHeight = 0;
        const Texture* texture = nullptr;  // for replay only
        std::string text;
        TextStyle style;

        bool operator==(const Call& other) const;
    };

    Call& add(Kind kind, const AffineTransform& world, const Rect& rect, float opacity);

    Canvas* m_target;
    std::vector<Call> m_calls;
};

}  // namespace tv
