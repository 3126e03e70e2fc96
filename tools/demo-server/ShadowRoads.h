#pragma once

#include "tools/demo-server/Answer.h"
#include "tools/demo-server/RoadCall.h"

namespace tv::demo {

// The shadows of a city and the paid-photo orders booked with them (ShadowBook).
class ShadowRoads {
public:
    static constexpr int kMaxPageSize = 100;
    static constexpr int kMaxPhotos = 999999;
    static constexpr int kMaxWeixinChars = 30;
    static constexpr int kPaidPhotoOrder = 8;

    // 903: the city's shadows from "startNum" (a row, not a page), "num" of them.
    static Answer cityShadows(const RoadCall& call);
    // 906: books a shadow for a number of photos; the new order is unpaid and goes to the
    // payment ledger, where the account payment or the payment page pays it. With an "orderId"
    // and no shadow, the command cancels that booking instead.
    static Answer bookShadow(const RoadCall& call);
    // 149 for a paid-photo order; any other order gets the answer file of the command.
    static Answer orderDetail(const RoadCall& call);
    // 147 for a paid-photo order: type 1 cancels an unpaid order, type 2 deletes one; any other
    // order gets the answer file.
    static Answer changeOrder(const RoadCall& call);

private:
    static Answer cancelBooking(const RoadCall& call);
};

}  // namespace tv::demo
