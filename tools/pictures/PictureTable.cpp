/*
 * Joins the seven subsystem lists into one vector, in the order named below, on the first call,
 * and hands out a span over it.
 */
#include "tools/pictures/PictureTable.h"

#include <vector>

#include "tools/pictures/SubsystemPictures.h"

namespace pictures {

std::span<const PictureRecipe> pictureTable() {
    // Static because the returned span owns nothing and would dangle over a local vector.
    static const std::vector<PictureRecipe> table = [] {
        std::vector<PictureRecipe> recipes;
        for (std::span<const PictureRecipe> list :
             {appShellPictures(), wardrobePictures(), modelPictures(), accountPictures(),
              ordersPictures(), socialPictures(), businessPictures()})
            recipes.insert(recipes.end(), list.begin(), list.end());
        return recipes;
    }();
    return table;
}

}  // namespace pictures
