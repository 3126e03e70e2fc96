#include <gtest/gtest.h>

#include "OrderDemoServerFixture.h"
#include "protocol/Cmd.h"
#include "protocol/NetHttp.h"

namespace tvtest::orderparsers {
namespace {

// The chains of the user-data answers, over loopback: each answer of the demo server makes its
// parser send the follow-up request, which the server receives next.
TEST_F(OrderDemoServerFixture, UserDataAnswersSendTheirFollowUpRequests) {
    const std::vector<Road> roads = {
        {"my page state",
         [](NetHttp& net) { net.queryMyZvInfo(57); },
         {Cmd::kMyPageState, Cmd::kPlatformProfile},
         "",
         {}},
        {"public user info",
         [](NetHttp& net) { net.queryPublicUserInfo(57); },
         {Cmd::kPublicProfile, Cmd::kAccount},
         "",
         {}},
        // Nothing in the client sends 1061; the transport sends it as the host would.
        {"registration code check",
         [](NetHttp& net) { net.send("mobile=13800000000&code=1234", Cmd::kCheckCode, ""); },
         {Cmd::kCheckCode, Cmd::kRegister},
         "",
         {}},
    };
    runRoads(roads);
}

}  // namespace
}  // namespace tvtest::orderparsers
