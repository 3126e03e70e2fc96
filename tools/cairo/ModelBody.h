#pragma once

#include <cairo.h>

namespace tv::tools {

// Draws the body pieces of the virtual model, a male and a female figure seen from the front:
// the torso (with the neck and plain underwear), the two arms and the two legs (with the feet).
// Every piece fills a picture of its own size, transparent around the skin. Left and right are
// the figure's own: its left arm and leg appear on the right of the screen.
//
// The pieces line up when the model layout pins them as follows (design units, y up): the torso
// hangs from the middle of its top edge at y = neckY, the arms hang from their shoulder point,
// the legs from the middle of their top edge at y = hipY, each leg's middle legX off the centre.
class ModelBody {
public:
    enum class Sex { Male, Female };
    enum class Side { Left, Right };

    struct Piece {
        int width;
        int height;
    };
    // Where the shoulder joint lies in an arm picture (pixels from the top left).
    struct Point {
        double x;
        double y;
    };

    static Piece torso(Sex sex);
    static Piece arm(Sex sex);
    static Piece leg(Sex sex);
    // The shoulder joint of the left arm; the right arm's is mirrored.
    static Point shoulder(Sex sex);

    static void paintTorso(cairo_t* cr, Sex sex);
    static void paintArm(cairo_t* cr, Sex sex, Side side);
    static void paintLeg(cairo_t* cr, Sex sex, Side side);
};

}  // namespace tv::tools
