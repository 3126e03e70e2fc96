#include "desktop/WidgetPathFinder.h"

#include "platform/engine/Node.h"

tv::Node* WidgetPathFinder::find(const std::vector<tv::Node*>& roots,
                                 const std::vector<std::string>& path) {
    for (tv::Node* root : roots) {
        if (tv::Node* found = findBelow(root, path)) return found;
    }
    return nullptr;
}

tv::Node* WidgetPathFinder::findBelow(tv::Node* root, const std::vector<std::string>& path) {
    if (!root || path.empty()) return nullptr;
    if (root->name() == path.front()) {
        if (tv::Node* found = resolveRest(root, path)) return found;
    }
    for (tv::Node* child : root->children()) {
        if (tv::Node* found = findBelow(child, path)) return found;
    }
    return nullptr;
}

tv::Node* WidgetPathFinder::resolveRest(tv::Node* first, const std::vector<std::string>& path) {
    tv::Node* node = first;
    for (size_t i = 1; i < path.size() && node; ++i) node = node->getChildByName(path[i]);
    return node;
}

std::string WidgetPathFinder::join(const std::vector<std::string>& path) {
    std::string text;
    for (const std::string& name : path) text += (text.empty() ? "" : "/") + name;
    return text;
}
