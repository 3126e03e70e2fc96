#pragma once

#include "tools/demo-server/Answer.h"
#include "tools/demo-server/RoadCall.h"

namespace tv::demo {

// The batch cut-out orders: made from garments of the user's wardrobe at a unit price each,
// unpaid until the account payment records them, cancelled or deleted by the user. The order
// detail, order change and payment commands are shared with other kinds of order: for an order
// that is not a batch cut-out they answer the command's own answer file.
class BatchOrderRoads {
public:
    // The answer file with the unit price ("unitprice" of its order detail).
    static constexpr const char* kDetailFixture = "149-order-detail";
    static constexpr int kBatchOrderType = 7;

    // 157: a new unpaid order for the garments of "apparelId".
    static Answer create(const RoadCall& call);
    // 149: the order's detail, its state included.
    static Answer detail(const RoadCall& call);
    // 147: type 1 cancels an unpaid order, type 2 deletes one.
    static Answer change(const RoadCall& call);
    // 308: what the order costs.
    static Answer payInfo(const RoadCall& call);
    // 309: the account payment of the order is recorded, so it is paid.
    static Answer paymentRecorded(const RoadCall& call);
};

}  // namespace tv::demo
