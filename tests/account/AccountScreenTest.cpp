#include "AccountScreenTest.h"

#include "platform/ui/ImeDispatcher.h"
#include "tools/demo-server/DemoServer.h"

namespace tvtest {

void AccountScreenTest::SetUp() {
    ScreenFixture::SetUp();
    logIn(kUser);
}

void AccountScreenTest::type(const std::string& path, const std::string& text) {
    typeIn(current() ? current()->rootWidget() : nullptr, path, text);
}

void AccountScreenTest::typeIn(tv::Node* from, const std::string& path, const std::string& text) {
    ASSERT_TRUE(tapIn(from, path)) << path;
    ASSERT_TRUE(tv::ImeDispatcher::getInstance()->isKeyboardOpen()) << path;
    tv::ImeDispatcher::getInstance()->insertText(text);
    step();
}

void AccountScreenTest::deleteBackward() {
    tv::ImeDispatcher::getInstance()->deleteBackward();
    step();
}

void AccountScreenTest::useAccountDemoServer() {
    useDemoServer();
    tv::demo::SmsCodes& sms = demoServer().state().account().sms();
    sms.setFixedCode(kSmsCode);
    sms.setOutbox([](const std::string&, const std::string&) {});
}

}  // namespace tvtest
