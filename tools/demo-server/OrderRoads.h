#pragma once

#include "tools/demo-server/Answer.h"
#include "tools/demo-server/RoadCall.h"

namespace tv::demo {

// Order answers that are not plain answer files.
class OrderRoads {
public:
    // 1610: the new wardrobe order's id as the whole body, plain text, as the platform sends it;
    // the id is the answer file's "orderId".
    static Answer wardrobeOrderId(const RoadCall& call);
};

}  // namespace tv::demo
