#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/RefPtr.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Texture.h"
#include "wardrobe/MaskRect.h"

class ClipMask;

// Shows the mask over the photo: an image of the mask's size showing a copy of the mask's pixels,
// at most kMaxSide on a side, brought up to date from the rectangle the mask changed.
class ClipOverlay {
public:
    static constexpr int kMaxSide = 1024;

    ~ClipOverlay();

    // The image for a mask of `width` x `height`, fully transparent; null for an empty size.
    tv::ImageView* create(int width, int height);
    void release();
    tv::ImageView* view() const { return m_view.get(); }
    int pixelWidth() const { return m_pixelWidth; }
    int pixelHeight() const { return m_pixelHeight; }

    // Copies the changed rectangle of the mask into the image.
    void refresh(const ClipMask& mask, const MaskRect& changed);

private:
    tv::RefPtr<tv::ImageView> m_view;
    tv::RefPtr<tv::Texture> m_texture;
    std::string m_key;
    int m_width = 0;
    int m_height = 0;
    int m_pixelWidth = 0;
    int m_pixelHeight = 0;
    std::vector<uint32_t> m_pixels;
    // The mask column and row each image pixel shows.
    std::vector<int> m_sourceColumns;
    std::vector<int> m_sourceRows;
};
