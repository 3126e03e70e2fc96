#pragma once

#include <span>

#include "tools/pictures/PictureRecipe.h"

namespace pictures {

// Every picture the program draws: the subsystems' lists (SubsystemPictures.h) one after the
// other.
std::span<const PictureRecipe> pictureTable();

}  // namespace pictures
