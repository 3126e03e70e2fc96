// make_pictures <output folder>: draws every picture of the recipe table as a PNG there.
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/cairo/CairoPicture.h"
#include "tools/pictures/PictureDrawer.h"
#include "tools/pictures/PictureTable.h"

namespace {

// Reports its own failure and returns false, so that main can count it and go on with the other
// pictures.
bool makePicture(const pictures::PictureRecipe& recipe, const std::filesystem::path& folder) {
    pictures::CairoPicture picture(recipe.width, recipe.height,
                                   pictures::CairoPicture::Format::kWithAlpha);
    if (!picture.isValid()) {
        std::fprintf(stderr, "make_pictures: cannot draw %s (%dx%d)\n", recipe.name, recipe.width,
                     recipe.height);
        return false;
    }
    pictures::PictureDrawer(picture).draw(recipe);
    const std::filesystem::path file = folder / recipe.name;
    std::error_code error;
    // A recipe name may hold a subfolder, as "pen/1.png" does. The error is not looked at here; a
    // folder that could not be made shows up when the PNG is written.
    std::filesystem::create_directories(file.parent_path(), error);
    const std::string path = file.string();
    if (!picture.writePng(path)) {
        std::fprintf(stderr, "make_pictures: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pictures <output folder>\n");
        return 2;
    }
    const std::filesystem::path folder(argv[1]);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Tests the result instead of `error`: a folder that already existed is accepted, a plain file
    // of that name is not.
    if (!std::filesystem::is_directory(folder)) {
        std::fprintf(stderr, "make_pictures: %s is not a folder\n", argv[1]);
        return 1;
    }
    int written = 0;
    int failed = 0;
    for (const auto& recipe : pictures::pictureTable()) {
        if (makePicture(recipe, folder)) {
            ++written;
        } else {
            ++failed;
        }
    }
    std::printf("make_pictures: %d pictures written to %s\n", written, argv[1]);
    // One failed picture is enough for exit code 1, although the others are still written; 2 is
    // kept for wrong usage.
    return failed == 0 ? 0 : 1;
}
