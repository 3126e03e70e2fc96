#include "tools/pictures/SubsystemPictures.h"

namespace pictures {

// The pictures the account screens name; none yet.
std::span<const PictureRecipe> accountPictures() { return {}; }

}  // namespace pictures
