/*
 * Paints the model's transparent PNG pictures: a torso and two legs for each sex, then two pairs
 * of glasses. The body shapes come from ModelBody, while the glasses are drawn here with Cairo
 * curves. Both go through draw, which makes a picture of the wanted size, lets a callback paint it
 * and saves it. Failure travels up as false, so the run ends at the first picture that cannot be
 * written.
 */
#include "tools/demo-server/pictures/ModelFixturePainter.h"

#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <functional>

#include "tools/cairo/CairoPicture.h"
#include "tools/cairo/ModelBody.h"

namespace tv::demo {
namespace {

using tools::CairoPicture;
using tools::ModelBody;

// A failure is named on stderr here, so the callers just pass the false on.
bool draw(const std::string& folder, const std::string& name, ModelBody::Piece size,
          const std::function<void(cairo_t*)>& paint) {
    CairoPicture picture(size.width, size.height, CairoPicture::Format::kWithAlpha);
    paint(picture.context());
    const std::string path = folder + "/" + name;
    const bool written = picture.isValid() && picture.writePng(path);
    if (!written) std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return written;
}

bool writeBody(const std::string& folder, ModelBody::Sex sex, const std::string& suffix) {
    // The && chain stops at the first failed picture, so the later ones are not attempted.
    return draw(folder, "model-torso-" + suffix + ".png", ModelBody::torso(sex),
                [sex](cairo_t* cr) { ModelBody::paintTorso(cr, sex); }) &&
           draw(folder, "model-leg-left-" + suffix + ".png", ModelBody::leg(sex),
                [sex](cairo_t* cr) { ModelBody::paintLeg(cr, sex, ModelBody::Side::Left); }) &&
           draw(folder, "model-leg-right-" + suffix + ".png", ModelBody::leg(sex),
                [sex](cairo_t* cr) { ModelBody::paintLeg(cr, sex, ModelBody::Side::Right); });
}

// Fitted into the single item's slot the picture is halved, so the lenses land on the eyes.
void glasses(cairo_t* cr, int variant) {
    const double cx = ModelFixturePainter::kGlassesWidth / 2.0;
    const double cy = 46;
    const double radius = variant == 0 ? 34 : 32;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (const double side : {-1.0, 1.0}) {
        // The lenses sit 54 to each side of the middle: with a width of 240 their centres are at
        // 66 and 174.
        const double x = cx + side * 54;
        cairo_new_path(cr);
        if (variant == 0) {
            cairo_move_to(cr, x - radius, cy - 22);
            cairo_line_to(cr, x + radius, cy - 22);
            cairo_curve_to(cr, x + radius + 2, cy + 12, x + 18, cy + 34, x, cy + 32);
            cairo_curve_to(cr, x - 18, cy + 34, x - radius - 2, cy + 12, x - radius, cy - 22);
            cairo_close_path(cr);
            cairo_set_source_rgba(cr, 0.12, 0.1, 0.14, 0.85);
        } else {
            cairo_arc(cr, x, cy, radius, 0, 2 * M_PI);
            cairo_set_source_rgba(cr, 0.93, 0.52, 0.62, 0.6);
        }
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 7);
        if (variant == 0) {
            cairo_set_source_rgb(cr, 0.08, 0.06, 0.08);
        } else {
            cairo_set_source_rgb(cr, 0.82, 0.66, 0.3);
        }
        cairo_stroke(cr);
        // A shine on the lens.
        cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
        cairo_set_line_width(cr, 5);
        // The stroke above emptied the path, so no line joins the rim to this arc. The angles lie
        // at the upper left because y grows downwards.
        cairo_arc(cr, x - 6, cy - 4, radius * 0.55, M_PI * 1.1, M_PI * 1.45);
        cairo_stroke(cr);
    }
    cairo_set_line_width(cr, 7);
    if (variant == 0) {
        cairo_set_source_rgb(cr, 0.08, 0.06, 0.08);
    } else {
        cairo_set_source_rgb(cr, 0.82, 0.66, 0.3);
    }
    // The bridge runs from 100 to 140, which for variant 0 are exactly the inner lens edges (66 +
    // 34 and 174 - 34).
    cairo_move_to(cr, cx - 20, cy - 12);
    cairo_curve_to(cr, cx - 8, cy - 20, cx + 8, cy - 20, cx + 20, cy - 12);
    for (const double side : {-1.0, 1.0}) {
        cairo_move_to(cr, cx + side * (54 + radius), cy - 14);
        // The arms end 4 short of the picture's sides, enough for the round cap of a 7 wide line,
        // which reaches 3.5 further.
        cairo_line_to(cr, cx + side * (ModelFixturePainter::kGlassesWidth / 2.0 - 4), cy - 18);
    }
    cairo_stroke(cr);
}

}  // namespace

bool ModelFixturePainter::writeAll(const std::string& folder) {
    if (!writeBody(folder, ModelBody::Sex::Female, "female")) return false;
    if (!writeBody(folder, ModelBody::Sex::Male, "male")) return false;
    for (int variant = 0; variant < 2; ++variant) {
        const std::string name = "template-glasses-" + std::to_string(variant + 1) + ".png";
        if (!draw(folder, name, {kGlassesWidth, kGlassesHeight},
                  [variant](cairo_t* cr) { glasses(cr, variant); }))
            return false;
    }
    return true;
}

}  // namespace tv::demo
