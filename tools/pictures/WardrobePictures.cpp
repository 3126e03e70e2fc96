#include "tools/pictures/SubsystemPictures.h"

namespace pictures {

// The pictures the wardrobe screens name; none yet.
std::span<const PictureRecipe> wardrobePictures() { return {}; }

}  // namespace pictures
