/*
 * Draws the fixture pictures from simple vector shapes, with the index choosing colours and cut by
 * modulo, so no random state is involved. The path helpers only add an outline to the context; a
 * later fill or stroke paints it and empties the path. Layers are painted from back to front, and
 * later ones cover earlier ones. The coordinates are fixed pixels that fit the size constants in
 * the header, so changing a size means redrawing the shapes.
 */
#include "tools/demo-server/pictures/FixturePainter.h"

#include <array>
#include <cmath>

namespace tv::demo {
namespace {

struct Rgb {
    double r, g, b;
};

// Cairo takes channels from 0 to 1, so 0..255 values are divided: 102 becomes 0.4.
constexpr Rgb rgb(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }

constexpr std::array<Rgb, 8> kBackdrops = {
    rgb(246, 238, 250), rgb(238, 244, 250), rgb(250, 242, 236), rgb(240, 248, 242),
    rgb(250, 238, 242), rgb(244, 244, 238), rgb(236, 240, 250), rgb(248, 244, 250)};
constexpr std::array<Rgb, 8> kGarments = {rgb(175, 100, 204), rgb(70, 110, 170), rgb(220, 120, 90),
                                          rgb(90, 160, 120),  rgb(230, 70, 110), rgb(200, 170, 90),
                                          rgb(60, 70, 90),    rgb(150, 120, 200)};
// Must have as many entries as kGarments and kBackdrops, because paintOutfit uses one index, taken
// modulo the size of kGarments, for all three.
constexpr std::array<Rgb, 8> kSecondGarments = {
    rgb(60, 60, 70), rgb(230, 225, 215), rgb(70, 90, 130),   rgb(240, 236, 228),
    rgb(50, 50, 60), rgb(110, 80, 60),   rgb(200, 200, 210), rgb(80, 70, 100)};
constexpr std::array<Rgb, 5> kSkins = {rgb(250, 220, 196), rgb(240, 204, 170), rgb(226, 186, 150),
                                       rgb(248, 214, 190), rgb(236, 196, 164)};
constexpr std::array<Rgb, 5> kHair = {rgb(40, 30, 30), rgb(90, 60, 40), rgb(20, 20, 25),
                                      rgb(140, 90, 50), rgb(60, 40, 60)};

void setColor(cairo_t* cr, Rgb color, double alpha = 1.0) {
    cairo_set_source_rgba(cr, color.r, color.g, color.b, alpha);
}

Rgb darker(Rgb color, double factor) {
    return {color.r * factor, color.g * factor, color.b * factor};
}

void verticalBackdrop(cairo_t* cr, Rgb top, double width, double height) {
    // The gradient runs from the given colour at the top to 90 percent of it at the bottom.
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, 0, height);
    cairo_pattern_add_color_stop_rgb(gradient, 0, top.r, top.g, top.b);
    const Rgb bottom = darker(top, 0.9);
    cairo_pattern_add_color_stop_rgb(gradient, 1, bottom.r, bottom.g, bottom.b);
    cairo_rectangle(cr, 0, 0, width, height);
    cairo_set_source(cr, gradient);
    cairo_fill(cr);
    cairo_pattern_destroy(gradient);
}

// Adds a unit circle under a scaled matrix. Points are transformed as they are added, and
// cairo_restore leaves the path alone, so the ellipse survives and a later stroke has an even
// width. Both radii must be non-zero, or the matrix cannot be inverted and the context goes into
// an error state.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

}  // namespace

// The outline is mirrored around cx, with the neck at y 80. The sleeve value lowers both cuff
// corners: 50 puts them at y 140 and 165, 120 at 210 and 235. The hem is the y of the lower edge.
void FixturePainter::topPath(cairo_t* cr, double cx, double hem, double sleeve) {
    cairo_move_to(cr, cx - 30, 80);
    cairo_curve_to(cr, cx - 20, 104, cx + 20, 104, cx + 30, 80);
    cairo_line_to(cr, cx + 70, 90);
    cairo_line_to(cr, cx + 115, 90 + sleeve);
    cairo_line_to(cr, cx + 90, 115 + sleeve);
    cairo_line_to(cr, cx + 62, 135);
    cairo_line_to(cr, cx + 64, hem);
    cairo_line_to(cr, cx - 64, hem);
    cairo_line_to(cr, cx - 62, 135);
    cairo_line_to(cr, cx - 90, 115 + sleeve);
    cairo_line_to(cr, cx - 115, 90 + sleeve);
    cairo_line_to(cr, cx - 70, 90);
    cairo_close_path(cr);
}

