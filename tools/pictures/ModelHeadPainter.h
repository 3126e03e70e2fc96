#pragma once

#include <cairo.h>

namespace pictures {

// Draws the numbered head pieces of the virtual model. Every piece of a head is drawn on a
// picture of the same frame, so that stacked pictures make one face: the face's centre lies at
// kCentreX, kCentreY of the 720 x 580 frame of face shapes, eyes, eyebrows, noses and mouths, and
// 44 px lower in the 720 x 800 hair frame, whose picture the model widget shows 44 px lower.
// Numbers follow the pieces the face editor offers: hair 1 to 28 short (boys), 29 to 65 (girls);
// face shapes 1 to 11; eyes 1 to 10 (boys), 11 to 30 (girls, with lashes); eyebrows 1 to 29;
// noses 1 to 18; mouths 1 to 11 (boys), 12 to 43 (girls, with coloured lips).
class ModelHeadPainter {
public:
    enum Piece { Hair = 0, FaceShape = 1, Eyes = 2, Eyebrows = 3, Nose = 4, Mouth = 5 };

    static constexpr int kFrameWidth = 720;
    static constexpr int kFrameHeight = 580;
    static constexpr int kHairFrameHeight = 800;
    static constexpr double kCentreX = 360;
    static constexpr double kCentreY = 290;
    // The face's centre in the hair frame.
    static constexpr double kHairCentreY = kHairFrameHeight / 2.0 - 44;

    // How many pictures each piece has.
    static int count(Piece piece);

    // The piece in its own frame (the hair frame for hair), face centre at (cx, cy).
    static void paint(cairo_t* cr, Piece piece, int number, double cx, double cy);
    // The neutral face the thumbnails draw the smaller pieces on.
    static void paintPlainFace(cairo_t* cr, double cx, double cy);

private:
    static void hair(cairo_t* cr, int number, double cx, double cy);
    static void faceShape(cairo_t* cr, int number, double cx, double cy);
    static void eyes(cairo_t* cr, int number, double cx, double cy);
    static void eyebrows(cairo_t* cr, int number, double cx, double cy);
    static void nose(cairo_t* cr, int number, double cx, double cy);
    static void mouth(cairo_t* cr, int number, double cx, double cy);
};

}  // namespace pictures
