#pragma once

#include "platform/engine/Node.h"

namespace tv {

// Root of a node tree the director runs; as large as the visible area.
class Scene : public Node {
public:
    static Scene* create();
    Scene();
};

}  // namespace tv
