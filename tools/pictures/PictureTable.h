#pragma once

#include <span>

#include "tools/pictures/PictureRecipe.h"

namespace pictures {

// Every picture the program draws; add a row for each new picture a layout or screen names.
std::span<const PictureRecipe> pictureTable();

}  // namespace pictures
