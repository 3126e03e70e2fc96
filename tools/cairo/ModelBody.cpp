/*
 * Paints the torso, arms and legs of a figure as separate pieces, each in its own coordinates with
 * y growing downwards from the top of the piece. The shapes come from fixed tables for each sex:
 * torsoShape() gives half-widths around a centre line, armJoints() and legJoints() give centre
 * points with widths. torsoPath() and limbPath() turn these into closed outlines, which
 * fillOutlined() paints, and details go on top. Limbs are described for the left side and mirrored
 * for the right. The sizes from torso(), arm() and leg() must be kept in step with the tables.
 */
#include "tools/cairo/ModelBody.h"

#include <cmath>
#include <vector>

#include "tools/cairo/SmoothCurve.h"

namespace tv::tools {
namespace {

// Components run from 0 to 1, as Cairo expects; rgb() converts from 0 to 255.
struct Rgb {
    double r, g, b;
};

constexpr Rgb rgb(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }

constexpr Rgb kSkin = rgb(248, 214, 190);
constexpr Rgb kSkinShade = rgb(232, 190, 166);
constexpr Rgb kSkinLine = rgb(206, 150, 126);
constexpr Rgb kUnderwear = rgb(238, 234, 242);
constexpr Rgb kUnderwearLine = rgb(190, 180, 204);

// A joint of a limb: its centre and the limb's width there.
struct Joint {
    double x, y, width;
};

void setColour(cairo_t* cr, Rgb colour) { cairo_set_source_rgb(cr, colour.r, colour.g, colour.b); }

// Fills the current path with `fill` and strokes it with a soft outline; the path is dropped.
void fillOutlined(cairo_t* cr, Rgb fill, Rgb line, double lineWidth = 2) {
    setColour(cr, fill);
    // Keeps the path for the stroke below, which then clears it. The stroke is centred on the
    // path, so a width of 2 reaches 1 unit beyond the shape.
    cairo_fill_preserve(cr);
    setColour(cr, line);
    cairo_set_line_width(cr, lineWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

using Vec = CurvePoint;

// The outline of a limb along its joints, rounded at both ends.
void limbPath(cairo_t* cr, const std::vector<Joint>& joints) {
    std::vector<Vec> left;
    std::vector<Vec> right;
    for (size_t i = 0; i < joints.size(); ++i) {
        // The direction at a joint runs from its previous to its next neighbour; the first and
        // last joints stand in for the neighbour they lack. The male leg begins at (41, 6) with
        // width 76 and heads straight down, so its direction is (0, 1) and its side points are
        // (79, 6) and (3, 6).
        const Joint& a = joints[i == 0 ? 0 : i - 1];
        const Joint& b = joints[i + 1 < joints.size() ? i + 1 : i];
        double dx = b.x - a.x;
        double dy = b.y - a.y;
        const double length = std::hypot(dx, dy);
        // Neighbours at the same spot have no direction, so the limb is taken to point down
        // instead of dividing by zero.
        dx = length > 0 ? dx / length : 0;
        dy = length > 0 ? dy / length : 1;
        const double half = joints[i].width / 2;
        left.push_back({joints[i].x + dy * half, joints[i].y - dx * half});
        right.push_back({joints[i].x - dy * half, joints[i].y + dx * half});
    }
    cairo_new_path(cr);
    cairo_move_to(cr, left.front().x, left.front().y);
    smoothThrough(cr, left);
    const Joint& end = joints.back();
    const double endFrom = std::atan2(left.back().y - end.y, left.back().x - end.x);
    double endTo = std::atan2(right.back().y - end.y, right.back().x - end.x);
    // Keeps the sweep going through increasing angles. At the end of a limb pointing down it runs
    // from 0 to pi, which with y downwards passes below the joint and so bulges outwards.
    if (endTo < endFrom) endTo += 2 * M_PI;
    cairo_arc(cr, end.x, end.y, end.width / 2, endFrom, endTo);
    // Reversed so that it begins where the arc just ended, at the last right-hand point.
    std::vector<Vec> back(right.rbegin(), right.rend());
    smoothThrough(cr, back);
    const Joint& start = joints.front();
    const double startFrom = std::atan2(right.front().y - start.y, right.front().x - start.x);
    double startTo = std::atan2(left.front().y - start.y, left.front().x - start.x);
    // For a limb pointing down, startFrom is pi and startTo is 0, raised here to 2 pi, so the arc
    // passes above the first joint.
    if (startTo < startFrom) startTo += 2 * M_PI;
    cairo_arc(cr, start.x, start.y, start.width / 2, startFrom, startTo);
    cairo_close_path(cr);
}

// Leaves the ellipse as the current path, replacing any earlier one. The scale is undone before
// the caller paints, so the outline keeps an even width; the path itself survives the restore.
// Both radii must be non-zero.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

// Drawn for the figure's left side; the right side is its mirror image.
void mirrorFor(cairo_t* cr, ModelBody::Side side, int width) {
    if (side == ModelBody::Side::Left) return;
    // Together the two steps map x to width - x: in the male arm, 84 wide, x = 24 lands on 60. The
    // change stays in the context, so callers wrap it in a save and restore.
    cairo_translate(cr, width, 0);
    cairo_scale(cr, -1, 1);
}

// The torso outline, symmetric around cx: half-widths at the given heights below the neck.
struct TorsoShape {
    double neckHalf, neckBottom;
    double shoulderHalf, shoulderY;
    double armpitHalf, armpitY;
    double chestHalf, chestY;
    double waistHalf, waistY;
    double hipHalf, hipY;
    double bottom;
};

// The values are positional and follow the field order of TorsoShape. Heights must increase from
// neck to bottom, or the outline would fold back on itself.
TorsoShape torsoShape(ModelBody::Sex sex) {
    if (sex == ModelBody::Sex::Male)
        return {14, 30, 80, 50, 72, 88, 73, 116, 60, 182, 67, 232, 282};
    return {13, 28, 68, 46, 60, 82, 62, 110, 49, 160, 69, 212, 266};
}

// Goes across the neck, down the side with larger x, over the crotch and up the other side. The
// second half repeats the first with signs swapped and points reversed, so a change to one side
// has to be made on the other as well.
void torsoPath(cairo_t* cr, const TorsoShape& s, double cx) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - s.neckHalf, 0);
    cairo_line_to(cr, cx + s.neckHalf, 0);
    cairo_line_to(cr, cx + s.neckHalf, s.neckBottom - 8);
    cairo_curve_to(cr, cx + s.neckHalf + 10, s.neckBottom + 4, cx + s.shoulderHalf - 18,
                   s.shoulderY - 10, cx + s.shoulderHalf, s.shoulderY);
    // Where the leg openings start, which has to stay below hipY: 282 - 34 = 248 against 232 for
    // the male shape, 266 - 34 = 232 against 212 for the female.
    const double opening = s.bottom - 34;
    smoothThrough(cr, {{cx + s.shoulderHalf, s.shoulderY},
                       {cx + s.armpitHalf, s.armpitY},
                       {cx + s.chestHalf, s.chestY},
                       {cx + s.waistHalf, s.waistY},
                       {cx + s.hipHalf, s.hipY},
                       {cx + s.hipHalf - 1, opening}});
    // The legs join below the hips: the openings curve in to the crotch.
    cairo_curve_to(cr, cx + s.hipHalf * 0.6, opening + 6, cx + 16, s.bottom - 8, cx + 10, s.bottom);
    cairo_line_to(cr, cx - 10, s.bottom);
    cairo_curve_to(cr, cx - 16, s.bottom - 8, cx - s.hipHalf * 0.6, opening + 6, cx - s.hipHalf + 1,
                   opening);
    smoothThrough(cr, {{cx - s.hipHalf + 1, opening},
                       {cx - s.hipHalf, s.hipY},
                       {cx - s.waistHalf, s.waistY},
                       {cx - s.chestHalf, s.chestY},
                       {cx - s.armpitHalf, s.armpitY},
                       {cx - s.shoulderHalf, s.shoulderY}});
    cairo_curve_to(cr, cx - s.shoulderHalf + 18, s.shoulderY - 10, cx - s.neckHalf - 10,
                   s.neckBottom + 4, cx - s.neckHalf, s.neckBottom - 8);
    cairo_close_path(cr);
}

// Briefs over the hips, clipped to the torso so they follow its outline.
void briefs(cairo_t* cr, const TorsoShape& s, double cx, double top) {
    cairo_save(cr);
    torsoPath(cr, s, cx);
    cairo_clip(cr);
    cairo_new_path(cr);
    // Overshoots the hips by 4 and the bottom by 2, so the clip hides the side and lower outlines
    // and the top edge is what shows. That edge sags by 6 in the middle, three quarters of the
    // control points' 8.
    cairo_move_to(cr, cx - s.hipHalf - 4, top);
    cairo_curve_to(cr, cx - 20, top + 8, cx + 20, top + 8, cx + s.hipHalf + 4, top);
    cairo_line_to(cr, cx + s.hipHalf + 4, s.bottom + 2);
    cairo_line_to(cr, cx - s.hipHalf - 4, s.bottom + 2);
    cairo_close_path(cr);
    fillOutlined(cr, kUnderwear, kUnderwearLine, 1.5);
    cairo_restore(cr);
}

void femaleDetails(cairo_t* cr, const TorsoShape& s, double cx) {
    // A plain bra band across the bust.
    cairo_save(cr);
    torsoPath(cr, s, cx);
    cairo_clip(cr);
    for (const double side : {-1.0, 1.0}) {
        // Centres lie 26 from the middle with a radius of 26, so the two ellipses meet at cx.
        ellipse(cr, cx + side * 26, s.chestY - 2, 26, 18);
        fillOutlined(cr, kUnderwear, kUnderwearLine, 1.5);
    }
    cairo_set_line_width(cr, 5);
    setColour(cr, kUnderwear);
    // Ends 2 beyond the chest on both sides; the clip trims it to the body.
    cairo_move_to(cr, cx - s.chestHalf - 2, s.chestY + 8);
    cairo_line_to(cr, cx + s.chestHalf + 2, s.chestY + 8);
    cairo_stroke(cr);
    // Lifts the clip before the remaining details; briefs() sets one of its own.
    cairo_restore(cr);
    ellipse(cr, cx, s.waistY + 16, 2.2, 3);
    setColour(cr, kSkinLine);
    cairo_fill(cr);
    briefs(cr, s, cx, s.hipY - 4);
}

// Needs no clip for the chest lines, which reach 60 from the centre where the half-width is about
// 73.
void maleDetails(cairo_t* cr, const TorsoShape& s, double cx) {
    setColour(cr, kSkinShade);
    cairo_set_line_width(cr, 2.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (const double side : {-1.0, 1.0}) {
        cairo_move_to(cr, cx + side * 6, s.chestY - 14);
        cairo_curve_to(cr, cx + side * 30, s.chestY + 6, cx + side * 52, s.chestY + 2,
                       cx + side * 60, s.chestY - 10);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, cx, s.chestY + 20);
    cairo_line_to(cr, cx, s.waistY + 6);
    cairo_stroke(cr);
    ellipse(cr, cx, s.waistY + 18, 2.4, 3.2);
    setColour(cr, kSkinLine);
    cairo_fill(cr);
    briefs(cr, s, cx, s.hipY - 2);
}

// Ordered from the shoulder down. The first joint is also what shoulder() reports, so moving it
// shifts the attachment point.
std::vector<Joint> armJoints(ModelBody::Sex sex) {
    if (sex == ModelBody::Sex::Male)
        return {{24, 22, 38}, {36, 90, 30}, {46, 158, 24}, {58, 230, 20}, {64, 272, 16}};
    return {{22, 20, 30}, {32, 86, 23}, {41, 150, 19}, {52, 218, 16}, {57, 258, 13}};
}

void hand(cairo_t* cr, ModelBody::Sex sex) {
    const bool male = sex == ModelBody::Sex::Male;
    ellipse(cr, male ? 67 : 59, male ? 290 : 274, male ? 12 : 10, male ? 20 : 17);
    fillOutlined(cr, kSkin, kSkinLine);
}

// The first joint's rounding rises above the piece: for the male leg to 6 - 38 = -32, while the
// piece starts at 0. Index 2 is the knee used by paintLeg().
std::vector<Joint> legJoints(ModelBody::Sex sex) {
    if (sex == ModelBody::Sex::Male)
        return {{41, 6, 76}, {41, 120, 62}, {38, 232, 42}, {39, 312, 44}, {37, 424, 24}};
    return {{37, 6, 68}, {36, 118, 56}, {33, 236, 36}, {34, 318, 38}, {33, 438, 20}};
}

void foot(cairo_t* cr, ModelBody::Sex sex) {
    const bool male = sex == ModelBody::Sex::Male;
    // Lies above the end of the leg so the two overlap: the male leg ends at 424 + 12 = 436, 8
    // below this line.
    const double top = male ? 428 : 440;
    cairo_new_path(cr);
    cairo_move_to(cr, male ? 26 : 24, top);
    cairo_curve_to(cr, male ? 22 : 20, top + 22, male ? 26 : 24, top + 34, male ? 44 : 40,
                   top + 34);
    cairo_curve_to(cr, male ? 62 : 56, top + 34, male ? 70 : 62, top + 28, male ? 66 : 58,
                   top + 18);
    cairo_curve_to(cr, male ? 60 : 52, top + 10, male ? 52 : 46, top + 4, male ? 50 : 44, top);
    cairo_close_path(cr);
    fillOutlined(cr, kSkin, kSkinLine);
}

}  // namespace

ModelBody::Piece ModelBody::torso(Sex sex) {
    // The height is the shape's bottom plus 2, which leaves room for the outline: 282 gives 284
    // and 266 gives 268.
    return sex == Sex::Male ? Piece{188, 284} : Piece{166, 268};
}

ModelBody::Piece ModelBody::arm(Sex sex) {
    return sex == Sex::Male ? Piece{84, 312} : Piece{74, 294};
}

ModelBody::Piece ModelBody::leg(Sex sex) {
    return sex == Sex::Male ? Piece{82, 466} : Piece{75, 478};
}

// Given for the left arm, unmirrored; for the right arm the matching x is arm(sex).width - x.
ModelBody::Point ModelBody::shoulder(Sex sex) {
    const Joint first = armJoints(sex).front();
    return {first.x, first.y};
}

// Body first, details after, since the fill would cover them. There is no save here, so the colour
// and line settings remain in the caller's context.
void ModelBody::paintTorso(cairo_t* cr, Sex sex) {
    const TorsoShape shape = torsoShape(sex);
    const double cx = torso(sex).width / 2.0;
    torsoPath(cr, shape, cx);
    fillOutlined(cr, kSkin, kSkinLine);
    // The collarbones.
    setColour(cr, kSkinShade);
    cairo_set_line_width(cr, 2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (const double side : {-1.0, 1.0}) {
        cairo_move_to(cr, cx + side * (shape.neckHalf + 2), shape.neckBottom + 6);
        cairo_line_to(cr, cx + side * (shape.shoulderHalf - 20), shape.shoulderY - 2);
        cairo_stroke(cr);
    }
    if (sex == Sex::Male) {
        maleDetails(cr, shape, cx);
    } else {
        femaleDetails(cr, shape, cx);
    }
}

void ModelBody::paintArm(cairo_t* cr, Sex sex, Side side) {
    cairo_save(cr);
    mirrorFor(cr, side, arm(sex).width);
    // Drawn before the arm, whose rounded end then covers the hand's upper outline.
    hand(cr, sex);
    limbPath(cr, armJoints(sex));
    fillOutlined(cr, kSkin, kSkinLine);
    cairo_restore(cr);
}

void ModelBody::paintLeg(cairo_t* cr, Sex sex, Side side) {
    cairo_save(cr);
    mirrorFor(cr, side, leg(sex).width);
    foot(cr, sex);
    limbPath(cr, legJoints(sex));
    fillOutlined(cr, kSkin, kSkinLine);
    // The knee.
    const Joint knee = legJoints(sex)[2];
    setColour(cr, kSkinShade);
    cairo_set_line_width(cr, 2);
    // The angles pass through pi / 2, which points down here, so this is the lower part of a
    // circle, of radius 42 * 0.3 = 12.6 for the male leg. The earlier stroke emptied the path, so
    // no line leads into the arc.
    cairo_arc(cr, knee.x, knee.y, knee.width * 0.3, M_PI * 0.15, M_PI * 0.85);
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace tv::tools
