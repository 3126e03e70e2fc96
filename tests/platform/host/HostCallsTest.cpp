/*
 * Checks the java_ functions that game code calls to reach the host: each passes its arguments to
 * the current host as one operation and, with one exception, writes one log line. A table lists
 * for each function the call, the operation that a RecordingHost should see, and the line. It is
 * run twice, once with a host and once without, where the log lines must still appear and nothing
 * else. The remaining tests cover the returned flag, a host that is destroyed while current, and
 * the recorder's own counting.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/host/HostCalls.h"
#include "platform/host/RecordingHost.h"
#include "support/LogCapture.h"

namespace {

using Call = tv::RecordingHost::Call;

// One row of the table. The host records arguments as text, so a number such as 3 is expected as
// "3".
struct WrapperCase {
    std::function<void()> call;
    Call expected;
    const char* line;  // the line the wrapper writes, or null for none
};

// The operation name is not always the function name without its prefix: java_payUrl arrives as
// "pay" and java_uploadRenzhen as "uploadRenZhen". The log lines are compared exactly, and the one
// for setIMEInputType lacks the java_ part. A new wrapper needs a row here to be covered by both
// loops.
const WrapperCase kWrappers[] = {
    {[] { tv::java_uploadSign(3); }, {"uploadSign", {"3"}}, "JNI::java_uploadSign============="},
    {[] { tv::java_setIMEInputType(1); },
     {"setIMEInputType", {"1"}},
     "JNI::setIMEInputType============="},
    {[] { tv::java_takePhoto(2); }, {"takePhoto", {"2"}}, "JNI::java_takePhoto============="},
    {[] { tv::java_liuCarema(); }, {"liuCarema", {}}, "JNI::java_liuCarema============="},
    {[] { tv::java_paiZhao(); }, {"paiZhao", {}}, "JNI::java_paiZhao============="},
    {[] { tv::java_doLogin(); }, {"doLogin", {}}, "JNI::java_doLogin============="},
    {[] { tv::java_getPayPwdFlag(); },
     {"getPayPwdFlag", {}},
     "JNI::java_getPayPwdFlag============="},
    {[] { tv::java_doXuanCaiQuan(); },
     {"doXuanCaiQuan", {}},
     "JNI::java_doXuanCaiQuan============="},
    {[] { tv::java_doShadowInstance(); },
     {"doShadowInstance", {}},
     "JNI::java_doShadowInstance============="},
    {[] { tv::java_doSetPayPwdInstance(); },
     {"doSetPayPwdInstance", {}},
     "JNI::java_doSetPayPwdInstance============="},
    {[] { tv::java_doModifyLoginPwd(); },
     {"doModifyLoginPwd", {}},
     "JNI::java_doModifyLoginPwd============="},
    {[] { tv::java_doLogout(); }, {"doLogout", {}}, "JNI::java_doLogout============="},
    {[] { tv::java_doUpdateHead("/w/Headclipphoto.png"); },
     {"doUpdateHead", {"/w/Headclipphoto.png"}},
     "JNI::java_doUpdateHead============="},
    {[] { tv::java_uploadClothes(1, 55, "/w/clipphoto.png"); },
     {"uploadClothes", {"1", "55", "/w/clipphoto.png"}},
     "JNI::java_uploadClothes============="},
    {[] { tv::java_uploadImg(); }, {"uploadImg", {}}, "JNI::java_uploadImg============="},
    {[] { tv::java_uploadRenzhen(4, 9); },
     {"uploadRenZhen", {"4", "9"}},
     "JNI::java_uploadRenzhen============="},
    {[] { tv::java_uploadRealPhoto(6); },
     {"uploadRealPhoto", {"6"}},
     "JNI::java_uploadRealPhoto============="},
    {[] { tv::java_CheckUpdate("1.2.0", "http://h/app.apk"); },
     {"CheckUpdate", {"1.2.0", "http://h/app.apk"}},
     "JNI::java_CheckUpdate============="},
    {[] { tv::java_getMapXY(); }, {"getMapXY", {}}, "JNI::java_getMapXY============="},
    {[] { tv::java_JumpToChat(); }, {"JumpToChat", {}}, nullptr},
    {[] { tv::java_openUrl("http://h/page"); },
     {"openUrl", {"http://h/page"}},
     "JNI::java_openUrl============="},
    {[] { tv::java_payUrl("http://pay/?orderId=5"); },
     {"pay", {"http://pay/?orderId=5"}},
     "JNI::java_payUrl============="},
};

class HostCallsTest : public testing::Test {
protected:
    // The hosts are locals of the tests, so the next test must start with none set.
    void TearDown() override { tv::HostActivity::setCurrent(nullptr); }
};

}  // namespace

TEST_F(HostCallsTest, EveryWrapperWritesItsLineAndReachesTheHostWithItsArguments) {
    tv::RecordingHost host;
    tv::HostActivity::setCurrent(&host);
    for (const WrapperCase& wrapper : kWrappers) {
        // Both records are emptied before each row, so that the counts of 1 below belong to this
        // wrapper alone.
        tvtest::LogCapture::instance().clear();
        host.clear();
        wrapper.call();
        // Stops the test if nothing was recorded, since the next line dereferences the last call.
        ASSERT_EQ(host.calls().size(), 1u) << wrapper.expected.operation;
        EXPECT_EQ(*host.lastCall(), wrapper.expected);
        const auto& lines = tvtest::LogCapture::instance().lines();
        if (!wrapper.line) {
            // Without an expected line the log must stay empty, so a line added to such a wrapper
            // fails here.
            EXPECT_TRUE(lines.empty()) << wrapper.expected.operation;
            continue;
        }
        ASSERT_EQ(lines.size(), 1u) << wrapper.expected.operation;
        EXPECT_EQ(lines[0].text, wrapper.line);
    }
}

TEST_F(HostCallsTest, PayPasswordFlagComesFromTheHostAndIsZeroWithoutOne) {
    tv::RecordingHost host;
    host.setPayPwdFlag(1);
    tv::HostActivity::setCurrent(&host);
    EXPECT_EQ(tv::java_getPayPwdFlag(), 1);

    // The flag was 1 a moment ago; 0 now shows that the last host's answer is not remembered.
    tv::HostActivity::setCurrent(nullptr);
    EXPECT_EQ(tv::java_getPayPwdFlag(), 0);
}

TEST_F(HostCallsTest, WithoutHostEveryCallWritesOnlyItsOwnLine) {
    for (const WrapperCase& wrapper : kWrappers) {
        tvtest::LogCapture::instance().clear();
        wrapper.call();
        const auto& lines = tvtest::LogCapture::instance().lines();
        // The exact count also catches an extra line, for example a complaint about the absent
        // host. It has to hold before lines[0] is read.
        ASSERT_EQ(lines.size(), wrapper.line ? 1u : 0u) << wrapper.expected.operation;
        if (wrapper.line) {
            EXPECT_EQ(lines[0].text, wrapper.line);
        }
    }
}

TEST_F(HostCallsTest, DestroyedHostIsNoLongerCurrent) {
    // Held by a pointer so that the test can destroy the host while it is still the current one.
    auto host = std::make_unique<tv::RecordingHost>();
    tv::HostActivity::setCurrent(host.get());
    host.reset();
    EXPECT_EQ(tv::HostActivity::current(), nullptr);
    // Has no expectation of its own: it must simply return, which a call through a stale pointer
    // might not do.
    tv::java_doLogin();
}

TEST_F(HostCallsTest, RecordingHostCountsCallsByOperation) {
    tv::RecordingHost host;
    tv::HostActivity::setCurrent(&host);
    tv::java_paiZhao();
    tv::java_liuCarema();
    tv::java_paiZhao();
    // Counts go by operation name, whatever was called in between, and an operation that was not
    // called counts as 0.
    EXPECT_EQ(host.count("paiZhao"), 2);
    EXPECT_EQ(host.count("liuCarema"), 1);
    EXPECT_EQ(host.count("doLogin"), 0);
}
