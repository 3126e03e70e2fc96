/*
 * Stores drawing calls as a flat list of Call records that can be replayed, compared with another
 * list or measured. Each drawing method goes through add, then fills in the fields its kind needs;
 * the other fields keep their defaults, so they compare equal. Clip calls are both stored and
 * passed to the target at once, which keeps the target's clip state right for isOutsideClip while
 * recording goes on. After detach the target is null, and the methods that use it must cope with
 * that.
 */
#include "platform/ui/CanvasRecording.h"

#include <algorithm>

namespace tv {

// The texture pointer is left out on purpose: two Texture objects with equal pixels and sizes
// count as the same drawing. Numbers must match exactly, so an opacity of 0.5 against 0.51 makes
// the calls differ.
bool CanvasRecording::Call::operator==(const Call& other) const {
    return kind == other.kind && world == other.world && rect == other.rect &&
           source == other.source && color == other.color && tint == other.tint &&
           opacity == other.opacity && pixels == other.pixels &&
           naturalWidth == other.naturalWidth && naturalHeight == other.naturalHeight &&
           pixelWidth == other.pixelWidth && pixelHeight == other.pixelHeight &&
           text == other.text && style == other.style;
}

// The returned reference is good only until the next add, because growing the vector may move its
// elements.
CanvasRecording::Call& CanvasRecording::add(Kind kind, const AffineTransform& world,
                                            const Rect& rect, float opacity) {
    Call& call = m_calls.emplace_back();
    call.kind = kind;
    call.world = world;
    call.rect = rect;
    call.opacity = opacity;
    return call;
}

void CanvasRecording::fillRect(const AffineTransform& world, const Rect& rect, Color4B color,
                               float opacity) {
    add(Kind::FillRect, world, rect, opacity).color = color;
}

void CanvasRecording::drawTexture(const AffineTransform& world, const Texture& texture,
                                  const Rect& source, const Rect& dest, Color3B tint,
                                  float opacity) {
    Call& call = add(Kind::DrawTexture, world, dest, opacity);
    call.source = source;
    call.tint = tint;
    // Pixels and sizes are copied into the call so that drawsLike never has to follow the texture
    // pointer.
    call.pixels = texture.pixels();
    call.naturalWidth = texture.width();
    call.naturalHeight = texture.height();
    call.pixelWidth = texture.pixelWidth();
    call.pixelHeight = texture.pixelHeight();
    call.texture = &texture;
}

void CanvasRecording::drawText(const AffineTransform& world, const std::string& text,
                               const TextStyle& style, const Rect& dest, float opacity) {
    Call& call = add(Kind::DrawText, world, dest, opacity);
    call.text = text;
    call.style = style;
}

Size CanvasRecording::measureText(const std::string& text, const TextStyle& style) {
    // Without a target there is nothing to measure with, so the size is empty.
    return m_target ? m_target->measureText(text, style) : Size();
}

bool CanvasRecording::isOutsideClip(const AffineTransform& world, const Rect& rect) {
    return m_target && m_target->isOutsideClip(world, rect);
}

void CanvasRecording::pushClip(const AffineTransform& world, const Rect& rect) {
    if (m_target) m_target->pushClip(world, rect);
    add(Kind::PushClip, world, rect, 1);
}

void CanvasRecording::popClip() {
    if (m_target) m_target->popClip();
    add(Kind::PopClip, AffineTransform(), Rect(), 1);
}

void CanvasRecording::replay(Canvas& canvas) const {
    for (const Call& call : m_calls) {
        switch (call.kind) {
            case Kind::FillRect:
                canvas.fillRect(call.world, call.rect, call.color, call.opacity);
                break;
            case Kind::DrawTexture:
                // This is the one place where the texture pointer is followed, so the Texture must
                // still exist.
                canvas.drawTexture(call.world, *call.texture, call.source, call.rect, call.tint,
                                   call.opacity);
                break;
            case Kind::DrawText:
                canvas.drawText(call.world, call.text, call.style, call.rect, call.opacity);
                break;
            case Kind::PushClip:
                canvas.pushClip(call.world, call.rect);
                break;
            case Kind::PopClip:
                canvas.popClip();
                break;
        }
    }
}

Rect CanvasRecording::bounds(const TextBox& textBox) const {
    bool any = false;
    float left = 0, bottom = 0, right = 0, top = 0;
    for (const Call& call : m_calls) {
        // Clips are ignored, so the bounds can be larger than the area that ends up visible.
        if (call.kind == Kind::PushClip || call.kind == Kind::PopClip) continue;
        const Rect local =
            call.kind == Kind::DrawText ? textBox(call.text, call.style, call.rect) : call.rect;
        const Rect box = call.world.applyToRect(local);
        // The first box sets the edges instead of being merged with 0. Boxes spanning x 10 to 30
        // and 5 to 20 give left 5, right 30 and width 25.
        left = any ? std::min(left, box.minX()) : box.minX();
        bottom = any ? std::min(bottom, box.minY()) : box.minY();
        right = any ? std::max(right, box.maxX()) : box.maxX();
        top = any ? std::max(top, box.maxY()) : box.maxY();
        any = true;
    }
    return any ? Rect(left, bottom, right - left, top - bottom) : Rect();
}

}  // namespace tv
