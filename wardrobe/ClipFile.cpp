#include "wardrobe/ClipFile.h"

#include "platform/engine/FileUtils.h"

// Joins directory and name as they are, adding no separator.
std::string ClipFile::path() { return tv::FileUtils::getInstance()->writablePath() + kName; }