// The waist lies at y 240, so a top with its hem at 250 overlaps it by 10 and leaves no gap.
void FixturePainter::skirtPath(cairo_t* cr, double cx) {
    cairo_move_to(cr, cx - 58, 240);
    cairo_line_to(cr, cx + 58, 240);
    cairo_line_to(cr, cx + 104, 385);
    cairo_curve_to(cr, cx + 40, 398, cx - 40, 398, cx - 104, 385);
    cairo_close_path(cr);
}

void FixturePainter::trousersPath(cairo_t* cr, double cx) {
    cairo_move_to(cr, cx - 58, 240);
    cairo_line_to(cr, cx + 58, 240);
    cairo_line_to(cr, cx + 70, 420);
    cairo_line_to(cr, cx + 14, 420);
    // The inner seams meet here, 60 below the waist, which splits the shape into two legs, each 56
    // wide at the bottom.
    cairo_line_to(cr, cx, 300);
    cairo_line_to(cr, cx - 14, 420);
    cairo_line_to(cr, cx - 70, 420);
    cairo_close_path(cr);
}

void FixturePainter::dressPath(cairo_t* cr, double cx) {
    cairo_move_to(cr, cx - 40, 80);
    cairo_line_to(cr, cx - 30, 80);
    cairo_curve_to(cr, cx - 18, 112, cx + 18, 112, cx + 30, 80);
    cairo_line_to(cr, cx + 40, 80);
    cairo_line_to(cr, cx + 56, 130);
    cairo_line_to(cr, cx + 48, 215);
    cairo_line_to(cr, cx + 124, 410);
    cairo_curve_to(cr, cx + 40, 426, cx - 40, 426, cx - 124, 410);
    cairo_line_to(cr, cx - 48, 215);
    cairo_line_to(cr, cx - 56, 130);
    cairo_close_path(cr);
}

// Takes the current path of the context as the garment, so the caller must have built it just
// before.
void FixturePainter::fillWithPattern(cairo_t* cr, int pattern, double r, double g, double b) {
    cairo_set_source_rgb(cr, r, g, b);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    // The clip holds the stripes and dots inside the garment. It sits between save and restore
    // because a clip can otherwise only be made smaller.
    cairo_clip_preserve(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    if (pattern == 1) {
        cairo_set_line_width(cr, 8);
        for (double y = 60; y < 460; y += 26) {
            cairo_move_to(cr, 0, y);
            cairo_line_to(cr, 360, y);
        }
        cairo_stroke(cr);
    } else if (pattern == 2) {
        for (double y = 70; y < 460; y += 24) {
            // Every second row is shifted by half a step: y 70 gives 70 / 24 = 2, even, so it
            // starts at 0, and y 94 gives 3, odd, so it starts at 12.
            for (double x = (static_cast<int>(y) / 24 % 2) * 12.0; x < 360; x += 24) {
                // Starts a separate piece of path; otherwise a line would join each dot to the one
                // before.
                cairo_new_sub_path(cr);
                cairo_arc(cr, x, y, 4, 0, 2 * M_PI);
            }
        }
        cairo_fill(cr);
    }
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void FixturePainter::shoes(cairo_t* cr, double cx) {
    cairo_set_source_rgb(cr, 0.2, 0.18, 0.2);
    // These are left edges. With a width of 48 the shoes span cx - 62 to cx - 14 and cx + 14 to cx
    // + 62, mirrored around cx.
    for (const double x : {cx - 62, cx + 14}) {
        cairo_new_sub_path(cr);
        cairo_rectangle(cr, x, 428, 48, 16);
    }
    cairo_fill(cr);
}

void FixturePainter::paintOutfit(CairoPicture& picture, int index) {
    cairo_t* cr = picture.context();
    const double cx = kOutfitWidth / 2.0;
    const size_t variant = static_cast<size_t>(index) % kGarments.size();
    const Rgb main = kGarments[variant];
    const Rgb second = kSecondGarments[variant];
    verticalBackdrop(cr, kBackdrops[variant], kOutfitWidth, kOutfitHeight);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.08);
    ellipse(cr, cx, 448, 130, 16);
    cairo_fill(cr);
    // Kind 0 is a dress, 1 a skirt with a top, 2 trousers with a top, 3 trousers with a long top
    // and buttons. Index 5 gives variant 5, kind 1 and pattern 2.
    const int kind = index % 4;
    const int pattern = index % 3;
    if (kind == 0) {
        dressPath(cr, cx);
        fillWithPattern(cr, pattern, main.r, main.g, main.b);
    } else {
        if (kind == 2 || kind == 3)
            trousersPath(cr, cx);
        else
            skirtPath(cr, cx);
        fillWithPattern(cr, 0, second.r, second.g, second.b);
        // Painted after the lower garment so that it covers the waist. Kind 3 gets a hem at 330,
        // below the point at 300 where the trouser legs part.
        topPath(cr, cx, kind == 3 ? 330 : 250, kind == 3 ? 120 : 50);
        fillWithPattern(cr, kind == 3 ? 0 : pattern, main.r, main.g, main.b);
    }
    if (kind == 3) {
        cairo_set_source_rgb(cr, 0.95, 0.92, 0.85);
        // Gives five buttons, at y 150, 190, 230, 270 and 310, all above the hem at 330.
        for (double y = 150; y < 320; y += 40) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx, y, 5, 0, 2 * M_PI);
        }
        cairo_fill(cr);
    }
    shoes(cr, cx);
}

