#pragma once

#include <span>

#include "tools/pictures/PictureRecipe.h"

namespace pictures {

// The recipes of each subsystem, one file each (AppShellPictures.cpp, SocialPictures.cpp, ...):
// a subsystem adds a row for each picture its layouts or screens name to its own list. A picture
// name belongs to one list only.
std::span<const PictureRecipe> appShellPictures();
std::span<const PictureRecipe> wardrobePictures();
// The virtual model of the wardrobe subsystem, in a list of its own (ModelPictures.cpp).
std::span<const PictureRecipe> modelPictures();
std::span<const PictureRecipe> accountPictures();
std::span<const PictureRecipe> ordersPictures();
std::span<const PictureRecipe> socialPictures();
std::span<const PictureRecipe> businessPictures();

}  // namespace pictures
