#include "tools/pictures/SubsystemPictures.h"

namespace pictures {
namespace {

constexpr Colour kMessageBox = withAlpha(kTextMain, 0.88);
constexpr Colour kWaitingBox = withAlpha(kTextMain, 0.75);

constexpr PictureRecipe spinner(const char* name, int index) {
    return {name,        96,   96, Shape::SpinnerFrame, kNone, kWhite, 9, 0, Direction::Left,
            Glyph::None, index};
}

// A 56 px tab icon: grey when its tab is not current, the accent when it is.
constexpr PictureRecipe tabIcon(const char* name, Glyph glyph, bool current) {
    return {
        name, 56, 56, Shape::Glyph, kNone, current ? kAccent : kTextGrey, 3.5, 8, Direction::Left,
        glyph};
}

// Name, size, shape, fill, ink, line, size, and for some shapes a direction, glyph or index.
constexpr PictureRecipe kRecipes[] = {
    // Message box background, drawn in nine slices: the corners fit in the outer thirds.
    {"mymessage.png", 60, 60, Shape::RoundedBox, kMessageBox, kNone, 0, 16},
    // Behind the waiting spinner.
    {"tipLoading.png", 160, 160, Shape::RoundedBox, kWaitingBox, kNone, 0, 24},
    spinner("1.png", 0),
    spinner("2.png", 1),
    spinner("3.png", 2),
    spinner("4.png", 3),
    spinner("5.png", 4),
    spinner("6.png", 5),
    spinner("7.png", 6),
    spinner("8.png", 7),
    // Bottom bar of the user edition.
    tabIcon("bottom1_normal.png", Glyph::Home, false),
    tabIcon("bottom1_over.png", Glyph::Home, true),
    tabIcon("bottom5_normal.png", Glyph::Hanger, false),
    tabIcon("bottom5_over.png", Glyph::Hanger, true),
    tabIcon("bottom6_normal.png", Glyph::Camera, false),
    tabIcon("bottom6_over.png", Glyph::Camera, true),
    tabIcon("bottom3_normal.png", Glyph::Person, false),
    tabIcon("bottom3_over.png", Glyph::Person, true),
    tabIcon("bottom111_normal.png", Glyph::Compass, false),
    tabIcon("bottom111_over.png", Glyph::Compass, true),
    // Bottom bar of the celebrity edition.
    tabIcon("dingdan2.png", Glyph::Orders, false),
    tabIcon("dingdan.png", Glyph::Orders, true),
    tabIcon("fensi2.png", Glyph::Fans, false),
    tabIcon("fensi.png", Glyph::Fans, true),
    tabIcon("wode2.png", Glyph::Person, false),
    tabIcon("wode.png", Glyph::Person, true),
    // Splash: a white disc with the accent hanger on it.
    {"shanping_disc.png", 240, 240, Shape::Circle, kWhite},
    {"shanping_hanger.png", 240, 240, Shape::Glyph, kNone, kAccent, 12, 50, Direction::Left,
     Glyph::Hanger},
    // Back arrow of the navigation bar, white on the accent.
    {"nav_back.png", 100, 100, Shape::Arrow, kNone, kWhite, 6, 30, Direction::Left},
    // Drop-down lists: the open list's background and an option while pressed.
    {"listbg.png", 48, 48, Shape::RoundedBox, kWhite, kSeparator, 2, 6},
    {"gray_rect.png", 16, 16, Shape::RoundedBox, kSeparator},
    // Rows of the widget test screen, normal and touched, and its sample picture.
    {"white_rect.png", 16, 16, Shape::RoundedBox, kWhite},
    {"152x56.png", 152, 56, Shape::RoundedBox, kAccent, kNone, 0, 12},
    // Text field backgrounds of the forms: idle, with the keyboard, after a failed check.
    {"UnActive.png", 600, 72, Shape::RoundedBox, kWhite, kSeparator, 2, 10},
    {"Active.png", 600, 72, Shape::RoundedBox, kWhite, kAccent, 3, 10},
    {"Error.png", 600, 72, Shape::RoundedBox, kWhite, kAlert, 3, 10},
    // Radio options and tick boxes: an empty ring, and the accent disc when chosen.
    {"radio_normal.png", 40, 40, Shape::Circle, kWhite, kTextSecondary, 3},
    {"selectedTag.png", 40, 40, Shape::Circle, kAccent, kAccent, 3},
    // Tab backgrounds: plain, and tinted with an accent border for the current tab.
    {"tab_normal.png", 120, 64, Shape::RoundedBox, kWhite, kSeparator, 2, 8},
    {"tab_over.png", 120, 64, Shape::RoundedBox, withAlpha(kAccent, 0.16), kAccent, 3, 8},
    // Page dots under a banner: normal and current.
    {"page_normal.png", 16, 16, Shape::Circle, withAlpha(kWhite, 0.8), kSeparator, 1.5},
    {"page_selected.png", 16, 16, Shape::Circle, kAccent, kWhite, 2},
};

}  // namespace

std::span<const PictureRecipe> appShellPictures() { return kRecipes; }

}  // namespace pictures
