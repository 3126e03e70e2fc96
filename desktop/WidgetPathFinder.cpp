/*
 * Resolves a path of names to a node by a search that backtracks. find tries the roots in turn,
 * findBelow walks a tree from parent to child looking for the first name, and resolveRest follows
 * the remaining names one level at a time. A dead end comes back as null and the walk goes on, so
 * the result is the first complete match. No state is kept between calls.
 */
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
        // A match whose rest fails does not end the search: the node's own descendants are tried
        // next.
        if (tv::Node* found = resolveRest(root, path)) return found;
    }
    for (tv::Node* child : root->children()) {
        if (tv::Node* found = findBelow(child, path)) return found;
    }
    return nullptr;
}

tv::Node* WidgetPathFinder::resolveRest(tv::Node* first, const std::vector<std::string>& path) {
    tv::Node* node = first;
    // Starts at 1 because path[0] is `first` itself, so a one-name path returns it unchanged.
    for (size_t i = 1; i < path.size() && node; ++i) {
        const std::optional<size_t> index = position(path[i]);
        if (!index) {
            node = node->getChildByName(path[i]);
            continue;
        }
        const std::vector<tv::Node*>& children = node->children();
        // position never yields 0, so the subtraction cannot wrap: "[1]" reads children[0]. A
        // number past the last child gives null, which also ends the loop.
        node = *index <= children.size() ? children[*index - 1] : nullptr;
    }
    return node;
}

std::optional<size_t> WidgetPathFinder::position(const std::string& name) {
    if (name.size() < 3 || name.front() != '[' || name.back() != ']') return std::nullopt;
    size_t index = 0;
    for (size_t i = 1; i + 1 < name.size(); ++i) {
        // The bound is tested before the multiplication, so index stays at or below 1000009 and
        // cannot overflow however many digits follow.
        if (name[i] < '0' || name[i] > '9' || index > 100000) return std::nullopt;
        index = index * 10 + static_cast<size_t>(name[i] - '0');
    }
    if (index == 0) return std::nullopt;
    return index;
}

std::string WidgetPathFinder::join(const std::vector<std::string>& path) {
    std::string text;
    for (const std::string& name : path) text += (text.empty() ? "" : "/") + name;
    return text;
}
