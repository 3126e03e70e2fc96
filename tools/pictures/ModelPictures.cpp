/*
 * Builds the table of picture recipes for the virtual model. Fixed recipes for the screens come
 * first, then the body pieces, sized by ModelBody, then two recipes for each numbered head piece:
 * the full frame and its thumbnail. The table is filled once, on the first call of modelPictures,
 * and later calls return a view of the same vector. Names put together at run time are kept in a
 * deque beside it, because the recipes are made from plain character pointers.
 */
#include <deque>
#include <string>
#include <vector>

#include "tools/cairo/ModelBody.h"
#include "tools/pictures/ModelHeadPainter.h"
#include "tools/pictures/ModelPainter.h"
#include "tools/pictures/SubsystemPictures.h"

namespace pictures {
namespace {

using tv::tools::ModelBody;

// The model's screens: the sex buttons of the body profile, the garment detail's stars, buttons
// and placeholders of the show screens and the fitting room's grid cell and menu.
constexpr PictureRecipe kScreenRecipes[] = {
    {"renmo_sex_select.png", 200, 72, Shape::RoundedBox, kAccent, kNone, 0, 36},
    {"renmo_sex_normal.png", 200, 72, Shape::RoundedBox, kWhite, kAccent, 3, 36},
    {"star_color.png", 44, 44, Shape::Glyph, kNone, kAlert, 0, 4, Direction::Left, Glyph::Star},
    {"star_bai.png", 44, 44, Shape::Glyph, kNone, kSeparator, 0, 4, Direction::Left, Glyph::Star},
    {"renmo_btn_primary.png", 600, 88, Shape::RoundedBox, kAccent, kNone, 0, 44},
    {"renmo_btn_secondary.png", 600, 88, Shape::RoundedBox, kWhite, kAccent, 3, 44},
    {"renmo_photo_default.png", 360, 480, Shape::RoundedBox, kSeparator, kNone, 0, 12},
    {"renmo_cell_bg.png", 160, 204, Shape::RoundedBox, kWhite, kSeparator, 2, 12},
    {"renmo_menu_dot.png", 14, 14, Shape::Circle, kWhite},
    {"renmo_nav_bg.png", 720, 100, Shape::RoundedBox, kAccent},
    {"renmo_clear.png", 8, 8, Shape::RoundedBox, kNone},
    {"renmo_menu_bg.png", 60, 60, Shape::RoundedBox, kWhite, kSeparator, 2, 12},
    {"renmo_hanger.png", 56, 56, Shape::Glyph, kNone, kAccent, 3.5, 8, Direction::Left,
     Glyph::Hanger},
    {"renmo_person.png", 56, 56, Shape::Glyph, kNone, kAccent, 3.5, 8, Direction::Left,
     Glyph::Person},
    {"renmo_camera.png", 56, 56, Shape::Glyph, kNone, kAccent, 3.5, 8, Direction::Left,
     Glyph::Camera},
};

// Pairs a picture name with the ModelPainter::Kind that paints it and the size ModelBody gives for
// that part.
struct BodyPicture {
    const char* name;
    int kind;
    ModelBody::Piece size;
};

// Every picture name lives as long as the table.
const char* keep(std::deque<std::string>& names, std::string name) {
    // The returned pointer leads into the stored string. A deque leaves its elements in place when
    // it grows at the end; a vector would move them, and a short string's characters can move with
    // it.
    names.push_back(std::move(name));
    return names.back().c_str();
}

PictureRecipe modelRecipe(const char* name, int width, int height, ModelPicture model) {
    // Only the first four fields are set here and the rest keep their defaults. The model is then
    // assigned by name, so the fields in between need not be spelled out.
    PictureRecipe recipe{name, width, height, Shape::ModelPiece};
    recipe.model = model;
    return recipe;
}

void addHeadPieces(std::vector<PictureRecipe>& recipes, std::deque<std::string>& names) {
    // The piece's number serves both as folder name and as ModelPicture kind, which ModelPainter
    // casts back to a Piece. Renumbering the enum therefore renames files, and the values must
    // stay below kMaleTorso.
    for (int piece = ModelHeadPainter::Hair; piece <= ModelHeadPainter::Mouth; ++piece) {
        const auto kind = static_cast<ModelHeadPainter::Piece>(piece);
        const int height = kind == ModelHeadPainter::Hair ? ModelHeadPainter::kHairFrameHeight
                                                          : ModelHeadPainter::kFrameHeight;
        for (int number = 1; number <= ModelHeadPainter::count(kind); ++number) {
            // Numbers start at 1 and include the count. Nose 7 gives "4/7.png", so its recipes are
            // eVersion/4/7.png at 720 x 580 and eVerYulan/4/7.png at 225 x 150.
            const std::string file = std::to_string(piece) + "/" + std::to_string(number) + ".png";
            recipes.push_back(modelRecipe(keep(names, "eVersion/" + file),
                                          ModelHeadPainter::kFrameWidth, height,
                                          {piece, number, false}));
            recipes.push_back(
                modelRecipe(keep(names, "eVerYulan/" + file), 225, 150, {piece, number, true}));
        }
    }
}

void addBodyPieces(std::vector<PictureRecipe>& recipes) {
    using Sex = ModelBody::Sex;
    // The names are literals, which outlive this local array, so they need no keep().
    const BodyPicture pieces[] = {
        {"renmo/man_torso.png", ModelPainter::kMaleTorso, ModelBody::torso(Sex::Male)},
        {"renmo/man_arm_left.png", ModelPainter::kMaleLeftArm, ModelBody::arm(Sex::Male)},
        {"renmo/man_arm_right.png", ModelPainter::kMaleRightArm, ModelBody::arm(Sex::Male)},
        {"renmo/man_leg_left.png", ModelPainter::kMaleLeftLeg, ModelBody::leg(Sex::Male)},
        {"renmo/man_leg_right.png", ModelPainter::kMaleRightLeg, ModelBody::leg(Sex::Male)},
        {"renmo/woman_torso.png", ModelPainter::kFemaleTorso, ModelBody::torso(Sex::Female)},
        {"renmo/woman_arm_left.png", ModelPainter::kFemaleLeftArm, ModelBody::arm(Sex::Female)},
        {"renmo/woman_arm_right.png", ModelPainter::kFemaleRightArm, ModelBody::arm(Sex::Female)},
        {"renmo/woman_leg_left.png", ModelPainter::kFemaleLeftLeg, ModelBody::leg(Sex::Female)},
        {"renmo/woman_leg_right.png", ModelPainter::kFemaleRightLeg, ModelBody::leg(Sex::Female)},
    };
    // Body pieces are not numbered; the 0 is a filler, as ModelPainter looks only at their kind.
    for (const BodyPicture& piece : pieces)
        recipes.push_back(
            modelRecipe(piece.name, piece.size.width, piece.size.height, {piece.kind, 0, false}));
}

}  // namespace

// The virtual model: its head pieces and their thumbnails, its default body and its screens.
std::span<const PictureRecipe> modelPictures() {
    // Declared before the recipes so that it exists when they are built and is destroyed after
    // them.
    static std::deque<std::string> names;
    static const std::vector<PictureRecipe> recipes = [] {
        std::vector<PictureRecipe> list(std::begin(kScreenRecipes), std::end(kScreenRecipes));
        addBodyPieces(list);
        addHeadPieces(list, names);
        return list;
    }();
    return recipes;
}

}  // namespace pictures
