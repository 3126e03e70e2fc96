/*
 * Sends out the bare order id held in the call's JSON fixture.
 */
#include "tools/demo-server/OrderRoads.h"

#include "tools/demo-server/JsonText.h"

namespace tv::demo {

Answer OrderRoads::wardrobeOrderId(const RoadCall& call) {
    rapidjson::Document fixture;
    if (!JsonText::parseObject(call.fixture, fixture)) return call.refuse("no order fixture");
    const std::string orderId = JsonText::stringMember(fixture, "orderId");
    // An empty id is refused, so a successful answer has a non-empty body.
    if (orderId.empty()) return call.refuse("the order fixture holds no \"orderId\"");
    Answer answer;
    answer.contentType = "text/plain;charset=UTF-8";
    answer.body = orderId;
    return answer;
}

}  // namespace tv::demo
