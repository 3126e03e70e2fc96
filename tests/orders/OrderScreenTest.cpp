/*
 * Stands in for the host's album when a screen asks for a photo, and brings payments into the
 * order book before it is read.
 */
#include "OrderScreenTest.h"

#include "platform/host/NativeEntry.h"
#include "tools/demo-server/DemoServer.h"
#include "tools/demo-server/OrderPayments.h"

namespace tvtest {

std::string OrderScreenTest::pickPhoto(const std::string& frame, const std::string& fileName) {
    const std::string path = writablePath() + fileName;
    EXPECT_TRUE(writePicture(path, 30, 40));
    step();
    EXPECT_TRUE(tap(frame)) << frame;
    EXPECT_TRUE(tap("Panel_main4/Button_xiangce"));
    // Sent only after the album button is tapped, as the host answers a request already made.
    tv::native::onSelectImgComplete(path);
    stepFor(1.1f);
    return path;
}

tv::demo::OrderBook& OrderScreenTest::book() {
    tv::demo::DemoState& state = demoServer().state();
    tv::demo::OrderPayments::settle(state.orders(), state.account().ledger());
    return state.orders();
}

}  // namespace tvtest
