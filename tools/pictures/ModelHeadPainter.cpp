/*
 * Paints the pieces of a cartoon head, each chosen by a number and placed around the same centre,
 * so that pieces painted one after another line up as layers. The numbers count from 1 and are
 * split by division and remainder into a shape, a colour and sometimes a size, so a few tables
 * give many variants. The small helpers build paths or set the pen and leave that state changed;
 * paint saves and restores it around a piece. Hair is drawn in a layer of its own, because the
 * opening for the face is erased from it.
 */
#include "tools/pictures/ModelHeadPainter.h"

#include <array>
#include <cmath>
#include <vector>

#include "tools/cairo/SmoothCurve.h"

namespace pictures {
namespace {

// Channels run from 0 to 1, as cairo expects them.
struct Rgb {
    double r, g, b;
};

constexpr Rgb rgb(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }

// A factor below 1 darkens; the callers here use 0.6 for outlines and 0.7 for finer lines.
Rgb shade(Rgb colour, double factor) {
    return {colour.r * factor, colour.g * factor, colour.b * factor};
}

// Moves each channel the given part of the way to white: 0.2 with an amount of 0.35 becomes 0.2 +
// 0.8 * 0.35 = 0.48.
Rgb lighten(Rgb colour, double amount) {
    return {colour.r + (1 - colour.r) * amount, colour.g + (1 - colour.g) * amount,
            colour.b + (1 - colour.b) * amount};
}

constexpr Rgb kSkin = rgb(248, 214, 190);
constexpr Rgb kSkinShade = rgb(232, 190, 166);
constexpr Rgb kSkinLine = rgb(206, 150, 126);
constexpr Rgb kBlush = rgb(244, 170, 160);
constexpr Rgb kWhite = rgb(255, 255, 255);
constexpr Rgb kPupil = rgb(30, 24, 26);
constexpr Rgb kLash = rgb(44, 34, 36);

// Boys' hair uses only the first four colours and girls' hair uses all eight, so the order matters
// and the remainders in the hair method must fit the size.
constexpr std::array<Rgb, 8> kHairColours = {
    rgb(40, 32, 34),  rgb(72, 46, 36),   rgb(110, 70, 48),   rgb(140, 80, 48),
    rgb(156, 64, 42), rgb(204, 156, 88), rgb(128, 112, 104), rgb(100, 36, 52)};

void setColour(cairo_t* cr, Rgb colour, double alpha = 1) {
    cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, alpha);
}

// The fill keeps the path so that the stroke can follow the same edge; the stroke then clears it.
// A caller that needs the shape again must copy the path first.
void fillOutlined(cairo_t* cr, Rgb fill, Rgb line, double width) {
    setColour(cr, fill);
    cairo_fill_preserve(cr);
    setColour(cr, line);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// Touches only the pen, not the path, so it may be called between building a path and stroking it.
void roundPen(cairo_t* cr, Rgb colour, double width) {
    setColour(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
}

// Points are transformed as they enter the path, so restoring the scale here keeps the ellipse but
// lets a later stroke have an even width. Neither radius may be zero, since cairo puts the context
// into an error state on a scale that cannot be inverted.
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

using Vec = tv::tools::CurvePoint;
using tv::tools::smoothThrough;

// Needs at least one point. The first point is repeated at the end so that the curve itself runs
// back to the start, rather than a straight closing line.
void closedSmooth(cairo_t* cr, const std::vector<Vec>& points) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, points.front().x, points.front().y);
    std::vector<Vec> loop = points;
    loop.push_back(points.front());
    smoothThrough(cr, loop);
    cairo_close_path(cr);
}

// --- face shapes

struct FaceShapeParams {
    // Distances from the face's centre, in the units of the drawing.
    double halfWidth, halfHeight;
    double jaw;   // width at the jaw, as a part of the half width
    double chin;  // half width of the chin
};

// The number of rows matches what count gives for face shapes; with more numbers than rows, the
// shapes would repeat.
constexpr std::array<FaceShapeParams, 11> kFaceShapes = {{{62, 78, 0.86, 14},
                                                          {66, 74, 0.92, 22},
                                                          {57, 84, 0.84, 12},
                                                          {64, 78, 0.98, 26},
                                                          {65, 78, 0.76, 8},
                                                          {59, 80, 0.9, 10},
                                                          {60, 77, 0.97, 22},
                                                          {59, 82, 0.93, 18},
                                                          {63, 77, 0.94, 19},
                                                          {58, 74, 0.86, 12},
                                                          {68, 80, 0.9, 18}}};

// Numbers below 1 give the first shape and numbers past the last wrap round: 12 becomes (12 - 1) %
// 11 = 0, the first again.
const FaceShapeParams& faceParams(int number) {
    const int index = number < 1 ? 0 : (number - 1) % static_cast<int>(kFaceShapes.size());
    return kFaceShapes[static_cast<size_t>(index)];
}

// The upper half is an ellipse drawn from the left side over the top to the right. The curve takes
// over at that point and runs down past jaw and chin and up the left side. With the first shape
// the jaw lies at 62 * 0.86, about 53 from the middle, and the chin's tip 78 below the centre.
void facePath(cairo_t* cr, const FaceShapeParams& f, double cx, double cy) {
    const double w = f.halfWidth;
    const double h = f.halfHeight;
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, w, h * 1.02);
    cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
    cairo_restore(cr);
    smoothThrough(cr, {{cx + w, cy},
                       {cx + w * 0.99, cy + h * 0.3},
                       {cx + w * f.jaw, cy + h * 0.62},
                       {cx + f.chin, cy + h * 0.95},
                       {cx, cy + h},
                       {cx - f.chin, cy + h * 0.95},
                       {cx - w * f.jaw, cy + h * 0.62},
                       {cx - w * 0.99, cy + h * 0.3},
                       {cx - w, cy}});
    cairo_close_path(cr);
}

