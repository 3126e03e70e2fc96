#pragma once

#include <string>

#include "platform/engine/Geometry.h"

namespace tv {

class Canvas;
class Node;

// Helpers shared by the scene renderer and the render target.
class NodeDrawing {
public:
    // Visits `node` as it appears in its tree: under its ancestors' transform (after `base`) and
    // with the opacity its parent hands down.
    static void drawInPlace(Canvas& canvas, Node& node, const AffineTransform& base);
    // Absolute paths pass through; a relative name goes to the writable directory.
    static std::string outputPath(const std::string& nameOrPath);
};

}  // namespace tv
