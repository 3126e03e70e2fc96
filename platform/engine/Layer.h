#pragma once

#include "platform/engine/Node.h"

namespace tv {

// A plain full-window node to stack content on; as large as the visible area.
class Layer : public Node {
public:
    static Layer* create();
    Layer();
};

}  // namespace tv