// Only the two sides are stroked, which leaves the lower end without an outline. The top is passed
// in so that it can start behind the chin, where the face painted later covers it.
void neck(cairo_t* cr, double cx, double cy, double top) {
    cairo_rectangle(cr, cx - 14, top, 28, cy + 112 - top);
    setColour(cr, kSkin);
    cairo_fill(cr);
    roundPen(cr, kSkinLine, 2);
    for (const double side : {-14.0, 14.0}) {
        cairo_move_to(cr, cx + side, top);
        cairo_line_to(cr, cx + side, cy + 112);
    }
    cairo_stroke(cr);
}

void ears(cairo_t* cr, const FaceShapeParams& f, double cx, double cy) {
    for (const double side : {-1.0, 1.0}) {
        // The centre is one unit inside the face's widest point, so the face, painted afterwards,
        // covers the inner part of the ear.
        ellipsePath(cr, cx + side * (f.halfWidth - 1), cy + 6, 9, 15);
        fillOutlined(cr, kSkin, kSkinLine, 2);
        roundPen(cr, kSkinShade, 2);
        cairo_arc(cr, cx + side * (f.halfWidth - 1), cy + 6, 5, M_PI * 0.6, M_PI * 1.4);
        cairo_stroke(cr);
    }
}

// --- hair

enum class Hairline { High, Bangs, SweptLeft, SweptRight, CentrePart, Spiky };

struct HairStyle {
    double volume;     // how far the crown rises above the head
    // Negative values end the sides above the centre. Above 30 the outline takes its long form,
    // which runs down beside the neck.
    double sideDrop;   // how far the sides fall below the face's centre
    double sideWidth;  // half width of the hair at the sides
    Hairline hairline;
    // Has an effect only in the long form, where the side points are shifted in and out.
    bool wavy = false;
    bool curly = false;
    bool spikes = false;
    int extra = 0;  // 1 ponytail, 2 bun, 3 twin tails, 4 quiff
};

// Expects 0 to 6, the remainder by 7 that the hair method passes; the default is style 6.
HairStyle boyStyle(int style) {
    switch (style) {
        case 0:
            return {2, -6, 70, Hairline::High};
        case 1:
            return {8, 2, 72, Hairline::SweptRight};
        case 2:
            return {8, 8, 72, Hairline::Bangs};
        case 3:
            return {6, -2, 71, Hairline::High, false, false, false, 4};
        case 4:
            return {12, 0, 72, Hairline::Spiky, false, false, true};
        case 5:
            return {12, 4, 76, Hairline::Bangs, false, true};
        default:
            return {8, 30, 74, Hairline::CentrePart};
    }
}

// Expects 0 to 7, the remainder by 8; the default is style 7, with the twin tails.
HairStyle girlStyle(int style) {
    switch (style) {
        case 0:
            return {10, 64, 84, Hairline::Bangs};
        case 1:
            return {10, 58, 82, Hairline::SweptLeft};
        case 2:
            return {12, 150, 88, Hairline::CentrePart, true};
        case 3:
            return {8, 260, 82, Hairline::CentrePart};
        case 4:
            return {10, 248, 84, Hairline::SweptRight};
        case 5:
            return {6, 2, 72, Hairline::High, false, false, false, 1};
        case 6:
            return {6, 2, 72, Hairline::CentrePart, false, false, false, 2};
        default:
            return {8, 6, 74, Hairline::Bangs, false, false, false, 3};
    }
}

