#include "tools/pictures/SubsystemPictures.h"

namespace pictures {
namespace {

constexpr PictureRecipe kRecipes[] = {
    // Buttons of the order screens: primary (accent) and secondary (white, accent border), each
    // with its pressed look; stretched by their layouts.
    {"orders_btn_primary.png", 60, 60, Shape::RoundedBox, kAccent, kNone, 0, 14},
    {"orders_btn_primary_down.png", 60, 60, Shape::RoundedBox, withAlpha(kAccent, 0.75), kNone, 0,
     14},
    {"orders_btn_secondary.png", 60, 60, Shape::RoundedBox, kWhite, kAccent, 3, 14},
    {"orders_btn_secondary_down.png", 60, 60, Shape::RoundedBox, withAlpha(kAccent, 0.14), kAccent,
     3, 14},
};

}  // namespace

std::span<const PictureRecipe> ordersPictures() { return kRecipes; }

}  // namespace pictures
