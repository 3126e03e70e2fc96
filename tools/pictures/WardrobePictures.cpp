#include "tools/pictures/SubsystemPictures.h"

namespace pictures {
namespace {

constexpr Colour kGreyMark{166, 166, 166};
constexpr Colour kDoor = withAlpha(kAccent, 0.22);

constexpr PictureRecipe glyph(const char* name, int side, Colour ink, double line, double margin,
                              Glyph shape) {
    return {name, side, side, Shape::Glyph, kNone, ink, line, margin, Direction::Left, shape};
}

// A pen cursor of the cut-out editor: a white ring around a faint disc, tinted by the tool.
constexpr PictureRecipe pen(const char* name, int side) {
    return {
        name, side, side, Shape::Circle, withAlpha(kWhite, 0.35), kWhite, side < 20 ? 1.5 : 2.5};
}

constexpr PictureRecipe kRecipes[] = {
    // --- the wardrobe screens (cabinet, adding clothes, cut-out, tags, decoration)
    // The cabinet as drawn before its decoration pictures arrive.
    {"yigui_shang.png", 640, 70, Shape::RoundedBox, kWhite, kSeparator, 2, 14},
    {"yigui_guizi.png", 600, 740, Shape::RoundedBox, kWhite, kSeparator, 2, 12},
    {"yigui_xia.png", 640, 50, Shape::RoundedBox, kWhite, kSeparator, 2, 10},
    {"yigui_men_left.png", 300, 740, Shape::RoundedBox, kDoor, kAccent, 3, 8},
    {"yigui_men_right.png", 300, 740, Shape::RoundedBox, kDoor, kAccent, 3, 8},
    // Garment cells, the selection mark and the empty-wardrobe prompt.
    {"yigui_cell.png", 160, 204, Shape::RoundedBox, kWhite, kSeparator, 2, 10},
    {"yigui_mark.png", 40, 40, Shape::Circle, kAccent, kWhite, 3},
    glyph("yigui_mark_check.png", 40, kWhite, 3.5, 11, Glyph::Check),
    {"yigui_empty.png", 420, 300, Shape::RoundedBox, kWhite, kAccent, 3, 20},
    glyph("yigui_empty_plus.png", 96, kAccent, 6, 20, Glyph::Plus),
    // The comparison tip over the doors, cards and buttons (drawn in nine slices).
    {"yigui_tip.png", 60, 60, Shape::RoundedBox, withAlpha(kWhite, 0.94), kAccent, 2, 16},
    {"yigui_card.png", 60, 60, Shape::RoundedBox, kWhite, kNone, 0, 18},
    {"yigui_menu_btn.png", 60, 60, Shape::RoundedBox, kWhite, kSeparator, 2, 14},
    {"yigui_btn_primary.png", 60, 60, Shape::RoundedBox, kAccent, kNone, 0, 16},
    {"yigui_btn_secondary.png", 60, 60, Shape::RoundedBox, kWhite, kAccent, 3, 16},
    {"yigui_btn_grey.png", 60, 60, Shape::RoundedBox, kSeparator, kNone, 0, 16},
    // Category tabs: plain, and the current one.
    {"425.3.3.0-link.png", 98, 96, Shape::RoundedBox, kWhite, kSeparator, 2, 12},
    {"425.3.3.1-hover.png", 98, 96, Shape::RoundedBox, withAlpha(kAccent, 0.16), kAccent, 3, 12},
    // Mode bar indicators: the current mode, the other one.
    {"zishe.png", 24, 24, Shape::Circle, kAccent},
    {"gayshe.png", 24, 24, Shape::Circle, kGreyMark},
    // Navigation bar actions: the door switch (doors shut, doors open), add clothes, levels.
    glyph("guimen1.png", 100, kWhite, 4, 28, Glyph::DoorsClosed),
    glyph("guimen2.png", 100, kWhite, 4, 28, Glyph::DoorsOpen),
    glyph("yigui_add.png", 100, kWhite, 5, 30, Glyph::Plus),
    glyph("yigui_level.png", 100, kWhite, 4, 28, Glyph::Level),
    glyph("yigui_level_badge.png", 72, kAccent, 4, 12, Glyph::Level),
    // Photos and pictures before they load, the upload tiles and the success mark.
    {"yigui_photo_bg.png", 300, 400, Shape::RoundedBox, kSeparator, kNone, 0, 16},
    {"yigui_tile.png", 300, 300, Shape::RoundedBox, kWhite, kAccent, 3, 24},
    glyph("yigui_tile_camera.png", 120, kAccent, 6, 14, Glyph::Camera),
    glyph("yigui_tile_album.png", 120, kAccent, 6, 14, Glyph::Hanger),
    {"yigui_success.png", 160, 160, Shape::Circle, kAccent},
    glyph("yigui_success_check.png", 160, kWhite, 10, 44, Glyph::Check),
    glyph("yigui_rule_good.png", 48, kAccent, 5, 8, Glyph::Check),
    glyph("yigui_rule_bad.png", 48, kAlert, 5, 10, Glyph::Cross),
    // Cut-out editor: the tools, the size bar and the twelve pen cursors.
    {"xiutu_tool_bg.png", 120, 120, Shape::RoundedBox, kWhite, kSeparator, 2, 20},
    glyph("xiutu_huabi.png", 96, kAccent, 5, 18, Glyph::Pen),
    glyph("xiutu_xiangpica.png", 96, kAccent, 5, 18, Glyph::Eraser),
    glyph("xiutu_daxiao.png", 96, kAccent, 5, 14, Glyph::BrushSize),
    glyph("xiutu_yes.png", 80, kAccent, 6, 18, Glyph::Check),
    glyph("xiutu_no.png", 80, kTextGrey, 6, 20, Glyph::Cross),
    {"xiutu_slider_bar.png", 440, 16, Shape::RoundedBox, kSeparator, kNone, 0, 8},
    {"xiutu_slider_progress.png", 440, 16, Shape::RoundedBox, kAccent, kNone, 0, 8},
    {"xiutu_slider_ball.png", 48, 48, Shape::Circle, kWhite, kAccent, 4},
    pen("pen/1.png", 8),
    pen("pen/2.png", 12),
    pen("pen/3.png", 16),
    pen("pen/4.png", 20),
    pen("pen/5.png", 26),
    pen("pen/6.png", 32),
    pen("pen/7.png", 40),
    pen("pen/8.png", 48),
    pen("pen/9.png", 56),
    pen("pen/10.png", 66),
    pen("pen/11.png", 76),
    pen("pen/12.png", 88),
    // Tag editor: the header's arrow (its stars are the garment details' ones).
    {"yigui_arrow_down.png", 40, 40, Shape::Arrow, kNone, kTextSecondary, 3, 10, Direction::Down},
    // Decoration: tab indicators, the pattern buttons (idle, picked), the strip arrow, closing
    // the preview and a cell's selection mark.
    {"violet.png", 120, 6, Shape::RoundedBox, kAccent, kNone, 0, 3},
    {"gray.png", 120, 6, Shape::RoundedBox, kSeparator, kNone, 0, 3},
    {"yiguianniu2.png", 72, 72, Shape::RoundedBox, kWhite, kSeparator, 2, 12},
    {"anniuxiao.png", 72, 72, Shape::RoundedBox, withAlpha(kAccent, 0.2), kAccent, 3, 12},
    {"yigui_strip_arrow.png", 48, 72, Shape::Arrow, kNone, kAccent, 4, 8, Direction::Right},
    glyph("yigui_close.png", 72, kTextGrey, 4, 20, Glyph::Cross),
    {"yigui_style_cell.png", 200, 300, Shape::RoundedBox, kWhite, kSeparator, 2, 12},
};

}  // namespace

std::span<const PictureRecipe> wardrobePictures() { return kRecipes; }

}  // namespace pictures