// The outline of the hair seen from the front, the face's window not yet cut out.
void hairSilhouette(cairo_t* cr, const HairStyle& s, double cx, double cy) {
    const double top = cy - 82 - s.volume;
    const double w = s.sideWidth;
    const double bottom = cy + s.sideDrop;
    // Only the right half is listed, from the crown downwards; the left half is mirrored from it
    // below.
    std::vector<Vec> right = {
        {cx, top}, {cx + w * 0.72, top + 18}, {cx + w, cy - 30}, {cx + w + 2, cy + 4}};
    if (s.sideDrop > 30) {
        // Hair falling more than 120 spreads further out towards its ends.
        const double flare = s.sideDrop > 120 ? 14 : 6;
        // Four points divide the fall evenly: a drop of 64 puts them 16, 32, 48 and 64 below the
        // centre.
        const double step = (bottom - cy) / 4;
        for (int i = 1; i <= 4; ++i) {
            // Odd points move in by 6 and even ones out by 8, which makes the waves.
            const double wave = s.wavy ? (i % 2 == 0 ? 8 : -6) : 0;
            right.push_back({cx + w + flare * i / 4 + wave, cy + step * i});
        }
        // Long hair comes in beside the neck.
        right.push_back({cx + 48, bottom + 4});
        // The straight line to the mirrored side runs at this height. Its ends lie just inside the
        // oval erased for the face, so no bar of hair remains under the chin.
        right.push_back({cx + 40, cy + 70});
    } else {
        // Short hair ends with a small turn inwards and upwards.
        right.push_back({cx + w - 2, bottom});
        right.push_back({cx + w - 10, bottom - 6});
    }
    cairo_new_path(cr);
    cairo_move_to(cr, right.front().x, right.front().y);
    smoothThrough(cr, right);
    std::vector<Vec> left;
    // Mirrors x about the centre and reverses the order, so the left half runs from its lower end
    // back up to the crown, where the outline began.
    for (auto it = right.rbegin(); it != right.rend(); ++it)
        left.push_back({2 * cx - it->x, it->y});
    cairo_line_to(cr, left.front().x, left.front().y);
    smoothThrough(cr, left);
    cairo_close_path(cr);
    // The spikes, curls and extras below join the same path as further sub-paths, so they are
    // coloured, outlined and used for clipping together with the main outline.
    if (s.spikes) {
        for (int i = -3; i <= 3; ++i) {
            const double x = cx + i * 20;
            // The bases sink by 7 for each step from the middle, following the crown, and the tips
            // lean outwards by twice the step number.
            const double base = top + std::abs(i) * 7 + 12;
            cairo_move_to(cr, x - 12, base);
            cairo_line_to(cr, x + i * 2, base - 26);
            cairo_line_to(cr, x + 12, base);
            cairo_close_path(cr);
        }
    }
    if (s.curly) {
        for (int i = -4; i <= 4; ++i) {
            // Nine circles run from 1.1 pi to 1.9 pi, that is from one side over the crown to the
            // other.
            const double angle = M_PI * (1.5 + i * 0.1);
            ellipsePath(cr, cx + std::cos(angle) * (w + 2), cy - 20 + std::sin(angle) * 74, 14, 14);
        }
    }
    switch (s.extra) {
        case 1:  // a ponytail to the right
            closedSmooth(cr, {{cx + 56, cy - 64},
                              {cx + 96, cy - 40},
                              {cx + 112, cy + 40},
                              {cx + 104, cy + 150},
                              {cx + 84, cy + 176},
                              {cx + 86, cy + 80},
                              {cx + 70, cy - 10}});
            break;
        case 2:  // a bun on top
            ellipsePath(cr, cx, top - 20, 36, 30);
            break;
        case 3:  // twin tails
            for (const double side : {-1.0, 1.0}) {
                closedSmooth(cr, {{cx + side * 64, cy - 20},
                                  {cx + side * 100, cy + 10},
                                  {cx + side * 112, cy + 90},
                                  {cx + side * 100, cy + 168},
                                  {cx + side * 86, cy + 110},
                                  {cx + side * 74, cy + 30}});
            }
            break;
        case 4:  // a quiff over the forehead
            closedSmooth(cr, {{cx - 54, top + 30},
                              {cx - 20, top - 16},
                              {cx + 40, top - 20},
                              {cx + 64, top + 20},
                              {cx + 20, top + 26}});
            break;
        default:
            break;
    }
}

