/*
 * Logs the test user in after the base set-up, and gives the demo server the code that tests type.
 * The empty outbox function discards the messages it is handed.
 */
#include "AccountScreenTest.h"

#include "platform/ui/ImeDispatcher.h"
#include "tools/demo-server/DemoServer.h"

namespace tvtest {

void AccountScreenTest::SetUp() {
    ScreenFixture::SetUp();
    logIn(kUser);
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
