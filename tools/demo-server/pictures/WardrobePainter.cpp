/*
 * Draws cut-out garments and cabinet pieces as transparent PNG files. writeAll walks fixed lists
 * of garments and finishes; for each entry draw creates a picture of the right size, has it
 * painted and saves it. Garments are Cairo paths that fill colours and outlines, cabinet pieces
 * mostly framed panels. The helpers share the context's current path: fill and stripes use the
 * path the caller has just built and leave none behind, so the order of calls matters.
 */
#include "tools/demo-server/pictures/WardrobePainter.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <functional>

namespace tv::demo {
namespace {

struct Rgb {
    double r, g, b;
};

constexpr Rgb rgb(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }

// Garments pick from this by variant, trousers shifted by one and skirts by two, so that one
// variant differs between kinds: variant 0 takes the first entry for a top, the second for
// trousers and the third for a skirt.
constexpr std::array<Rgb, 4> kCloth = {rgb(175, 100, 204), rgb(70, 110, 170), rgb(230, 70, 110),
                                       rgb(90, 160, 120)};

// Needs a current path. The fill keeps it for the outline and the stroke then clears it, so a
// caller that wants the shape again must rebuild it.
void fill(cairo_t* cr, Rgb color, double alpha = 1.0) {
    cairo_set_source_rgba(cr, color.r, color.g, color.b, alpha);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

Rgb clothOf(int variant) { return kCloth[static_cast<size_t>(variant) % kCloth.size()]; }

Rgb woodOf(WardrobePainter::Finish finish) {
    return finish == WardrobePainter::Finish::Wood ? rgb(176, 124, 78) : rgb(244, 240, 232);
}

Rgb shade(Rgb color, double factor) {
    return {color.r * factor, color.g * factor, color.b * factor};
}

void stripes(cairo_t* cr, double width, double height) {
    cairo_save(cr);
    // The stripes run across the full width and are cut to the garment by this clip. The path is
    // kept as well, so the stroke below also follows the outline, and its inner half shows as a
    // light edge.
    cairo_clip_preserve(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    cairo_set_line_width(cr, 7);
    for (double y = 20; y < height; y += 24) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, width, y);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A panel with a darker frame, the way every cabinet piece is drawn.
void panel(cairo_t* cr, double x, double y, double w, double h, Rgb color) {
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_source_rgb(cr, color.r, color.g, color.b);
    cairo_fill(cr);
    const Rgb frame = shade(color, 0.78);
    cairo_set_source_rgb(cr, frame.r, frame.g, frame.b);
    cairo_set_line_width(cr, 8);
    // Cairo centres a line on its path, so moving the 8 wide frame in by 4 keeps it wholly inside
    // the rectangle.
    cairo_rectangle(cr, x + 4, y + 4, w - 8, h - 8);
    cairo_stroke(cr);
}

bool write(const CairoPicture& picture, const std::string& folder, const std::string& name) {
    const std::string path = folder + "/" + name;
    const bool written = picture.isValid() && picture.writePng(path);
    if (!written) std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return written;
}

bool draw(const std::string& folder, const std::string& name, int width, int height,
          const std::function<void(CairoPicture&)>& paint) {
    CairoPicture picture(width, height, CairoPicture::Format::kWithAlpha);
    paint(picture);
    return write(picture, folder, name);
}

}  // namespace

// Odd variants get stripes over the plain cloth; the path is built a second time because fill uses
// it up.
void WardrobePainter::top(cairo_t* cr, int variant) {
    topPath(cr);
    fill(cr, clothOf(variant));
    if (variant % 2 == 0) return;
    topPath(cr);
    stripes(cr, kGarmentWidth, kGarmentHeight);
    cairo_new_path(cr);
}

// Runs clockwise from the neckline as offsets from the middle, so a change on one side needs its
// mirror on the other. The sleeve tips lie at 12 and 228 of the 240 width.
void WardrobePainter::topPath(cairo_t* cr) {
    const double cx = kGarmentWidth / 2.0;
    cairo_move_to(cr, cx - 26, 40);
    cairo_curve_to(cr, cx - 16, 62, cx + 16, 62, cx + 26, 40);
    cairo_line_to(cr, cx + 62, 50);
    cairo_line_to(cr, cx + 108, 130);
    cairo_line_to(cr, cx + 84, 148);
    cairo_line_to(cr, cx + 56, 112);
    cairo_line_to(cr, cx + 58, 290);
    cairo_line_to(cr, cx - 58, 290);
    cairo_line_to(cr, cx - 56, 112);
    cairo_line_to(cr, cx - 84, 148);
    cairo_line_to(cr, cx - 108, 130);
    cairo_line_to(cr, cx - 62, 50);
    cairo_close_path(cr);
}

void WardrobePainter::skirtPath(cairo_t* cr) {
    const double cx = kGarmentWidth / 2.0;
    cairo_move_to(cr, cx - 50, 40);
    cairo_line_to(cr, cx + 50, 40);
    cairo_line_to(cr, cx + 104, 260);
    cairo_curve_to(cr, cx + 40, 280, cx - 40, 280, cx - 104, 260);
    cairo_close_path(cr);
}

void WardrobePainter::trousers(cairo_t* cr, int variant) {
    const double cx = kGarmentWidth / 2.0;
    cairo_move_to(cr, cx - 60, 20);
    cairo_line_to(cr, cx + 60, 20);
    cairo_line_to(cr, cx + 72, 300);
    cairo_line_to(cr, cx + 14, 300);
    // The notch between the legs, reaching from the hem at 300 up to 90.
    cairo_line_to(cr, cx, 90);
    cairo_line_to(cr, cx - 14, 300);
    cairo_line_to(cr, cx - 72, 300);
    cairo_close_path(cr);
    fill(cr, shade(clothOf(variant + 1), 0.7));
}

void WardrobePainter::skirt(cairo_t* cr, int variant) {
    skirtPath(cr);
    fill(cr, clothOf(variant + 2));
    if (variant % 2 == 0) return;
    skirtPath(cr);
    stripes(cr, kGarmentWidth, kGarmentHeight);
    cairo_new_path(cr);
}

void WardrobePainter::shoes(cairo_t* cr, int variant) {
    const Rgb color = variant % 2 == 0 ? rgb(60, 50, 60) : rgb(200, 90, 80);
    // Both shoes share one outline, 84 wide, so the pair covers 30 to 114 and 130 to 214 without
    // touching.
    for (const double x : {30.0, 130.0}) {
        cairo_move_to(cr, x, 200);
        cairo_line_to(cr, x + 40, 200);
        cairo_curve_to(cr, x + 60, 230, x + 84, 236, x + 84, 256);
        cairo_line_to(cr, x, 256);
        cairo_close_path(cr);
        fill(cr, color);
    }
}

void WardrobePainter::bag(cairo_t* cr, int variant) {
    const Rgb color = variant % 2 == 0 ? rgb(150, 100, 60) : rgb(230, 200, 90);
    cairo_set_line_width(cr, 10);
    cairo_set_source_rgb(cr, color.r * 0.8, color.g * 0.8, color.b * 0.8);
    // The handle is the upper half of a circle, because y grows downwards. Its ends at 70 and 170
    // rest on the body's top edge, and the body is painted afterwards to cover them.
    cairo_arc(cr, 120, 130, 50, M_PI, 2 * M_PI);
    cairo_stroke(cr);
    cairo_rectangle(cr, 40, 130, 160, 130);
    fill(cr, color);
}

// Draws in fixed 240 x 320 coordinates under whatever transformation the context holds, so a
// caller that wants another size scales the context first.
void WardrobePainter::paintGarment(CairoPicture& picture, Garment kind, int variant) {
    cairo_t* cr = picture.context();
    switch (kind) {
        case Garment::Top:
            top(cr, variant);
            break;
        case Garment::Trousers:
            trousers(cr, variant);
            break;
        case Garment::Skirt:
            skirt(cr, variant);
            break;
        case Garment::Shoes:
            shoes(cr, variant);
            break;
        case Garment::Bag:
            bag(cr, variant);
            break;
    }
}

void WardrobePainter::paintCabinetBody(CairoPicture& picture, Finish finish) {
    cairo_t* cr = picture.context();
    const Rgb wood = woodOf(finish);
    panel(cr, 0, 0, kCabinetWidth, kCabinetHeight, wood);
    // The interior is a darker panel set in by 20 on each side and painted over the outer one, so
    // the order counts.
    panel(cr, 20, 20, kCabinetWidth - 40, kCabinetHeight - 40, shade(wood, 0.62));
    const Rgb rail = shade(wood, 0.9);
    cairo_set_source_rgb(cr, rail.r, rail.g, rail.b);
    cairo_rectangle(cr, 30, 90, kCabinetWidth - 60, 10);
    cairo_rectangle(cr, 30, 470, kCabinetWidth - 60, 12);
    cairo_fill(cr);
}

void WardrobePainter::paintCabinetThumb(CairoPicture& picture, Finish finish) {
    cairo_t* cr = picture.context();
    cairo_save(cr);
    // The two scales differ, 200 / 600 being about 0.33 and 300 / 760 about 0.39, so the body
    // comes out taller in proportion. Without the casts both integer divisions would give 0.
    cairo_scale(cr, double(kThumbWidth) / kCabinetWidth, double(kThumbHeight) / kCabinetHeight);
    paintCabinetBody(picture, finish);
    cairo_restore(cr);
}

void WardrobePainter::paintDoor(CairoPicture& picture, Finish finish, bool left) {
    cairo_t* cr = picture.context();
    const Rgb wood = woodOf(finish);
    panel(cr, 0, 0, kDoorWidth, kDoorHeight, wood);
    // Each inset panel is 700 / 2 - 60 = 290 high: the upper spans 40 to 330 and the lower 370 to
    // 660, leaving 40 above, between and below.
    panel(cr, 36, 40, kDoorWidth - 72, kDoorHeight / 2.0 - 60, shade(wood, 0.94));
    panel(cr, 36, kDoorHeight / 2.0 + 20, kDoorWidth - 72, kDoorHeight / 2.0 - 60,
          shade(wood, 0.94));
    cairo_set_source_rgb(cr, 0.82, 0.72, 0.4);
    // The handle goes near the right edge of the left door, from 266, and near the left edge of
    // the right door, from 14.
    cairo_rectangle(cr, left ? kDoorWidth - 24.0 : 14.0, kDoorHeight / 2.0 - 40, 10, 80);
    cairo_fill(cr);
}

void WardrobePainter::paintTop(CairoPicture& picture, Finish finish) {
    cairo_t* cr = picture.context();
    const Rgb wood = shade(woodOf(finish), 0.88);
    cairo_move_to(cr, 0, kTopHeight);
    cairo_line_to(cr, 40, 20);
    // The control points are at 0 and the ends at 20, so the arch peaks at y = 5 and leaves room
    // for its outline.
    cairo_curve_to(cr, 220, 0, 420, 0, 600, 20);
    cairo_line_to(cr, kPieceWidth, kTopHeight);
    cairo_close_path(cr);
    fill(cr, wood);
}

void WardrobePainter::paintBottom(CairoPicture& picture, Finish finish) {
    cairo_t* cr = picture.context();
    const Rgb wood = shade(woodOf(finish), 0.8);
    panel(cr, 0, 0, kPieceWidth, 36, wood);
    // The 40 wide feet start at 24 and 576, which leaves 24 free at either side of the 640 wide
    // piece.
    for (const double x : {24.0, kPieceWidth - 64.0}) {
        cairo_rectangle(cr, x, 36, 40, kBottomHeight - 36);
        fill(cr, shade(wood, 0.8));
    }
}

bool WardrobePainter::writeAll(const std::string& folder) {
    struct GarmentFile {
        const char* name;
        Garment kind;
        int variant;
    };
    const GarmentFile garments[] = {
        {"garment-top-1.png", Garment::Top, 0},
        {"garment-top-2.png", Garment::Top, 1},
        {"garment-top-3.png", Garment::Top, 2},
        {"garment-trousers-1.png", Garment::Trousers, 0},
        {"garment-trousers-2.png", Garment::Trousers, 1},
        {"garment-skirt-1.png", Garment::Skirt, 0},
        {"garment-skirt-2.png", Garment::Skirt, 1},
        {"garment-shoes-1.png", Garment::Shoes, 0},
        {"garment-shoes-2.png", Garment::Shoes, 1},
        {"garment-bag-1.png", Garment::Bag, 0},
        {"garment-bag-2.png", Garment::Bag, 1},
    };
    for (const GarmentFile& garment : garments) {
        if (!draw(folder, garment.name, kGarmentWidth, kGarmentHeight,
                  [&](CairoPicture& p) { paintGarment(p, garment.kind, garment.variant); }))
            return false;
    }
    for (const Finish finish : {Finish::Wood, Finish::White}) {
        const std::string suffix = finish == Finish::White ? "-white.png" : ".png";
        // Evaluated left to right and stopped at the first failure, so the pieces after it are not
        // drawn.
        const bool written = draw(folder, "cabinet-body" + suffix, kCabinetWidth, kCabinetHeight,
                                  [finish](CairoPicture& p) { paintCabinetBody(p, finish); }) &&
                             draw(folder, "cabinet-thumb" + suffix, kThumbWidth, kThumbHeight,
                                  [finish](CairoPicture& p) { paintCabinetThumb(p, finish); }) &&
                             draw(folder, "cabinet-door-left" + suffix, kDoorWidth, kDoorHeight,
                                  [finish](CairoPicture& p) { paintDoor(p, finish, true); }) &&
                             draw(folder, "cabinet-door-right" + suffix, kDoorWidth, kDoorHeight,
                                  [finish](CairoPicture& p) { paintDoor(p, finish, false); }) &&
                             draw(folder, "cabinet-top" + suffix, kPieceWidth, kTopHeight,
                                  [finish](CairoPicture& p) { paintTop(p, finish); }) &&
                             draw(folder, "cabinet-bottom" + suffix, kPieceWidth, kBottomHeight,
                                  [finish](CairoPicture& p) { paintBottom(p, finish); });
        if (!written) return false;
    }
    return true;
}

}  // namespace tv::demo