// Where the face shows under the hair: below the hairline, inside the face's oval.
void hairlineRegion(cairo_t* cr, Hairline line, double cx, double cy) {
    // Lies well below the longest hair. Together with the sides at 80 it keeps the region's
    // straight edges outside the face oval, which is only 58 wide to each side.
    const double far = cy + 400;
    cairo_new_path(cr);
    switch (line) {
        case Hairline::High:
            cairo_move_to(cr, cx - 80, cy - 18);
            cairo_curve_to(cr, cx - 50, cy - 66, cx + 50, cy - 66, cx + 80, cy - 18);
            break;
        case Hairline::Bangs:
            cairo_move_to(cr, cx - 80, cy - 26);
            cairo_curve_to(cr, cx - 40, cy - 34, cx + 40, cy - 34, cx + 80, cy - 26);
            break;
        case Hairline::SweptLeft:
            cairo_move_to(cr, cx - 80, cy - 14);
            cairo_curve_to(cr, cx - 30, cy - 30, cx + 20, cy - 58, cx + 80, cy - 56);
            break;
        case Hairline::SweptRight:
            cairo_move_to(cr, cx - 80, cy - 56);
            cairo_curve_to(cr, cx - 20, cy - 58, cx + 30, cy - 30, cx + 80, cy - 14);
            break;
        case Hairline::CentrePart:
            cairo_move_to(cr, cx - 80, cy - 4);
            // Two curves meet in a peak at the middle, which forms the parting.
            cairo_curve_to(cr, cx - 50, cy - 40, cx - 14, cy - 62, cx, cy - 66);
            cairo_curve_to(cr, cx + 14, cy - 62, cx + 50, cy - 40, cx + 80, cy - 4);
            break;
        case Hairline::Spiky:
            cairo_move_to(cr, cx - 80, cy - 30);
            // Zigzags between 36 and 50 above the centre, so pointed locks hang between the
            // notches.
            for (int i = -3; i <= 3; ++i) {
                cairo_line_to(cr, cx + i * 20 - 10, cy - 36);
                cairo_line_to(cr, cx + i * 20, cy - 50);
            }
            cairo_line_to(cr, cx + 80, cy - 30);
            break;
    }
    cairo_line_to(cr, cx + 80, far);
    cairo_line_to(cr, cx - 80, far);
    cairo_close_path(cr);
}

// The caller must clip to the hair's outline first: the outer strands end 80 from the middle,
// beyond the sides of several styles.
void hairStrands(cairo_t* cr, const HairStyle& s, Rgb colour, double cx, double cy) {
    roundPen(cr, shade(colour, 0.7), 2);
    const double top = cy - 82 - s.volume;
    for (int i = -2; i <= 2; ++i) {
        cairo_move_to(cr, cx + i * 14, top + 14);
        cairo_curve_to(cr, cx + i * 26, top + 40, cx + i * 36, cy - 50, cx + i * 40, cy - 34);
    }
    cairo_stroke(cr);
    // A soft shine on the crown.
    roundPen(cr, lighten(colour, 0.35), 6);
    cairo_arc(cr, cx - 8, cy - 20, 66, M_PI * 1.25, M_PI * 1.45);
    cairo_stroke(cr);
}

}  // namespace

// These totals follow from how the painters split a number: 28 boys' and 37 girls' hairs, 10 and
// 20 pairs of eyes, 11 and 32 mouths, and 6 noses in 3 sizes. The painters do not check against
// them; larger numbers repeat earlier looks. Change a total and its painter's split together.
int ModelHeadPainter::count(Piece piece) {
    switch (piece) {
        case Hair:
            return 65;
        case FaceShape:
            return 11;
        case Eyes:
            return 30;
        case Eyebrows:
            return 29;
        case Nose:
            return 18;
        case Mouth:
            return 43;
    }
    // Reached by a value without a case above; paint draws nothing for such a value.
    return 0;
}

// The save covers colour, pen, clip and transformation, but cairo does not save the path with
// them. Come with an empty path, or what is left on it may be painted with the piece.
void ModelHeadPainter::paint(cairo_t* cr, Piece piece, int number, double cx, double cy) {
    cairo_save(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_BEST);
    switch (piece) {
        case Hair:
            hair(cr, number, cx, cy);
            break;
        case FaceShape:
            faceShape(cr, number, cx, cy);
            break;
        case Eyes:
            eyes(cr, number, cx, cy);
            break;
        case Eyebrows:
            eyebrows(cr, number, cx, cy);
            break;
        case Nose:
            nose(cr, number, cx, cy);
            break;
        case Mouth:
            mouth(cr, number, cx, cy);
            break;
    }
    cairo_restore(cr);
}

