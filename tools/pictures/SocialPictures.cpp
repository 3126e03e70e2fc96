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

    // People: sort arrows of the list tabs (grey while the tab is not current, then the
    // direction of its order), the current tab's underline, and style chips chosen or not.
    {"next-email.png", 24, 24, Shape::Arrow, kNone, kTextSecondary, 3, 6, Direction::Down},
    {"next-email-xia.png", 24, 24, Shape::Arrow, kNone, kAccent, 3.5, 5, Direction::Down},
    {"next-email-shang.png", 24, 24, Shape::Arrow, kNone, kAccent, 3.5, 5, Direction::Up},
    {"list_tab_line.png", 180, 6, Shape::RoundedBox, kAccent, kNone, 0, 3},
    {"yuanjiaoanjiu-xuanzhongzhuangtai(155x61).png", 155, 61, Shape::RoundedBox, kAccent, kNone, 0,
     30},
    {"yuanjiaoanjiu-weixuanzhongzhuangtai(155x61).png", 155, 61, Shape::RoundedBox, kWhite,
     kSeparator, 2, 30},
    // Follow (a plus on the accent) and unfollow (a check on grey) on the public pages, and on
    // the fan-show detail the same with pressed looks; the flower to give there (accent) and
    // given (grey).
    {"icon_guanzhu.png", 88, 88, Shape::Glyph, kAccent, kWhite, 5, 26, Direction::Left,
     Glyph::Plus},
    {"icon_quxiaoguanzhu.png", 88, 88, Shape::Glyph, kTextSecondary, kWhite, 5, 26, Direction::Left,
     Glyph::Check},
    {"2_guanzhu_zhengchang.png", 88, 88, Shape::Glyph, kAccent, kWhite, 5, 26, Direction::Left,
     Glyph::Plus},
    {"2_guanzhu_quxiao.png", 88, 88, Shape::Glyph, withAlpha(kAccent, 0.7), kWhite, 5, 26,
     Direction::Left, Glyph::Plus},
    {"2_quxiao_zhengchang.png", 88, 88, Shape::Glyph, kTextSecondary, kWhite, 5, 26,
     Direction::Left, Glyph::Check},
    {"2_quxiao_anxia.png", 88, 88, Shape::Glyph, kTextGrey, kWhite, 5, 26, Direction::Left,
     Glyph::Check},
    {"2_songhua_chengchang.png", 88, 88, Shape::Glyph, kAlert, kWhite, 0, 18, Direction::Left,
     Glyph::Flower},
    {"2_songhua_anxia.png", 88, 88, Shape::Glyph, withAlpha(kAlert, 0.7), kWhite, 0, 18,
     Direction::Left, Glyph::Flower},
    {"2_yisonghua_zhengchang.png", 88, 88, Shape::Glyph, kSeparator, kAlert, 0, 18, Direction::Left,
     Glyph::Flower},
    {"2_yisonghua_anxia.png", 88, 88, Shape::Glyph, kSeparator, kAlert, 0, 18, Direction::Left,
     Glyph::Flower},
    // The kind of a fan show's requester: stylist, celebrity, fan.
    {"daren.png", 56, 56, Shape::Glyph, kAccent, kWhite, 3, 12, Direction::Left, Glyph::Hanger},
    {"star.png", 56, 56, Shape::Glyph, kAlert, kWhite, 0, 10, Direction::Left, Glyph::Star},
    {"fans.png", 56, 56, Shape::Glyph, withAlpha(kTextMain, 0.6), kWhite, 0, 12, Direction::Left,
     Glyph::Heart},
    // Buttons: ask for an outfit (pressed darker), a small one beside an owner, pinning, and
    // the arrow to every flower giver; the private profile's sign.
    {"people_primary.png", 600, 88, Shape::RoundedBox, kAccent, kNone, 0, 44},
    {"people_primary_down.png", 600, 88, Shape::RoundedBox, withAlpha(kAccent, 0.8), kNone, 0, 44},
    {"people_small.png", 200, 64, Shape::RoundedBox, kAccent, kNone, 0, 32},
    {"people_pin.png", 150, 52, Shape::RoundedBox, kWhite, kAccent, 2, 26},
    {"people_arrow_right.png", 48, 48, Shape::Arrow, kNone, kTextSecondary, 4, 12,
     Direction::Right},
    {"people_private.png", 160, 160, Shape::Glyph, kSeparator, kTextSecondary, 6, 36,
     Direction::Left, Glyph::Person},
};

}  // namespace

std::span<const PictureRecipe> socialPictures() { return kRecipes; }

}  // namespace pictures
