#pragma once

namespace pictures {

struct Colour {
    int r = 0;
    int g = 0;
    int b = 0;
    double alpha = 1;
};

// The colours of the app's look.
inline constexpr Colour kAccent{175, 100, 204};
inline constexpr Colour kWhite{255, 255, 255};
inline constexpr Colour kBackground{246, 244, 248};
inline constexpr Colour kSeparator{230, 228, 234};
inline constexpr Colour kTextMain{51, 51, 51};
inline constexpr Colour kTextSecondary{153, 153, 153};
inline constexpr Colour kTextGrey{102, 102, 102};
inline constexpr Colour kAlert{230, 70, 110};
inline constexpr Colour kNone{0, 0, 0, 0};

constexpr Colour withAlpha(Colour colour, double alpha) {
    colour.alpha = alpha;
    return colour;
}

enum class Shape {
    RoundedBox,    // fill, optional border of `line` px; `size` is the corner radius
    Circle,        // filled disc, optional ring of `line` px
    Arrow,         // chevron pointing `direction`, stroke `line` px
    SpinnerFrame,  // eight bars around the centre; `index` (0..7) is the brightest
    Glyph,         // a simple icon drawn in `ink`, on a disc or rounded box of `fill` if any
    ModelPiece,    // a piece of the virtual model, drawn by ModelPainter (`model`)
    TabStrip,      // a strip of three tabs on `fill`, tab `index` (0..2) marked in `ink` below
};

enum class Direction { Left, Right, Up, Down };
enum class Glyph {
    None,
    Check,
    Cross,
    Plus,
    Star,
    Heart,
    // Tab bar and splash icons (TabGlyphs).
    Home,
    Hanger,
    Camera,
    Person,
    Compass,
    Orders,
    Fans,
    // Home page icons (HomeGlyphs).
    Flower,
    Search,
    // Account, settings and payment icons (AccountGlyphs).
    TickDisc,
    SwitchOn,
    SwitchOff,
    Wallet,
    Gear,
    Book,
    Chat,
    Shop,
    // Wardrobe icons (WardrobeGlyphs).
    DoorsClosed,
    DoorsOpen,
    Pen,
    Eraser,
    BrushSize,
    Level,
    // Diary, message and photo-service icons (ContentGlyphs).
    Lock,
    Question,
    More,
    Trash,
};

// Which piece of the virtual model a Shape::ModelPiece recipe draws (kinds: ModelPainter.h).
struct ModelPicture {
    int kind = 0;
    int number = 0;  // the picture's number among the pieces of its kind
    bool thumbnail = false;
};

// One picture: its file name under resources/, its pixel size and how to draw it.
struct PictureRecipe {
    const char* name;
    int width;
    int height;
    Shape shape;
    Colour fill = kNone;
    Colour ink = kNone;  // border, ring, stroke or glyph colour
    double line = 0;     // stroke width in px
    double size = 0;     // corner radius (boxes), margin (arrows and glyphs)
    Direction direction = Direction::Left;
    Glyph glyph = Glyph::None;
    int index = 0;
    ModelPicture model = {};
};

}  // namespace pictures