// Calls the painter directly, without the save in paint, so the colour and pen stay changed
// afterwards.
void ModelHeadPainter::paintPlainFace(cairo_t* cr, double cx, double cy) {
    faceShape(cr, 1, cx, cy);
}

// Works from back to front: neck, chin shadow, ears, face, cheeks. The face must follow the first
// three because it hides their inner edges.
void ModelHeadPainter::faceShape(cairo_t* cr, int number, double cx, double cy) {
    const FaceShapeParams& f = faceParams(number);
    // Starts 24 above the chin's tip, so no gap shows beside the curve of the chin.
    neck(cr, cx, cy, cy + f.halfHeight - 24);
    // The shadow the chin casts on the neck.
    setColour(cr, kSkinShade);
    // The ellipse reaches from 6 above the chin to 10 below it; the face later covers the part
    // that overlaps it.
    ellipsePath(cr, cx, cy + f.halfHeight + 2, 14, 8);
    cairo_fill(cr);
    ears(cr, f, cx, cy);
    facePath(cr, f, cx, cy);
    fillOutlined(cr, kSkin, kSkinLine, 2.2);
    // Cheeks.
    for (const double side : {-1.0, 1.0}) {
        setColour(cr, kBlush, 0.35);
        // The distance from the middle follows the face's width, about 38 for a half width of 62.
        ellipsePath(cr, cx + side * (f.halfWidth * 0.62), cy + 26, 12, 7);
        cairo_fill(cr);
    }
}

