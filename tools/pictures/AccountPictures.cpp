#include "tools/pictures/SubsystemPictures.h"

namespace pictures {
namespace {

constexpr PictureRecipe icon(const char* name, Glyph glyph) {
    return {name, 56, 56, Shape::Glyph, kNone, kAccent, 3.5, 6, Direction::Left, glyph};
}

constexpr PictureRecipe kRecipes[] = {
    // Buttons of the forms: the accent, pressed a little darker; grey while a form is not ready.
    {"btn_primary.png", 48, 48, Shape::RoundedBox, kAccent, kNone, 0, 12},
    {"btn_primary_down.png", 48, 48, Shape::RoundedBox, {150, 80, 180}, kNone, 0, 12},
    {"zhuceNormal.png", 48, 48, Shape::RoundedBox, kSeparator, kNone, 0, 12},
    {"btn_white.png", 48, 48, Shape::RoundedBox, kWhite, kNone, 0, 12},
    {"zhuceActive.png", 48, 48, Shape::RoundedBox, kAccent, kNone, 0, 12},
    // Rows: the arrow that leads on.
    {"row_arrow.png", 40, 40, Shape::Arrow, kNone, kTextSecondary, 3.5, 12, Direction::Right},
    // Payment method: the chosen method and the other one.
    {"selected60x60.png", 60, 60, Shape::Glyph, kNone, kAccent, 0, 6, Direction::Left,
     Glyph::TickDisc},
    {"select60x60.png", 60, 60, Shape::Circle, kWhite, kTextSecondary, 3},
    // Pay-password boxes and a paid order.
    {"pwd_box.png", 100, 100, Shape::RoundedBox, kWhite, kSeparator, 2, 0},
    {"pay_success.png", 160, 160, Shape::Glyph, kNone, kAccent, 0, 4, Direction::Left,
     Glyph::TickDisc},
    // The navigation bar of the login and registration forms, and a field's clear button.
    {"nav_bar.png", 48, 48, Shape::RoundedBox, kAccent},
    {"input_clear.png", 40, 40, Shape::Glyph, kNone, kTextSecondary, 3, 10, Direction::Left,
     Glyph::Cross},
    // The agreement tick of the registration, not ticked, is the message list's select1.png
    // (SocialPictures.cpp).
    // Settings switches.
    {"switch_on.png", 96, 56, Shape::Glyph, kNone, kAccent, 3, 4, Direction::Left, Glyph::SwitchOn},
    {"switch_off.png", 96, 56, Shape::Glyph, kNone, kTextSecondary, 3, 4, Direction::Left,
     Glyph::SwitchOff},
    // My page: the head picture until it loads, the message badge and the entries.
    {"my_head_default.png", 160, 160, Shape::Circle, kSeparator, kWhite, 4},
    {"my_badge.png", 40, 40, Shape::Circle, kAlert},
    {"my_account.png", 56, 56, Shape::Glyph, kNone, kAccent, 3.5, 6, Direction::Left,
     Glyph::Wallet},
    icon("my_orders.png", Glyph::Orders),
    icon("my_diary.png", Glyph::Book),
    icon("my_settings.png", Glyph::Gear),
    icon("my_feedback.png", Glyph::Chat),
    icon("my_follows.png", Glyph::Heart),
    icon("my_shop.png", Glyph::Shop),
};

}  // namespace

std::span<const PictureRecipe> accountPictures() { return kRecipes; }

}  // namespace pictures
