#include "tools/pictures/SubsystemPictures.h"

namespace pictures {

// The pictures the business screens name; none yet.
std::span<const PictureRecipe> businessPictures() { return {}; }

}  // namespace pictures