void FixturePainter::paintAvatar(CairoPicture& picture, int index) {
    cairo_t* cr = picture.context();
    const size_t variant = static_cast<size_t>(index);
    // The factors 3 and 5 share no divisor with 8, so backdrop and shirt each run through all
    // eight colours but in different orders. Index 1 takes backdrop 3, skin 1, hair 1 and shirt 6.
    const Rgb background = kBackdrops[(variant * 3) % kBackdrops.size()];
    const Rgb skin = kSkins[variant % kSkins.size()];
    const Rgb hair = kHair[variant % kHair.size()];
    const Rgb shirt = kGarments[(variant * 5 + 1) % kGarments.size()];
    setColor(cr, darker(background, 0.92));
    cairo_paint(cr);
    setColor(cr, shirt);
    // The centre lies below the 120 pixel edge, so only the upper part shows, as shoulders
    // starting at y 90.
    ellipse(cr, 60, 124, 46, 34);
    cairo_fill(cr);
    setColor(cr, skin);
    cairo_rectangle(cr, 52, 70, 16, 22);
    cairo_fill(cr);
    setColor(cr, hair);
    ellipse(cr, 60, 50, 31, 31);
    cairo_fill(cr);
    // Odd indexes get long hair: a block from x 29 to 91, as wide as the head circle, painted
    // before the face so that the face covers its middle.
    if (index % 2 == 1) {
        cairo_rectangle(cr, 29, 50, 62, 40);
        cairo_fill(cr);
    }
    setColor(cr, skin);
    ellipse(cr, 60, 56, 24, 27);
    cairo_fill(cr);
    setColor(cr, hair);
    cairo_move_to(cr, 34, 46);
    cairo_curve_to(cr, 44, 26, 76, 26, 86, 46);
    cairo_curve_to(cr, 70, 38, 50, 38, 34, 46);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.2, 0.15, 0.15);
    for (const double x : {51.0, 69.0}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, 56, 2.6, 0, 2 * M_PI);
    }
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.8, 0.35, 0.4);
    cairo_set_line_width(cr, 2);
    // Angles grow clockwise because y points down, so this part of the circle is its lower side, a
    // smile.
    cairo_arc(cr, 60, 64, 8, 0.2 * M_PI, 0.8 * M_PI);
    cairo_stroke(cr);
}

void FixturePainter::paintBanner(CairoPicture& picture, int index, const std::string& title) {
    cairo_t* cr = picture.context();
    const Rgb accent = rgb(175, 100, 204);
    const Rgb other = index % 2 == 0 ? rgb(230, 70, 110) : rgb(90, 120, 210);
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, kBannerWidth, kBannerHeight);
    cairo_pattern_add_color_stop_rgb(gradient, 0, accent.r, accent.g, accent.b);
    cairo_pattern_add_color_stop_rgb(gradient, 1, other.r, other.g, other.b);
    cairo_set_source(cr, gradient);
    cairo_paint(cr);
    cairo_pattern_destroy(gradient);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.12);
    for (int i = 0; i < 4; ++i) {
        cairo_new_sub_path(cr);
        // All four circles go into one path and one fill, so places where they overlap do not turn
        // brighter. Index 0 starts at (420, 60) with radius 60, and each further index shifts the
        // row 20 to the right.
        cairo_arc(cr, 420 + i * 90 + index * 20, 60 + (i % 2) * 170, 60 + i * 14, 0, 2 * M_PI);
    }
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, 430, 10);
    cairo_scale(cr, 0.62, 0.62);
    // The dress keeps its outfit coordinates and is shrunk into place: its middle lands at x 430 +
    // 180 * 0.62 = 541.6 and its side corners at y 10 + 410 * 0.62 = 264.2, inside the 300 high
    // banner.
    dressPath(cr, 180);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    // The font has to cover the Chinese titles. If it is not installed another one is substituted,
    // so the lettering can differ between machines.
    cairo_select_font_face(cr, "Noto Sans CJK SC", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 60);
    cairo_move_to(cr, 48, 150);
    cairo_show_text(cr, title.c_str());
    cairo_set_font_size(cr, 28);
    cairo_move_to(cr, 52, 204);
    cairo_show_text(cr, "Trevolune");
}

}  // namespace tv::demo
