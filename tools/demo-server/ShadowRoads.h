#pragma once

#include <string>
#include <vector>

#include "tools/demo-server/Answer.h"
#include "tools/demo-server/OrderBook.h"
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
    // The user's bookings as the service orders of the my-orders list (order type 8).
    static std::vector<OrderBook::ServiceOrder> serviceOrders(const RoadCall& call, int userId);
    // Whether the order is a paid-photo booking of the shadow book (149 and 147 come here then).
    static bool isShadowOrder(const RoadCall& call, const std::string& orderId);
    // 149 for a paid-photo order.
    static Answer orderDetail(const RoadCall& call);
    // 147 for a paid-photo order: type 1 cancels an unpaid order, type 2 deletes one.
    static Answer changeOrder(const RoadCall& call);

private:
    static Answer cancelBooking(const RoadCall& call);
};

}  // namespace tv::demo
