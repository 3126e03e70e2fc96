/*
 * Turns a recipe into pixels on the drawer's picture. draw wipes the canvas, then picks a routine
 * by shape; glyphs get a backdrop first and are then drawn here or by one of the glyph
 * collections, and model pieces go to ModelPainter. Measures come from the picture's own size,
 * with the recipe's line and size fields taken off as pen width, margin or corner radius. The
 * routines share one cairo context, so colour, pen and any path left behind carry over from one
 * step to the next.
 */
#include "tools/pictures/PictureDrawer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/pictures/AccountGlyphs.h"
#include "tools/pictures/ContentGlyphs.h"
#include "tools/pictures/GlyphPaths.h"
#include "tools/pictures/HomeGlyphs.h"
#include "tools/pictures/ModelPainter.h"
#include "tools/pictures/TabGlyphs.h"
#include "tools/pictures/WardrobeGlyphs.h"

namespace pictures {

namespace {

constexpr int kSpinnerBars = 8;

// Shapes are fitted to the shorter side, so they stay undistorted and centred in a picture that is
// not square.
double shortSide(const CairoPicture& picture) {
    return static_cast<double>(std::min(picture.width(), picture.height()));
}

double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

// Degrees a chevron drawn pointing left turns to point the other ways.
double turnFromLeft(Direction direction) {
    // Cairo's y axis points down, so a positive angle turns clockwise: left by 90 degrees becomes
    // up.
    switch (direction) {
        case Direction::Left:
            return 0;
        case Direction::Up:
            return 90;
        case Direction::Right:
            return 180;
        case Direction::Down:
            return 270;
    }
    return 0;
}

}  // namespace

void PictureDrawer::draw(const PictureRecipe& recipe) {
    // CLEAR makes every pixel transparent whatever was there. The save and restore keep that
    // operator from staying set, which would make the shapes below erase instead of paint.
    cairo_save(cr());
    cairo_set_operator(cr(), CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr());
    cairo_restore(cr());
    cairo_set_antialias(cr(), CAIRO_ANTIALIAS_BEST);
    switch (recipe.shape) {
        case Shape::RoundedBox:
            drawRoundedBox(recipe);
            break;
        case Shape::Circle:
            drawCircle(recipe);
            break;
        case Shape::Arrow:
            drawArrow(recipe);
            break;
        case Shape::SpinnerFrame:
            drawSpinnerFrame(recipe);
            break;
        case Shape::Glyph:
            // The backdrop must come first, or it would cover the glyph.
            drawGlyphBackdrop(recipe);
            drawGlyph(recipe);
            break;
        case Shape::ModelPiece:
            ModelPainter::draw(cr(), recipe);
            break;
        case Shape::TabStrip:
            drawTabStrip(recipe);
            break;
    }
}

void PictureDrawer::setColour(const Colour& colour) {
    cairo_set_source_rgba(cr(), colour.r / 255.0, colour.g / 255.0, colour.b / 255.0, colour.alpha);
}

void PictureDrawer::roundedRectPath(double x, double y, double width, double height,
                                    double radius) {
    // A negative radius is raised to 0, giving square corners.
    GlyphPaths::roundedRect(cr(), x, y, width, height, std::max(radius, 0.0));
}

// Fills the current path and outlines it when the recipe has a line, then drops the path.
void PictureDrawer::fillAndOutline(const PictureRecipe& recipe) {
    setColour(recipe.fill);
    cairo_fill_preserve(cr());
    // The outline is centred on the path and painted after the fill, so its inner half lies over
    // the fill. With a line of 0 the ink is not used at all.
    if (recipe.line > 0) {
        setColour(recipe.ink);
        cairo_set_line_width(cr(), recipe.line);
        cairo_stroke_preserve(cr());
    }
    // Both calls above preserve the path. Left in place, it would be painted again with the next
    // shape, and cairo_arc would join its last point to the new arc with a line.
    cairo_new_path(cr());
}

// Sets the source colour as well as the pen, so shapes that are filled afterwards, such as the
// star and the heart, also take the recipe's ink.
void PictureDrawer::useRoundPen(const PictureRecipe& recipe) {
    setColour(recipe.ink);
    cairo_set_line_width(cr(), recipe.line);
    cairo_set_line_cap(cr(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr(), CAIRO_LINE_JOIN_ROUND);
}

void PictureDrawer::drawRoundedBox(const PictureRecipe& recipe) {
    // Inset by half the border so the stroke stays inside the picture.
    const double inset = recipe.line / 2;
    // A 140 x 80 box with a 3 px line gets a 137 x 77 path starting at 1.5, and the stroke ends
    // exactly at the picture's edge. The radius belongs to the middle of the stroke, so the outer
    // corner is half a line rounder.
    roundedRectPath(inset, inset, m_picture.width() - recipe.line, m_picture.height() - recipe.line,
                    recipe.size);
    fillAndOutline(recipe);
}

void PictureDrawer::drawCircle(const PictureRecipe& recipe) {
    // Leaves room for half the line on both sides: 96 px with a 4 px line gives radius 46, and the
    // stroke reaches 48.
    const double radius = (shortSide(m_picture) - recipe.line) / 2;
    cairo_arc(cr(), m_picture.width() / 2.0, m_picture.height() / 2.0, radius, 0,
              2 * std::numbers::pi);
    fillAndOutline(recipe);
}

void PictureDrawer::drawArrow(const PictureRecipe& recipe) {
    const double span = shortSide(m_picture) - 2 * recipe.size - recipe.line;
    cairo_save(cr());
    cairo_translate(cr(), m_picture.width() / 2.0, m_picture.height() / 2.0);
    cairo_rotate(cr(), radians(turnFromLeft(recipe.direction)));
    cairo_move_to(cr(), span / 4, -span / 2);
    cairo_line_to(cr(), -span / 4, 0);
    cairo_line_to(cr(), span / 4, span / 2);
    // Cairo stores points already transformed, so the chevron stays turned and centred after the
    // restore. The pen is set only afterwards, as the restore would undo it.
    cairo_restore(cr());
    useRoundPen(recipe);
    cairo_stroke(cr());
}

// The bright bar moves clockwise from the top as the index grows; the others trail off.
void PictureDrawer::drawSpinnerFrame(const PictureRecipe& recipe) {
    const double side = shortSide(m_picture);
    const double inner = side * 0.22;
    // Takes off the round cap and one more pixel, so the bars end just short of the edge.
    const double outer = side / 2 - recipe.line / 2 - 1;
    cairo_set_line_width(cr(), recipe.line);
    cairo_set_line_cap(cr(), CAIRO_LINE_CAP_ROUND);
    for (int bar = 0; bar < kSpinnerBars; ++bar) {
        // How many steps the bar trails the bright one, from 0 to 7. C++ keeps the sign of a
        // remainder, hence the added 8: index 1 and bar 7 give -6, then 2. The bar two steps
        // behind is drawn at 0.8 of the ink's alpha, the faintest at 0.3.
        const int behind = ((recipe.index - bar) % kSpinnerBars + kSpinnerBars) % kSpinnerBars;
        const double angle = radians(-90 + 360.0 / kSpinnerBars * bar);
        const double cx = m_picture.width() / 2.0;
        const double cy = m_picture.height() / 2.0;
        cairo_move_to(cr(), cx + inner * std::cos(angle), cy + inner * std::sin(angle));
        cairo_line_to(cr(), cx + outer * std::cos(angle), cy + outer * std::sin(angle));
        setColour(withAlpha(recipe.ink, recipe.ink.alpha * (1.0 - 0.1 * behind)));
        // Each bar needs its own stroke because its alpha differs.
        cairo_stroke(cr());
    }
}

void PictureDrawer::drawGlyph(const PictureRecipe& recipe) {
    const double cx = m_picture.width() / 2.0;
    const double cy = m_picture.height() / 2.0;
    // Here the size is a margin around the glyph, but the line is not taken off: a stroked glyph
    // reaches half a pen further than this. A 120 px picture with size 32 gives 28.
    const double half = shortSide(m_picture) / 2 - recipe.size;
    useRoundPen(recipe);
    switch (recipe.glyph) {
        case Glyph::None:
            return;
        case Glyph::Check:
            // With half 28 around (60, 60) the tick runs from (32, 60) down to about (50.7, 78.7)
            // and up to (88, 41.3).
            cairo_move_to(cr(), cx - half, cy);
            cairo_line_to(cr(), cx - half / 3, cy + half * 2 / 3);
            cairo_line_to(cr(), cx + half, cy - half * 2 / 3);
            cairo_stroke(cr());
            return;
        case Glyph::Cross:
            cairo_move_to(cr(), cx - half, cy - half);
            cairo_line_to(cr(), cx + half, cy + half);
            cairo_move_to(cr(), cx + half, cy - half);
            cairo_line_to(cr(), cx - half, cy + half);
            // Both bars go into one stroke, so a translucent ink is not doubled where they cross.
            cairo_stroke(cr());
            return;
        case Glyph::Plus:
            cairo_move_to(cr(), cx - half, cy);
            cairo_line_to(cr(), cx + half, cy);
            cairo_move_to(cr(), cx, cy - half);
            cairo_line_to(cr(), cx, cy + half);
            cairo_stroke(cr());
            return;
        case Glyph::Star:
            drawStar(cx, cy, half);
            return;
        case Glyph::Heart:
            drawHeart(cx, cy, half);
            return;
        case Glyph::Home:
        case Glyph::Hanger:
        case Glyph::Camera:
        case Glyph::Person:
        case Glyph::Compass:
        case Glyph::Orders:
        case Glyph::Fans:
            TabGlyphs::draw(cr(), recipe.glyph, cx, cy, half);
            return;
        case Glyph::Flower:
        case Glyph::Search:
            HomeGlyphs::draw(cr(), recipe.glyph, cx, cy, half);
            return;
        case Glyph::TickDisc:
        case Glyph::SwitchOn:
        case Glyph::SwitchOff:
        case Glyph::Wallet:
        case Glyph::Gear:
        case Glyph::Book:
        case Glyph::Chat:
        case Glyph::Shop:
            AccountGlyphs::draw(cr(), recipe.glyph, cx, cy, half);
            return;
        case Glyph::DoorsClosed:
        case Glyph::DoorsOpen:
        case Glyph::Pen:
        case Glyph::Eraser:
        case Glyph::BrushSize:
        case Glyph::Level:
            WardrobeGlyphs::draw(cr(), recipe.glyph, cx, cy, half);
            return;
        case Glyph::Lock:
        case Glyph::Question:
        case Glyph::More:
        case Glyph::Trash:
            ContentGlyphs::draw(cr(), recipe.glyph, cx, cy, half);
            return;
    }
}

// A square picture gets a disc, any other a rounded box; glyphs without a fill get nothing.
void PictureDrawer::drawGlyphBackdrop(const PictureRecipe& recipe) {
    constexpr double kBoxRadius = 16;
    if (recipe.fill.alpha <= 0) return;
    // A 120 x 120 picture gets a disc of radius 60 that touches all four edges; a 300 x 400 one
    // gets a box over its whole area.
    if (m_picture.width() == m_picture.height()) {
        cairo_arc(cr(), m_picture.width() / 2.0, m_picture.height() / 2.0, shortSide(m_picture) / 2,
                  0, 2 * std::numbers::pi);
    } else {
        roundedRectPath(0, 0, m_picture.width(), m_picture.height(), kBoxRadius);
    }
    setColour(recipe.fill);
    cairo_fill(cr());
}

void PictureDrawer::drawTabStrip(const PictureRecipe& recipe) {
    constexpr int kTabs = 3;
    constexpr double kMarkWidth = 0.5;
    constexpr double kMarkHeight = 6;
    setColour(recipe.fill);
    cairo_paint(cr());
    const double tab = m_picture.width() / static_cast<double>(kTabs);
    const double mark = tab * kMarkWidth;
    setColour(recipe.ink);
    // The index is held to 0 to 2, so the mark stays on a tab. In a 720 px strip a tab is 240 wide
    // and the mark 120; index 1 puts it at 240 + 60 = 300.
    cairo_rectangle(cr(), tab * std::clamp(recipe.index, 0, kTabs - 1) + (tab - mark) / 2,
                    m_picture.height() - kMarkHeight, mark, kMarkHeight);
    cairo_fill(cr());
    // The separator along the bottom edge.
    setColour(kSeparator);
    // Drawn last, so it lies over the lowest 2 px of the 6 px mark.
    cairo_rectangle(cr(), 0, m_picture.height() - 2, m_picture.width(), 2);
    cairo_fill(cr());
}

void PictureDrawer::drawStar(double cx, double cy, double outer) {
    const double inner = outer * 0.45;
    // Ten corners, 36 degrees apart from the top, alternate between the tips and the notches. An
    // outer radius of 18 puts the notches at 8.1, and the lowest tips end about 0.81 of the radius
    // below the centre.
    for (int point = 0; point < 10; ++point) {
        const double radius = point % 2 == 0 ? outer : inner;
        const double angle = radians(-90 + 36.0 * point);
        const double x = cx + radius * std::cos(angle);
        const double y = cy + radius * std::sin(angle);
        if (point == 0) {
            cairo_move_to(cr(), x, y);
        } else {
            cairo_line_to(cr(), x, y);
        }
    }
    cairo_close_path(cr());
    cairo_fill(cr());
}

void PictureDrawer::drawHeart(double cx, double cy, double size) {
    const double top = cy - size * 0.45;
    // Starts at the bottom tip, climbs the left side to the notch and returns down the mirrored
    // right side. The control points lie outside the shape: the curves themselves reach only about
    // 0.95 of the size sideways and 0.73 above the centre.
    cairo_move_to(cr(), cx, cy + size);
    cairo_curve_to(cr(), cx - size * 1.6, cy + size * 0.1, cx - size * 0.9, top - size * 0.9, cx,
                   top);
    cairo_curve_to(cr(), cx + size * 0.9, top - size * 0.9, cx + size * 1.6, cy + size * 0.1, cx,
                   cy + size);
    cairo_close_path(cr());
    cairo_fill(cr());
}

}  // namespace pictures
