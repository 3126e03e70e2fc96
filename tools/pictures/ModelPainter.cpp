/*
 * Paints one picture of the virtual model into a cairo context. The recipe's kind picks the route:
 * from kMaleTorso up a body piece, below that a head piece, drawn in its full frame or enlarged on
 * a thumbnail card. Both head routes pass ModelHeadPainter the face's centre, so the same drawing
 * code serves either size; the thumbnail route first moves and scales the context around that
 * point.
 */
#include "tools/pictures/ModelPainter.h"

#include <cmath>

#include "tools/cairo/ModelBody.h"
#include "tools/pictures/GlyphPaths.h"
#include "tools/pictures/ModelHeadPainter.h"

namespace pictures {
namespace {

using tv::tools::ModelBody;

// What a thumbnail shows of the face: the point at its centre and how much it is enlarged.
struct Focus {
    double y;  // below the face's centre
    double zoom;
};

// On a 225 x 150 card, zoom 2.8 shows about 80 x 54 px of the face, for a mouth centred 44 px
// below the face's middle, while hair at 0.5 gets 450 x 300 px.
Focus focusOf(ModelHeadPainter::Piece piece) {
    switch (piece) {
        case ModelHeadPainter::Hair:
            return {4, 0.5};
        case ModelHeadPainter::FaceShape:
            return {16, 0.8};
        case ModelHeadPainter::Eyes:
            return {-4, 2.1};
        case ModelHeadPainter::Eyebrows:
            return {-28, 2.1};
        case ModelHeadPainter::Nose:
            return {12, 2.6};
        case ModelHeadPainter::Mouth:
            return {44, 2.8};
    }
    return {0, 1};
}

void roundedCard(cairo_t* cr, double width, double height, double radius) {
    cairo_new_path(cr);
    GlyphPaths::roundedRect(cr, 0, 0, width, height, radius);
}

}  // namespace

void ModelPainter::draw(cairo_t* cr, const PictureRecipe& recipe) {
    const int kind = recipe.model.kind;
    // Tested before the thumbnail flag, which therefore has no effect on body pieces.
    if (kind >= kMaleTorso) {
        drawBodyPiece(cr, kind);
        return;
    }
    if (recipe.model.thumbnail) {
        drawThumbnail(cr, recipe);
        return;
    }
    const auto piece = static_cast<ModelHeadPainter::Piece>(kind);
    const double cy = piece == ModelHeadPainter::Hair ? ModelHeadPainter::kHairCentreY
                                                      : ModelHeadPainter::kCentreY;
    ModelHeadPainter::paint(cr, piece, recipe.model.number, ModelHeadPainter::kCentreX, cy);
}

void ModelPainter::drawBodyPiece(cairo_t* cr, int kind) {
    const ModelBody::Sex sex = kind >= kFemaleTorso ? ModelBody::Sex::Female : ModelBody::Sex::Male;
    // Both sexes list their parts in the same order, so the offset from the torso picks the part:
    // 22 - 20 = 2 is the female right arm. Reordering Kind changes what is painted here.
    switch (kind - (sex == ModelBody::Sex::Female ? kFemaleTorso : kMaleTorso)) {
        case 0:
            ModelBody::paintTorso(cr, sex);
            break;
        case 1:
            ModelBody::paintArm(cr, sex, ModelBody::Side::Left);
            break;
        case 2:
            ModelBody::paintArm(cr, sex, ModelBody::Side::Right);
            break;
        case 3:
            ModelBody::paintLeg(cr, sex, ModelBody::Side::Left);
            break;
        default:
            ModelBody::paintLeg(cr, sex, ModelBody::Side::Right);
            break;
    }
}

// A white card with the piece enlarged on it; the smaller pieces sit on a plain face.
void ModelPainter::drawThumbnail(cairo_t* cr, const PictureRecipe& recipe) {
    const double width = recipe.width;
    const double height = recipe.height;
    roundedCard(cr, width, height, 14);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    const auto piece = static_cast<ModelHeadPainter::Piece>(recipe.model.kind);
    const Focus focus = focusOf(piece);
    const double cx = ModelHeadPainter::kCentreX;
    const double cy = ModelHeadPainter::kCentreY;
    cairo_translate(cr, width / 2, height / 2);
    cairo_scale(cr, focus.zoom, focus.zoom);
    // The last transform acts first on what is drawn: the focus point goes to the origin, is
    // enlarged there, then moves to the card's middle.
    cairo_translate(cr, -cx, -(cy + focus.y));
    if (piece != ModelHeadPainter::FaceShape) ModelHeadPainter::paintPlainFace(cr, cx, cy);
    ModelHeadPainter::paint(cr, piece, recipe.model.number, cx, cy);
    cairo_restore(cr);
    // cairo_clip used up the first path, so the outline is built again, now without the zoom that
    // would thicken its line.
    roundedCard(cr, width, height, 14);
    cairo_set_source_rgb(cr, kSeparator.r / 255.0, kSeparator.g / 255.0, kSeparator.b / 255.0);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

}  // namespace pictures
