#pragma once

#include <cairo.h>

#include "tools/pictures/PictureRecipe.h"

namespace pictures {

// Draws the virtual model's pictures named by Shape::ModelPiece recipes: the numbered head
// pieces (ModelHeadPainter) at the size the model widget shows them, their thumbnails for the
// face editor, and the layout's own body pieces of both sexes (tools/cairo/ModelBody).
class ModelPainter {
public:
    // ModelPicture::kind: 0 to 5 the head pieces (ModelHeadPainter::Piece), then the body pieces.
    enum Kind {
        kMaleTorso = 10,
        kMaleLeftArm,
        kMaleRightArm,
        kMaleLeftLeg,
        kMaleRightLeg,
        kFemaleTorso = 20,
        kFemaleLeftArm,
        kFemaleRightArm,
        kFemaleLeftLeg,
        kFemaleRightLeg,
    };

    static void draw(cairo_t* cr, const PictureRecipe& recipe);

private:
    static void drawBodyPiece(cairo_t* cr, int kind);
    static void drawThumbnail(cairo_t* cr, const PictureRecipe& recipe);
};

}  // namespace pictures
