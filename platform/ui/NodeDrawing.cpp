/*
 * Draws a single node outside a full tree walk by supplying the transform and opacity its parent
 * would have handed down, and resolves file names for output.
 */
#include "platform/ui/NodeDrawing.h"

#include "platform/engine/FileUtils.h"
#include "platform/engine/Node.h"

namespace tv {

void NodeDrawing::drawInPlace(Canvas& canvas, Node& node, const AffineTransform& base) {
    const Node* parent = node.parent();
    if (!parent) {
        node.visit(canvas, base, 1.0f);
        return;
    }
    // A parent that does not cascade opacity contributes 1.
    const float opacity = parent->isCascadeOpacityEnabled() ? parent->displayedOpacity() : 1.0f;
    node.visit(canvas, base.concat(parent->nodeToWorldTransform()), opacity);
}

std::string NodeDrawing::outputPath(const std::string& nameOrPath) {
    if (!nameOrPath.empty() && nameOrPath.front() == '/') return nameOrPath;
    return FileUtils::getInstance()->writablePath() + nameOrPath;
}

}  // namespace tv
