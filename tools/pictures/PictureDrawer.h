#pragma once

#include "tools/cairo/CairoPicture.h"
#include "tools/pictures/PictureRecipe.h"

namespace pictures {

using tv::tools::CairoPicture;

// Draws one recipe on a transparent picture of the recipe's size.
class PictureDrawer {
public:
    explicit PictureDrawer(CairoPicture& picture) : m_picture(picture) {}

    void draw(const PictureRecipe& recipe);

private:
    void setColour(const Colour& colour);
    void roundedRectPath(double x, double y, double width, double height, double radius);
    void fillAndOutline(const PictureRecipe& recipe);
    // The ink colour and line width with round caps and joins.
    void useRoundPen(const PictureRecipe& recipe);
    void drawRoundedBox(const PictureRecipe& recipe);
    void drawCircle(const PictureRecipe& recipe);
    void drawArrow(const PictureRecipe& recipe);
    void drawSpinnerFrame(const PictureRecipe& recipe);
    void drawGlyphBackdrop(const PictureRecipe& recipe);
    void drawGlyph(const PictureRecipe& recipe);
    void drawTabStrip(const PictureRecipe& recipe);
    void drawStar(double cx, double cy, double outer);
    void drawHeart(double cx, double cy, double size);

    cairo_t* cr() const { return m_picture.context(); }

    CairoPicture& m_picture;
};

}  // namespace pictures
