#pragma once

#include <string>

#include "tools/demo-server/Answer.h"
#include "tools/demo-server/RoadCall.h"

namespace tv::demo {

// The batch cut-out orders: made from garments of the user's wardrobe at a unit price each and
// put on the payment ledger, so the account payment or the payment page pays them; an unpaid one
// can be cancelled, any one deleted. The order detail and order change commands serve other
// kinds of order too: their roads hand a batch cut-out order over to these.
class BatchOrderRoads {
public:
    // The answer file with the unit price ("unitprice" of its order detail).
    static constexpr const char* kDetailFixture = "149-order-detail";
    static constexpr int kBatchOrderType = 7;

    // Batch cut-out order ids begin with "PL".
    static bool isBatchOrder(const std::string& orderId) { return orderId.rfind("PL", 0) == 0; }

    // 157: a new unpaid order for the garments of "apparelId".
    static Answer create(const RoadCall& call);
    // 149: the order's detail, its state included.
    static Answer detail(const RoadCall& call);
    // 147: type 1 cancels an unpaid order, type 2 deletes one.
    static Answer change(const RoadCall& call);
    // The trade record's text of a batch cut-out payment.
    static constexpr const char* kTradeText = "批量抠图";
};

}  // namespace tv::demo
