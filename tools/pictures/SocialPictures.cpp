#include "tools/pictures/SubsystemPictures.h"

namespace pictures {
namespace {

constexpr PictureRecipe kRecipes[] = {
    // Home page: the banner's picture until its photo arrives, the entry buttons, a fan-show
    // tile's placeholders, star badge and flower (grey while one can be given, pink once given),
    // the time badge, the search action and the back-to-top button.
    {"broadcast.png", 720, 300, Shape::RoundedBox, withAlpha(kAccent, 0.18)},
    {"home_entry_bg.png", 200, 170, Shape::RoundedBox, kWhite, kNone, 0, 16},
    {"home_entry_bg_down.png", 200, 170, Shape::RoundedBox, withAlpha(kAccent, 0.14), kNone, 0, 16},
    {"home_entry_star.png", 72, 72, Shape::Glyph, kNone, kAccent, 0, 4, Direction::Left,
     Glyph::Star},
    {"home_entry_stylist.png", 72, 72, Shape::Glyph, kNone, kAccent, 4.5, 8, Direction::Left,
     Glyph::Hanger},
    {"home_entry_fans.png", 72, 72, Shape::Glyph, kNone, kAccent, 4.5, 8, Direction::Left,
     Glyph::Fans},
    {"home_outfit_default.png", 330, 440, Shape::RoundedBox, kSeparator},
    {"home_avatar_default.png", 60, 60, Shape::Circle, kSeparator},
    {"home_star_badge.png", 56, 56, Shape::Circle, kAccent, kWhite, 3},
    {"home_star.png", 40, 40, Shape::Glyph, kNone, kWhite, 0, 6, Direction::Left, Glyph::Star},
    {"huaduo2.png", 52, 52, Shape::Glyph, kNone, kTextSecondary, 0, 6, Direction::Left,
     Glyph::Flower},
    {"huaduo1.png", 52, 52, Shape::Glyph, kNone, kAlert, 0, 6, Direction::Left, Glyph::Flower},
    {"home_time_bg.png", 330, 104, Shape::RoundedBox, withAlpha(kAccent, 0.1), kAccent, 2, 16},
    {"home_search.png", 100, 100, Shape::Glyph, kNone, kWhite, 5, 30, Direction::Left,
     Glyph::Search},
    {"home_search_down.png", 100, 100, Shape::Glyph, kNone, withAlpha(kWhite, 0.6), 5, 30,
     Direction::Left, Glyph::Search},
    {"home_top_bg.png", 88, 88, Shape::Circle, withAlpha(kAccent, 0.9), kWhite, 3},
    {"home_top_arrow.png", 88, 88, Shape::Arrow, kNone, kWhite, 6, 26, Direction::Up},
};

}  // namespace

std::span<const PictureRecipe> socialPictures() { return kRecipes; }

}  // namespace pictures
