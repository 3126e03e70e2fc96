#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "tools/pictures/PictureTable.h"

namespace {

// The generator redraws pictures the tree keeps: a row whose file is gone from resources/ is a
// stale row (the picture was dropped or renamed), and two rows of one name would overwrite each
// other.
TEST(PictureTableTest, EveryRowDrawsOnePictureTheResourcesHold) {
    std::set<std::string> names;
    for (const pictures::PictureRecipe& recipe : pictures::pictureTable()) {
        const std::string name = recipe.name;
        EXPECT_TRUE(names.insert(name).second) << name << " is drawn twice";
        EXPECT_TRUE(std::filesystem::is_regular_file(TREV_RESOURCE_DIR "/" + name))
            << name << " is no longer in resources/";
        EXPECT_GT(recipe.width, 0) << name;
        EXPECT_GT(recipe.height, 0) << name;
    }
    EXPECT_FALSE(names.empty());
}

}  // namespace
