#include "tools/pictures/SubsystemPictures.h"

namespace pictures {
namespace {

constexpr Colour kAccentTint = withAlpha(kAccent, 0.10);

// A 64 px icon of the shop menus, in the accent.
constexpr PictureRecipe menuIcon(const char* name, Glyph glyph) {
    return {name, 64, 64, Shape::Glyph, kNone, kAccent, 4, 8, Direction::Left, glyph};
}

// Name, size, shape, fill, ink, line, size, and for some shapes a direction or glyph.
constexpr PictureRecipe kRecipes[] = {
    // Buttons of the business screens: primary (accent) and secondary (white, accent border),
    // each with its pressed look; drawn in nine slices by their layouts.
    {"biz_btn_primary.png", 60, 60, Shape::RoundedBox, kAccent, kNone, 0, 14},
    {"biz_btn_primary_down.png", 60, 60, Shape::RoundedBox, withAlpha(kAccent, 0.75), kNone, 0, 14},
    {"biz_btn_secondary.png", 60, 60, Shape::RoundedBox, kWhite, kAccent, 3, 14},
    {"biz_btn_secondary_down.png", 60, 60, Shape::RoundedBox, kAccentTint, kAccent, 3, 14},
    // Cards of the open-a-shop entry and the celebrity my page, and the plain white strip
    // behind the sub-account wizard's step captions.
    {"biz_card.png", 60, 60, Shape::RoundedBox, kWhite, kSeparator, 2, 16},
    {"biz_card_down.png", 60, 60, Shape::RoundedBox, kAccentTint, kAccent, 2, 16},
    {"biz_white.png", 16, 16, Shape::RoundedBox, kWhite},
    // The navigation bar of the comments screen, which is a picture there.
    {"biz_nav.png", 16, 16, Shape::RoundedBox, kAccent},
    // Row arrow, the chosen bank's mark and the done mark of the certification rows.
    {"biz_arrow.png", 36, 36, Shape::Arrow, kNone, kTextSecondary, 3.5, 8, Direction::Right},
    {"biz_check.png", 36, 36, Shape::Glyph, kNone, kAccent, 4, 5, Direction::Left, Glyph::Check},
    {"wancheng.png", 48, 48, Shape::Glyph, kNone, kAccent, 5, 6, Direction::Left, Glyph::Check},
    // Agreement tick boxes: the box, its pressed look and the accent tick drawn over it while
    // ticked.
    {"biz_checkbox.png", 40, 40, Shape::RoundedBox, kWhite, kTextSecondary, 2.5, 6},
    {"biz_checkbox_on.png", 40, 40, Shape::RoundedBox, kAccentTint, kAccent, 2.5, 6},
    {"biz_checkbox_tick.png", 40, 40, Shape::Glyph, kNone, kAccent, 4, 9, Direction::Left,
     Glyph::Check},
    // The hour picker's cancel and confirm.
    {"biz_cross.png", 60, 60, Shape::Glyph, kNone, kTextSecondary, 4, 18, Direction::Left,
     Glyph::Cross},
    {"biz_tick.png", 60, 60, Shape::Glyph, kNone, kAccent, 5, 14, Direction::Left, Glyph::Check},
    // A sub-account row's delete button and the card holder's help button.
    {"biz_delete.png", 60, 60, Shape::RoundedBox, kAlert, kNone, 0, 12},
    {"biz_help.png", 44, 44, Shape::Circle, kAccent},
    // Heads before their photo arrives, and the boxes photos are shown in until they arrive or
    // are picked, each drawn at its box's size: the application's photos, the celebrity's show
    // pictures and a comment's outfit.
    {"biz_head_default.png", 140, 140, Shape::Circle, kSeparator, kWhite, 4},
    // The celebrity my page's badge, under the star icon.
    {"biz_badge.png", 140, 140, Shape::Circle, kWhite, withAlpha(kAccent, 0.4), 4},
    {"biz_photo_box.png", 300, 220, Shape::RoundedBox, kAccentTint, kAccent, 3, 16},
    {"biz_show_box.png", 180, 180, Shape::RoundedBox, kWhite, kSeparator, 3, 14},
    {"biz_outfit_box.png", 160, 190, Shape::RoundedBox, kWhite, kSeparator, 3, 14},
    // One box of a pay password.
    {"biz_pwd_box.png", 92, 92, Shape::RoundedBox, kWhite, kSeparator, 2.5, 10},
    // A comment's score star.
    {"biz_star.png", 32, 32, Shape::Glyph, kNone, kAlert, 0, 2, Direction::Left, Glyph::Star},
    // The style cells of the shop profile are the orders' chips (icon2.png, icon_click.png).
    // Icons of the shop menu, the open-a-shop entry and the celebrity my page.
    menuIcon("biz_icon_orders.png", Glyph::Orders),
    menuIcon("biz_icon_person.png", Glyph::Person),
    menuIcon("biz_icon_fans.png", Glyph::Fans),
    menuIcon("biz_icon_hanger.png", Glyph::Hanger),
    menuIcon("biz_icon_heart.png", Glyph::Heart),
    menuIcon("biz_icon_compass.png", Glyph::Compass),
    menuIcon("biz_icon_star.png", Glyph::Star),
};

}  // namespace

std::span<const PictureRecipe> businessPictures() { return kRecipes; }

}  // namespace pictures
