#include "OrderScreenTest.h"

#include "platform/host/NativeEntry.h"
#include "platform/ui/ImeDispatcher.h"
#include "tools/demo-server/DemoServer.h"
#include "tools/demo-server/OrderPayments.h"

namespace tvtest {

void OrderScreenTest::type(const std::string& path, const std::string& text) {
    typeIn(current() ? current()->rootWidget() : nullptr, path, text);
}

void OrderScreenTest::typeIn(tv::Node* from, const std::string& path, const std::string& text) {
    ASSERT_TRUE(tapIn(from, path)) << path;
    ASSERT_TRUE(tv::ImeDispatcher::getInstance()->isKeyboardOpen()) << path;
    tv::ImeDispatcher::getInstance()->insertText(text);
    step();
}

std::string OrderScreenTest::pickPhoto(const std::string& frame, const std::string& fileName) {
    const std::string path = writablePath() + fileName;
    EXPECT_TRUE(writePicture(path, 30, 40));
    step();
    EXPECT_TRUE(tap(frame)) << frame;
    EXPECT_TRUE(tap("Panel_main4/Button_xiangce"));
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