// Numbers 1 to 28 are boys' hair, seven styles in four colours, and higher ones are girls' hair,
// eight styles in eight colours. Number 10 has index 9, so style 2 in colour 1; number 40 has
// index 11, so style 3 in colour (33 + 1) % 8 = 2.
void ModelHeadPainter::hair(cairo_t* cr, int number, double cx, double cy) {
    const bool girl = number > 28;
    const int index = girl ? number - 29 : number - 1;
    const HairStyle style = girl ? girlStyle(index % 8) : boyStyle(index % 7);
    // Steps of 3 visit eight different colours within a run of eight styles. Adding index / 8
    // shifts the next run, so a style returns in another colour: index 0 has colour 0 and index 8
    // has colour 1.
    const size_t colourIndex = girl ? static_cast<size_t>((index * 3 + index / 8) % 8)
                                    : static_cast<size_t>((index / 7) % 4);
    const Rgb colour = kHairColours[colourIndex];
    // Opens a transparent layer. Erasing below then removes only hair; drawn straight onto the
    // picture, it would also erase the face underneath.
    cairo_push_group(cr);
    hairSilhouette(cr, style, cx, cy);
    // Filling and stroking use up the path, and the strands still need it as their clip. The copy
    // belongs to this method and must be destroyed after use.
    cairo_path_t* silhouette = cairo_copy_path(cr);
    fillOutlined(cr, colour, shade(colour, 0.6), 2.5);
    cairo_save(cr);
    cairo_append_path(cr, silhouette);
    cairo_clip(cr);
    hairStrands(cr, style, colour, cx, cy);
    cairo_restore(cr);
    cairo_path_destroy(silhouette);
    // The face shows through below the hairline.
    cairo_save(cr);
    hairlineRegion(cr, style.hairline, cx, cy);
    cairo_clip(cr);
    // The clip and this oval together limit the erasing to the area below the hairline and inside
    // the oval. The oval is fixed, as the hair is painted without knowing which face shape lies
    // under it.
    ellipsePath(cr, cx, cy + 10, 58, 84);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    cairo_restore(cr);
    // The hairline's own edge.
    cairo_save(cr);
    // Here the oval is the clip and the region is stroked, the reverse of the step before, so the
    // region's sides and bottom stay hidden and only the hairline is drawn.
    ellipsePath(cr, cx, cy + 10, 58, 84);
    cairo_clip(cr);
    hairlineRegion(cr, style.hairline, cx, cy);
    roundPen(cr, shade(colour, 0.6), 2);
    cairo_stroke(cr);
    cairo_restore(cr);
    // Ends the layer and lays it over the picture; the erased parts are transparent and let the
    // face show.
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

// Numbers 1 to 10 are boys' eyes, five shapes in two iris colours; from 11 they are girls' eyes,
// five shapes in four. Number 18 has index 7, so shape 2 with iris 2 + 1 = 3.
void ModelHeadPainter::eyes(cairo_t* cr, int number, double cx, double cy) {
    constexpr std::array<Rgb, 6> kIris = {rgb(92, 58, 40),   rgb(40, 30, 30),  rgb(120, 76, 44),
                                          rgb(150, 104, 48), rgb(86, 110, 96), rgb(92, 116, 140)};
    const bool girl = number > 10;
    const int index = girl ? number - 11 : number - 1;
    const int shape = index % 5;
    const Rgb iris = girl ? kIris[static_cast<size_t>(2 + (index / 5) % 4)]
                          : kIris[static_cast<size_t>((index / 5) % 2)];
    const double rx = girl ? 15 : 13.5;
    const double ry =
        std::array<double, 5>{8.5, 7, 5.2, 6.5, 7}[static_cast<size_t>(shape)] + (girl ? 1.5 : 0);
    // Multiplied by the side below, so the eyes mirror each other: shape 4 raises the outer
    // corners and shape 3 lowers them.
    const double tilt = shape == 4 ? -0.14 : (shape == 3 ? 0.12 : 0);
    for (const double side : {-1.0, 1.0}) {
        cairo_save(cr);
        cairo_translate(cr, cx + side * 27, cy - 4);
        cairo_rotate(cr, side * tilt);
        ellipsePath(cr, 0, 0, rx, ry);
        setColour(cr, kWhite);
        // The path is kept because it becomes the clip that holds iris and highlight inside the
        // eye.
        cairo_fill_preserve(cr);
        cairo_save(cr);
        cairo_clip(cr);
        // Slightly taller than the eye, so the lids cut it, but capped for wide eyes. A boy's
        // shape 2 gives 5.2 + 1.5 = 6.7, while shape 0 is held at 8.5.
        const double irisRadius = std::min(ry + 1.5, 8.5 + (girl ? 1.5 : 0));
        ellipsePath(cr, 0, 0.5, irisRadius, irisRadius);
        setColour(cr, iris);
        cairo_fill(cr);
        ellipsePath(cr, 0, 0.5, irisRadius * 0.45, irisRadius * 0.45);
        setColour(cr, kPupil);
        cairo_fill(cr);
        // Not mirrored: the highlight sits at the upper left in both eyes, as from a single light.
        ellipsePath(cr, -irisRadius * 0.35, -irisRadius * 0.35, 2.4, 2.4);
        setColour(cr, kWhite);
        cairo_fill(cr);
        // Lifts the clip, since the lids and lashes reach beyond the white.
        cairo_restore(cr);
        // The upper lid, and the lashes of the girls' eyes.
        roundPen(cr, kLash, girl ? 3.2 : 2.6);
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_scale(cr, rx, ry);
        cairo_arc(cr, 0, 0, 1, M_PI * 1.05, M_PI * 1.95);
        // The scale is undone before the stroke; otherwise the lid would be thicker at some points
        // than at others.
        cairo_restore(cr);
        cairo_stroke(cr);
        if (girl) {
            for (int i = 0; i < 3; ++i) {
                // The angles lie on the upper right of the eye, and the side factor turns them to
                // the outer corner of either eye.
                const double angle = M_PI * (1.7 + i * 0.1);
                const double x = side * std::cos(angle) * rx;
                const double y = std::sin(angle) * ry;
                cairo_move_to(cr, x, y);
                cairo_line_to(cr, x + side * (4 + i), y - 5 + i);
            }
            cairo_stroke(cr);
        }
        roundPen(cr, kSkinLine, 1.2);
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_scale(cr, rx * 0.9, ry);
        cairo_arc(cr, 0, 0, 1, M_PI * 0.15, M_PI * 0.85);
        cairo_restore(cr);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
}

// Each feature changes at its own pace, so neighbouring numbers differ in several ways at once.
// Number 8 has index 7: thickness 6, arch 5, tilt -3, length 32 and the second colour. Numbers
// below 1 give the first brow.
void ModelHeadPainter::eyebrows(cairo_t* cr, int number, double cx, double cy) {
    constexpr std::array<Rgb, 3> kBrow = {rgb(50, 38, 34), rgb(90, 62, 48), rgb(132, 98, 72)};
    const int index = number < 1 ? 0 : number - 1;
    const double thickness = 3 + index % 4;
    const double arch = std::array<double, 3>{2, 5, 8}[static_cast<size_t>((index / 4) % 3)];
    const double tilt = std::array<double, 3>{-3, 1, 5}[static_cast<size_t>((index / 12) % 3)];
    const double length = 28 + (index % 5) * 2;
    const Rgb colour = kBrow[static_cast<size_t>(index % 3)];
    const double y = cy - 30;
    for (const double side : {-1.0, 1.0}) {
        const double inner = cx + side * 11;
        const double outer = cx + side * (11 + length);
        const double middle = (inner + outer) / 2;
        cairo_new_path(cr);
        cairo_move_to(cr, inner, y + thickness / 2);
        // The upper edge runs outwards and the lower one back. Both meet in one point at the outer
        // end, so the brow tapers there and stays blunt at the nose. As y runs down, a negative
        // tilt raises the outer end.
        cairo_curve_to(cr, middle - side * 6, y - arch, middle + side * 6, y - arch - 1, outer,
                       y + tilt);
        cairo_curve_to(cr, middle + side * 6, y - arch + thickness * 0.7, middle - side * 6,
                       y - arch + thickness * 1.1, inner, y + thickness * 1.6);
        cairo_close_path(cr);
        setColour(cr, colour);
        cairo_fill(cr);
    }
}

// Six styles in sizes growing by 0.15 after each full round: number 14 has index 13, so style 1 at
// 1 + 2 * 0.15 = 1.3.
void ModelHeadPainter::nose(cairo_t* cr, int number, double cx, double cy) {
    const int index = number < 1 ? 0 : number - 1;
    const int style = index % 6;
    const double size = 1 + (index / 6) * 0.15;
    const double y = cy + 16;
    cairo_save(cr);
    cairo_translate(cr, cx, y);
    // Still in force when the lines are stroked, so a larger nose also has thicker lines.
    cairo_scale(cr, size, size);
    roundPen(cr, kSkinLine, 2.2);
    switch (style) {
        case 0:
            cairo_move_to(cr, -2, -22);
            cairo_curve_to(cr, 2, -8, 8, 2, 5, 6);
            cairo_line_to(cr, -3, 7);
            cairo_stroke(cr);
            break;
        case 1:
            for (const double side : {-1.0, 1.0}) {
                ellipsePath(cr, side * 5, 5, 2.2, 1.6);
                setColour(cr, kSkinLine);
                cairo_fill(cr);
            }
            roundPen(cr, kSkinLine, 1.8);
            cairo_arc(cr, 0, 1, 9, M_PI * 0.2, M_PI * 0.8);
            cairo_stroke(cr);
            break;
        case 2:
            setColour(cr, kSkinShade);
            ellipsePath(cr, 0, 0, 7, 6);
            cairo_fill(cr);
            for (const double side : {-1.0, 1.0}) {
                ellipsePath(cr, side * 4, 5, 2, 1.5);
                setColour(cr, kSkinLine);
                cairo_fill(cr);
            }
            break;
        case 3:
            cairo_move_to(cr, -6, -24);
            cairo_curve_to(cr, -6, -10, -9, 0, -5, 5);
            cairo_curve_to(cr, -1, 8, 4, 8, 7, 4);
            cairo_stroke(cr);
            break;
        case 4:
            cairo_move_to(cr, 0, -20);
            cairo_line_to(cr, 8, 5);
            cairo_line_to(cr, -8, 5);
            cairo_close_path(cr);
            setColour(cr, kSkinShade, 0.7);
            cairo_fill(cr);
            roundPen(cr, kSkinLine, 1.8);
            cairo_move_to(cr, -6, 6);
            cairo_line_to(cr, 6, 6);
            cairo_stroke(cr);
            break;
        default:
            cairo_arc(cr, 0, 0, 8, M_PI * 0.1, M_PI * 0.9);
            cairo_stroke(cr);
            for (const double side : {-1.0, 1.0}) {
                // Draws the outward half of each circle, right for the right wing and left for the
                // left. Stroking one at a time keeps cairo from joining the arcs with a line.
                cairo_arc(cr, side * 9, 1, 4, side > 0 ? -M_PI * 0.5 : M_PI * 0.5,
                          side > 0 ? M_PI * 0.5 : M_PI * 1.5);
                cairo_stroke(cr);
            }
            break;
    }
    cairo_restore(cr);
}

// Numbers 1 to 11 are boys' mouths, one shape each in the natural colour. From 12 on come girls'
// mouths, eight shapes in four colours: number 21 has index 9, so shape 1 in colour 1.
void ModelHeadPainter::mouth(cairo_t* cr, int number, double cx, double cy) {
    constexpr std::array<Rgb, 4> kLips = {rgb(232, 120, 140), rgb(206, 58, 78), rgb(238, 120, 98),
                                          rgb(208, 138, 126)};
    constexpr Rgb kNatural = rgb(200, 118, 108);
    const bool girl = number > 11;
    const int index = girl ? number - 12 : number - 1;
    const int shape = girl ? index % 8 : index % 11;
    const Rgb lips = girl ? kLips[static_cast<size_t>((index / 8) % 4)] : kNatural;
    const Rgb line = shade(lips, 0.7);
    // The boys' half width cycles through 14, 16 and 18.
    const double w = girl ? 15 : 14 + (index % 3) * 2;
    const double y = cy + 44;
    cairo_save(cr);
    cairo_translate(cr, cx, y);
    // The heights are those of control points, so the lips come out shallower: a bottom of 10 with
    // corners at 0 reaches only 7.5. A positive corner value lowers the corners.
    auto lipsShape = [&](double top, double bottom, double corner) {
        cairo_new_path(cr);
        cairo_move_to(cr, -w, corner);
        cairo_curve_to(cr, -w * 0.6, -top, -w * 0.2, -top, 0, -top * 0.6);
        cairo_curve_to(cr, w * 0.2, -top, w * 0.6, -top, w, corner);
        cairo_curve_to(cr, w * 0.6, bottom, -w * 0.6, bottom, -w, corner);
        cairo_close_path(cr);
        fillOutlined(cr, lips, line, 1.4);
        roundPen(cr, line, 1.6);
        cairo_move_to(cr, -w, corner);
        cairo_curve_to(cr, -w * 0.4, corner + 2, w * 0.4, corner + 2, w, corner);
        cairo_stroke(cr);
    };
    auto openSmile = [&](double depth) {
        cairo_new_path(cr);
        cairo_move_to(cr, -w, -2);
        cairo_curve_to(cr, -w * 0.5, 0, w * 0.5, 0, w, -2);
        cairo_curve_to(cr, w * 0.6, depth, -w * 0.6, depth, -w, -2);
        cairo_close_path(cr);
        fillOutlined(cr, rgb(150, 52, 62), line, 1.6);
        cairo_new_path(cr);
        // The teeth are a band narrower than the mouth, as high as three tenths of the depth,
        // painted over the dark opening.
        cairo_rectangle(cr, -w * 0.7, -1, w * 1.4, depth * 0.3);
        setColour(cr, kWhite);
        cairo_fill(cr);
    };
    // A positive curve pulls the middle down and a positive lift raises the corners, which gives a
    // smile. With -2 and -2 the corners sit at 2 and the middle at -1, so the mouth turns down.
    auto smileLine = [&](double curve, double lift) {
        roundPen(cr, line, 2.4);
        cairo_new_path(cr);
        cairo_move_to(cr, -w, -lift);
        cairo_curve_to(cr, -w * 0.4, curve, w * 0.4, curve, w, -lift);
        cairo_stroke(cr);
    };
    if (girl) {
        switch (shape) {
            case 0:
                lipsShape(6, 10, 0);
                break;
            case 1:
                // Narrows the lips and their outline alike, because it still holds when they are
                // stroked.
                cairo_scale(cr, 0.7, 1);
                lipsShape(6, 9, 1);
                break;
            case 2:
                openSmile(12);
                break;
            case 3:
                cairo_scale(cr, 1.2, 1);
                lipsShape(4, 9, -2);
                break;
            case 4:
                lipsShape(8, 8, 1);
                break;
            case 5:
                cairo_rotate(cr, -0.08);
                lipsShape(5, 8, -1);
                break;
            case 6:
                lipsShape(5, 7, 0);
                break;
            default:
                openSmile(16);
                break;
        }
    } else {
        switch (shape) {
            case 0:
                smileLine(0, 0);
                break;
            case 1:
                smileLine(3, 1);
                break;
            case 2:
                smileLine(6, 3);
                break;
            case 3:
                openSmile(12);
                break;
            case 4:
                // A negative angle raises the right corner and lowers the left, for a crooked
                // smile.
                cairo_rotate(cr, -0.12);
                smileLine(4, 1);
                break;
            case 5:
                ellipsePath(cr, 0, 2, 5, 4);
                fillOutlined(cr, rgb(150, 52, 62), line, 1.4);
                break;
            case 6:
                cairo_scale(cr, 1.25, 1);
                smileLine(7, 3);
                break;
            case 7:
                lipsShape(4, 6, 0);
                break;
            case 8:
                smileLine(-2, -2);
                break;
            case 9:
                openSmile(16);
                break;
            default:
                cairo_translate(cr, 3, 0);
                smileLine(4, 0);
                break;
        }
    }
    // Also undoes the scaling, turning or shifting that single shapes added.
    cairo_restore(cr);
}

}  // namespace pictures
