#include "tools/pictures/SubsystemPictures.h"

namespace pictures {

// The pictures the orders screens name; none yet.
std::span<const PictureRecipe> ordersPictures() { return {}; }

}  // namespace pictures
