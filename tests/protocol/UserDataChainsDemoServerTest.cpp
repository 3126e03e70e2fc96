#include <gtest/gtest.h>

#include "OrderDemoServerFixture.h"
#include "protocol/NetHttp.h"

namespace tvtest::orderparsers {
namespace {

// The chains of the user-data answers, over loopback: each answer of the demo server makes its
// parser send the follow-up request, which the server receives next.
TEST_F(OrderDemoServerFixture, UserDataAnswersSendTheirFollowUpRequests) {
    const std::vector<Road> roads = {
        {"my page state", [](NetHttp& net) { net.queryMyZvInfo(57); }, {1020, 102}, "", {}},
        {"public user info",
         [](NetHttp& net) { net.queryPublicUserInfo(57); },
         {1249, 319},
         "",
         {}},
        // Nothing in the client sends 1061; the transport sends it as the host would.
        {"registration code check",
         [](NetHttp& net) { net.send("mobile=13800000000&code=1234", 1061, ""); },
         {1061, 106},
         "",
         {}},
    };
    runRoads(roads);
}

}  // namespace
}  // namespace tvtest::orderparsers
