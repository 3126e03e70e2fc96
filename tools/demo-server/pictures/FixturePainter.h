#pragma once

#include <string>

#include "tools/cairo/CairoPicture.h"

namespace tv::demo {

using tools::CairoPicture;

// Draws the demo server's pictures: garment outfits on a soft backdrop (360 x 480), round-faced
// avatars (120 x 120) and home-page banners (720 x 300). Each index gives its own variant.
class FixturePainter {
public:
    static constexpr int kOutfitWidth = 360;
    static constexpr int kOutfitHeight = 480;
    static constexpr int kAvatarSize = 120;
    static constexpr int kBannerWidth = 720;
    static constexpr int kBannerHeight = 300;

    static void paintOutfit(CairoPicture& picture, int index);
    static void paintAvatar(CairoPicture& picture, int index);
    static void paintBanner(CairoPicture& picture, int index, const std::string& title);

private:
    static void topPath(cairo_t* cr, double cx, double hem, double sleeve);
    static void skirtPath(cairo_t* cr, double cx);
    static void trousersPath(cairo_t* cr, double cx);
    static void dressPath(cairo_t* cr, double cx);
    static void fillWithPattern(cairo_t* cr, int pattern, double r, double g, double b);
    static void shoes(cairo_t* cr, double cx);
};

}  // namespace tv::demo
