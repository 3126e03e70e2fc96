#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tv {
class Node;
}  // namespace tv

// Finds a node by a path of names: the first name anywhere below a root (depth first, in draw
// order), each further name among the direct children of the one before. A further name "[N]"
// picks the N-th child (from 1, in draw order) instead, for children whose names are data. Where
// the first name occurs more than once, the first occurrence whose rest of the path resolves
// wins. Roots are searched in the order given.
class WidgetPathFinder {
public:
    static tv::Node* find(const std::vector<tv::Node*>& roots,
                          const std::vector<std::string>& path);
    static tv::Node* findBelow(tv::Node* root, const std::vector<std::string>& path);
    static std::string join(const std::vector<std::string>& path);
    // The N of "[N]" (from 1); nullopt for any other name.
    static std::optional<size_t> position(const std::string& name);

private:
    static tv::Node* resolveRest(tv::Node* first, const std::vector<std::string>& path);
};
