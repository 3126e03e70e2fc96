#pragma once

#include <cairo.h>

#include <string>

#include "tools/cairo/CairoPicture.h"

namespace tv::demo {

using tools::CairoPicture;

// Draws the wardrobe's pictures: cut-out garments (240 x 320, transparent around the garment)
// and the cabinet pieces the wardrobe screen is built from (body,
// doors, top and bottom piece) in a wooden and a white finish.
class WardrobePainter {
public:
    enum class Garment { Top, Trousers, Skirt, Shoes, Bag };
    enum class Finish { Wood, White };

    static constexpr int kGarmentWidth = 240;
    static constexpr int kGarmentHeight = 320;
    static constexpr int kCabinetWidth = 600;
    static constexpr int kCabinetHeight = 760;
    static constexpr int kDoorWidth = 290;
    static constexpr int kDoorHeight = 700;
    static constexpr int kPieceWidth = 640;
    static constexpr int kTopHeight = 90;
    static constexpr int kBottomHeight = 60;
    // The body at the size of a decoration shop's cell.
    static constexpr int kThumbWidth = 200;
    static constexpr int kThumbHeight = 300;

    // Writes every picture into the folder; false after the first that cannot be written.
    static bool writeAll(const std::string& folder);

    static void paintGarment(CairoPicture& picture, Garment kind, int variant);
    static void paintCabinetBody(CairoPicture& picture, Finish finish);
    static void paintCabinetThumb(CairoPicture& picture, Finish finish);
    static void paintDoor(CairoPicture& picture, Finish finish, bool left);
    static void paintTop(CairoPicture& picture, Finish finish);
    static void paintBottom(CairoPicture& picture, Finish finish);

private:
    static void top(cairo_t* cr, int variant);
    static void topPath(cairo_t* cr);
    static void skirtPath(cairo_t* cr);
    static void trousers(cairo_t* cr, int variant);
    static void skirt(cairo_t* cr, int variant);
    static void shoes(cairo_t* cr, int variant);
    static void bag(cairo_t* cr, int variant);
};

}  // namespace tv::demo
