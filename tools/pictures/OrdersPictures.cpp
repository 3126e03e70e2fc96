#include "tools/pictures/SubsystemPictures.h"

namespace pictures {
namespace {

constexpr Colour kAccentPressed{150, 80, 178};

constexpr PictureRecipe kRecipes[] = {
    // Buttons of the order screens: primary (accent) and secondary (white, accent border), each
    // with its pressed look; stretched by their layouts.
    {"orders_btn_primary.png", 60, 60, Shape::RoundedBox, kAccent, kNone, 0, 14},
    {"orders_btn_primary_down.png", 60, 60, Shape::RoundedBox, withAlpha(kAccent, 0.75), kNone, 0,
     14},
    {"orders_btn_secondary.png", 60, 60, Shape::RoundedBox, kWhite, kAccent, 3, 14},
    {"orders_btn_secondary_down.png", 60, 60, Shape::RoundedBox, withAlpha(kAccent, 0.14), kAccent,
     3, 14},
    // The requirement form: category tabs, a garment cell's placeholder, the "more" arrow and the
    // pop-up items (chosen and not).
    {"orders_tab.png", 140, 80, Shape::RoundedBox, kWhite, kSeparator, 2, 12},
    {"orders_tab_on.png", 140, 80, Shape::RoundedBox, withAlpha(kAccent, 0.14), kAccent, 3, 12},
    // The mark of a garment the virtual model can wear.
    {"orders_wearable.png", 40, 40, Shape::Glyph, kNone, kAccent, 5, 8, Direction::Left,
     Glyph::Check},
    // The order-submitted page's mark: a tick on an accent disc.
    {"orders_submitted.png", 120, 120, Shape::Glyph, kAccent, kWhite, 8, 32, Direction::Left,
     Glyph::Check},
    {"orders_cell.png", 160, 204, Shape::RoundedBox, kSeparator, kNone, 0, 10},
    {"orders_more.png", 60, 60, Shape::Arrow, kNone, kTextSecondary, 4, 20, Direction::Right},
    {"icon2.png", 200, 80, Shape::RoundedBox, kWhite, kSeparator, 2, 12},
    // Filled: the shop profile writes its chosen style names white on it.
    {"icon_click.png", 200, 80, Shape::RoundedBox, kAccent, kAccent, 3, 12},
    // Order rows: a head picture's placeholder, the stars of a comment, the photo frame and the
    // send-back submit button, dimmed until a photo is picked.
    {"orders_avatar.png", 96, 96, Shape::Circle, kSeparator},
    {"orders_star_on.png", 56, 56, Shape::Glyph, kNone, kAccent, 0, 4, Direction::Left,
     Glyph::Star},
    {"orders_star_off.png", 56, 56, Shape::Glyph, kNone, kSeparator, 0, 4, Direction::Left,
     Glyph::Star},
    {"orders_photo.png", 300, 400, Shape::Glyph, kSeparator, kTextSecondary, 5, 110,
     Direction::Left, Glyph::Camera},
    {"renzhen_1.png", 600, 88, Shape::RoundedBox, kAccent, kNone, 0, 14},
    {"renzhen_2.png", 600, 88, Shape::RoundedBox, withAlpha(kAccent, 0.4), kNone, 0, 14},
    {"orders_close.png", 48, 48, Shape::Glyph, kNone, kTextSecondary, 4, 12, Direction::Left,
     Glyph::Cross},
    {"orders_timeline.png", 8, 8, Shape::RoundedBox, withAlpha(kAccent, 0.5), kNone, 0, 0},
    {"120-48-1.png", 120, 48, Shape::RoundedBox, kSeparator, kNone, 0, 10},
    {"120x56.png", 120, 56, Shape::RoundedBox, kAccent, kNone, 0, 12},
    // The pressed look, darker than the accent: the wardrobe order's pay button wears it at rest,
    // where a paler one would read as disabled.
    {"hover_120x56.png", 120, 56, Shape::RoundedBox, kAccentPressed, kNone, 0, 12},
};

}  // namespace

std::span<const PictureRecipe> ordersPictures() { return kRecipes; }

}  // namespace pictures
