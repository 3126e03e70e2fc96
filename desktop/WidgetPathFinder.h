#pragma once

#include <string>
#include <vector>

namespace tv {
class Node;
}  // namespace tv

// Finds a node by a path of names: the first name anywhere below a root (depth first, in draw
// order), each further name among the direct children of the one before. Where the first name
// occurs more than once, the first occurrence whose rest of the path resolves wins. Roots are
// searched in the order given.
class WidgetPathFinder {
public:
    static tv::Node* find(const std::vector<tv::Node*>& roots,
                          const std::vector<std::string>& path);
    static tv::Node* findBelow(tv::Node* root, const std::vector<std::string>& path);
    static std::string join(const std::vector<std::string>& path);

private:
    static tv::Node* resolveRest(tv::Node* first, const std::vector<std::string>& path);
};
