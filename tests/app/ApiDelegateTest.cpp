/*
 * Tests ApiDelegate, the bridge between the game code and its host, in both directions. Outgoing
 * calls end in a RecordingHost, which keeps the operation and its arguments as strings; answers
 * enter through the tv::native functions and run callbacks the delegate has stored. The slots
 * differ in how long they last: the picture callback stays after use, the update and map callbacks
 * are spent by one answer, and a pay result is delivered a second late. The last tests tie
 * callbacks to an owner, so that a screen can withdraw its own when it leaves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppTestViews.h"
#include "BridgeFixture.h"
#include "app/ApiDelegate.h"
#include "app/DataCenter.h"
#include "app/EventCenter.h"
#include "app/StoreKeys.h"
#include "app/ViewManger.h"
#include "platform/engine/KeyValueStore.h"
#include "platform/host/HostReceiver.h"
#include "platform/host/NativeEntry.h"
#include "protocol/Cmd.h"
#include "protocol/LoginHandler.h"
#include "protocol/ResponseResult.h"
#include "support/LogCapture.h"

namespace {

using bridgetest::BridgeFixture;

class ApiDelegateTest : public BridgeFixture {
protected:
    // The bridge exists from launch on, before any host answer.
    void SetUp() override {
        BridgeFixture::SetUp();
        // Creates the bridge; an answer that finds none is dropped, as a later test shows.
        ApiDelegate::getInstance();
    }
    ApiDelegate* api() { return ApiDelegate::getInstance(); }
};

// --- calls into the host

struct HostCallRow {
    // One row of the call table. The call is a plain function pointer, so its lambda can capture
    // nothing and gets the delegate as an argument. Arguments are expected as text:
    // setIMEInputType(1) is recorded as "1".
    const char* what;
    void (*call)(ApiDelegate*);
    tv::RecordingHost::Call expected;
    const char* logLine;
};

TEST_F(ApiDelegateTest, EveryRequestReachesItsHostMethodAndWritesItsLine) {
    // Callbacks are not part of what the host receives: CheckUpdate takes three of them, yet just
    // the version and the address are expected.
    const std::vector<HostCallRow> rows = {
        {"doLogin",
         [](ApiDelegate* a) { a->doLogin(); },
         {"doLogin", {}},
         "JNI::java_doLogin============="},
        {"shadow",
         [](ApiDelegate* a) { a->doShadowInstance(); },
         {"doShadowInstance", {}},
         "JNI::java_doShadowInstance============="},
        {"xuancaiquan",
         [](ApiDelegate* a) { a->doXuanCaiQuan(); },
         {"doXuanCaiQuan", {}},
         "JNI::java_doXuanCaiQuan============="},
        {"pay password",
         [](ApiDelegate* a) { a->doSetPayPwdInstance(); },
         {"doSetPayPwdInstance", {}},
         "JNI::java_doSetPayPwdInstance============="},
        {"login password",
         [](ApiDelegate* a) { a->doModifyLoginPwd(); },
         {"doModifyLoginPwd", {}},
         "JNI::java_doModifyLoginPwd============="},
        {"logout",
         [](ApiDelegate* a) { a->doLogout(); },
         {"doLogout", {}},
         "JNI::java_doLogout============="},
        {"head",
         [](ApiDelegate* a) { a->doUpdateHead("/w/head.png"); },
         {"doUpdateHead", {"/w/head.png"}},
         "JNI::java_doUpdateHead============="},
        {"ime",
         [](ApiDelegate* a) { a->setIMEInputType(1); },
         {"setIMEInputType", {"1"}},
         "JNI::setIMEInputType============="},
        {"album",
         [](ApiDelegate* a) { a->liuCarema([](const std::string&) {}); },
         {"liuCarema", {}},
         "JNI::java_liuCarema============="},
        {"camera",
         [](ApiDelegate* a) { a->paiZhao([](const std::string&) {}); },
         {"paiZhao", {}},
         "JNI::java_paiZhao============="},
        {"update",
         [](ApiDelegate* a) { a->CheckUpdate("3", "http://u/app", {}, {}, {}); },
         {"CheckUpdate", {"3", "http://u/app"}},
         "JNI::java_CheckUpdate============="},
        {"map",
         [](ApiDelegate* a) { a->getMapXY([](float, float) {}); },
         {"getMapXY", {}},
         "JNI::java_getMapXY============="},
        {"pay page",
         [](ApiDelegate* a) { a->payUrl("http://pay/?orderId=7"); },
         {"pay", {"http://pay/?orderId=7"}},
         "JNI::java_payUrl============="},
        {"open",
         [](ApiDelegate* a) { a->openUrl("http://x/"); },
         {"openUrl", {"http://x/"}},
         "JNI::java_openUrl============="},
    };
    for (const HostCallRow& row : rows) {
        // Host and log are emptied for each row, so the counts of 1 below mean this call alone.
        host().clear();
        tvtest::LogCapture::instance().clear();
        row.call(api());
        ASSERT_EQ(host().calls().size(), 1u) << row.what;
        EXPECT_EQ(host().calls()[0], row.expected) << row.what;
        EXPECT_EQ(tvtest::LogCapture::instance().count(row.logLine), 1) << row.what;
    }
}

TEST_F(ApiDelegateTest, ChatWritesNoLineAndThePayFlagComesFromTheHost) {
    api()->JumpToChat();
    EXPECT_EQ(host().count("JumpToChat"), 1);
    EXPECT_FALSE(tvtest::logContains("JumpToChat"));

    host().setPayPwdFlag(1);
    EXPECT_EQ(api()->getPayPwdFlag(), 1);
    // With no current host activity there is nobody to ask, and the answer is 0 although the
    // recording host still holds 1.
    tv::HostActivity::setCurrent(nullptr);
    EXPECT_EQ(api()->getPayPwdFlag(), 0);
}

TEST_F(ApiDelegateTest, PayOpensThePaymentPageOfTheOrder) {
    // Ends in the same "pay" operation as payUrl, but the address is built from the order id. Just
    // the orderId part is checked, and a mismatch prints the whole address.
    api()->pay(1, "ORD42");
    const tv::RecordingHost::Call* call = host().lastCall();
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->operation, "pay");
    ASSERT_EQ(call->arguments.size(), 1u);
    EXPECT_NE(call->arguments[0].find("orderId=ORD42"), std::string::npos) << call->arguments[0];
}

// --- answers of the host

TEST_F(ApiDelegateTest, EveryPictureReachesThePictureCallback) {
    std::vector<std::string> paths;
    // The callback survives its first answer, so both pictures arrive.
    api()->paiZhao([&](const std::string& path) { paths.push_back(path); });
    tv::native::onSelectImgComplete("/w/a.jpg");
    tv::native::onSelectImgComplete("/w/b.jpg");
    EXPECT_EQ(paths, (std::vector<std::string>{"/w/a.jpg", "/w/b.jpg"}));

    // Album and camera share one slot. Asking with an empty callback replaces the earlier one, so
    // the third picture reaches nobody and the count stays at 2.
    api()->liuCarema({});
    tv::native::onSelectImgComplete("/w/c.jpg");
    EXPECT_EQ(paths.size(), 2u);
}

TEST_F(ApiDelegateTest, EachUpdateAnswerRunsItsCallbackOnce) {
    std::vector<std::string> answers;
    auto record = [&](const char* name) {
        // The name is captured by value because the returned callback outlives this call. With an
        // empty text the entry is just the name, such as "click".
        return [&answers, name](const std::string& text) { answers.push_back(name + text); };
    };
    api()->CheckUpdate("3", "http://u/app", record("click"), record("cancel"), record("none"));
    tv::native::nativeClickUpdate();
    tv::native::nativeClickUpdate();
    EXPECT_EQ(answers, (std::vector<std::string>{"click"}));
    EXPECT_EQ(tvtest::LogCapture::instance().count("=============nativeClickUpdate============"),
              1);
    // The shorter text is the beginning of the longer one, so these 3 matches include the line
    // counted above.
    EXPECT_EQ(tvtest::LogCapture::instance().count("=============nativeClickUpdate"), 3);

    // A click spends the click callback alone; the one for "no update" is still stored and runs
    // now.
    tv::native::NativeNoUpdate();
    EXPECT_EQ(answers, (std::vector<std::string>{"click", "none"}));
}

TEST_F(ApiDelegateTest, AnUpdateCallbackMayAskAgain) {
    int clicks = 0;
    // The callback asks again while it is running. Its slot must be emptied before the call,
    // because emptying it afterwards would wipe the new request. Of three clicks the first runs
    // and renews, the second runs, and the third finds nothing, giving 2.
    std::function<void(const std::string&)> onClick = [&](const std::string&) {
        ++clicks;
        if (clicks == 1) api()->CheckUpdate("4", "http://u/app", onClick, {}, {});
    };
    api()->CheckUpdate("3", "http://u/app", onClick, {}, {});
    tv::native::nativeClickUpdate();
    tv::native::nativeClickUpdate();
    tv::native::nativeClickUpdate();
    EXPECT_EQ(clicks, 2);
}

TEST_F(ApiDelegateTest, TheMapAnswerIsDeliveredOnce) {
    std::vector<float> points;
    // Each answer adds two numbers, so a second delivery would show as four entries.
    api()->getMapXY([&](float x, float y) { points.insert(points.end(), {x, y}); });
    tv::native::onGetMapComplete(1.5f, -2.0f);
    tv::native::onGetMapComplete(3.0f, 4.0f);
    EXPECT_EQ(points, (std::vector<float>{1.5f, -2.0f}));
}

TEST_F(ApiDelegateTest, PayResultArrivesOneSecondLaterOnce) {
    std::vector<int> codes;
    api()->setPayBack([&](int code) { codes.push_back(code); });
    tv::native::payResult(0);
    EXPECT_TRUE(tvtest::logContains("ApiDelegate::payResult====================0"));
    // The steps bracket the delay: nothing at 0.9 s, delivered by 0.9 + 0.2 = 1.1 s. The further
    // two seconds show that it does not repeat.
    stepFor(0.9f);
    EXPECT_TRUE(codes.empty());
    stepFor(0.2f);
    EXPECT_EQ(codes, (std::vector<int>{0}));
    stepFor(2.0f);
    EXPECT_EQ(codes, (std::vector<int>{0}));
    EXPECT_EQ(api()->payCode(), 0);
}

TEST_F(ApiDelegateTest, PayResultWithoutCallbackOrAfterClearingReachesNobody) {
    tv::native::payResult(1);
    stepFor(1.1f);

    int calls = 0;
    // The callback is present when the result arrives and gone before the second is over. Zero
    // calls prove that the slot is looked up at delivery, not at arrival.
    api()->setPayBack([&](int) { ++calls; });
    tv::native::payResult(1);
    api()->setPayBack({});
    stepFor(1.1f);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(api()->hasPayCallback());
}

// All the slots are filled first, so an empty one afterwards is the work of clear. A payment
// result may therefore still be delivered after a clear.
TEST_F(ApiDelegateTest, ClearKeepsOnlyThePaySlot) {
    api()->paiZhao([](const std::string&) {});
    api()->CheckUpdate(
        "1", "u", [](const std::string&) {}, [](const std::string&) {}, [](const std::string&) {});
    api()->getMapXY([](float, float) {});
    api()->setPayBack([](int) {});
    api()->clear();
    EXPECT_FALSE(api()->hasImageCallback());
    EXPECT_FALSE(api()->hasUpdateCallbacks());
    EXPECT_FALSE(api()->hasMapCallback());
    EXPECT_TRUE(api()->hasPayCallback());
}

TEST_F(ApiDelegateTest, HostLoginStoresTheUserAndAnnouncesIt) {
    std::vector<int> codes;
    EventCenter::getInstance()->listen(
        LoginHandler::kLoginResult,
        [&](const ResponseResult& result) { codes.push_back(result.code); });
    // One login answer has to show up in four places: the user in DataCenter, the stored id, the
    // login event with code 1, and a profile request to the server.
    tv::native::onLoginOk(57, 1, "Mia", "2", "", "", "13800000000", "", "", "12.5", "", "",
                          "Mia L");

    DataCenter* user = DataCenter::getInstance();
    EXPECT_EQ(user->m_userId, 57);
    EXPECT_TRUE(user->m_isLogin);
    EXPECT_EQ(user->m_isSelf, 1);
    EXPECT_EQ(user->m_payPwdFlag, 1);
    EXPECT_EQ(tv::KeyValueStore::getInstance()->getInteger(StoreKeys::kUserId), 57);
    EXPECT_EQ(codes, (std::vector<int>{1}));
    EXPECT_TRUE(tvtest::logContains("m_nickName:Mia"));

    const std::string body = sent().firstBodyOf(Cmd::kSaveLoginProfile);
    // The quotes are part of the searched text: uId goes out as a number, Birthday as a string.
    EXPECT_NE(body.find("\"uId\":57"), std::string::npos) << body;
    EXPECT_NE(body.find("\"Birthday\":\"0\""), std::string::npos) << body;
}

TEST_F(ApiDelegateTest, AnswersWithoutTheBridgeAreDropped) {
    ApiDelegate::release();
    EXPECT_EQ(tv::HostReceiver::current(), nullptr);
    tvtest::expectLog("payResult dropped");
    tv::native::payResult(3);
    // Waits past the delivery delay, so a late delivery that brought the bridge back would be
    // noticed too.
    stepFor(1.1f);
    EXPECT_FALSE(ApiDelegate::hasInstance());
}

// --- callbacks of screens that leave

// Sets the picture and pay callbacks for itself while it is shown and takes them back when it
// leaves, as every screen that asks the host for something does.
class HostUserView : public apptest::ProbeView {
public:
    explicit HostUserView(int viewId) : ProbeView(viewId) {}

    void onEnter() override {
        ProbeView::onEnter();
        ApiDelegate* api = ApiDelegate::getInstance();
        // Both callbacks capture this and must not outlive the screen. The second argument names
        // the owner, by which clearCallbacksOf finds them again in onExit.
        api->paiZhao(
            [this](const std::string& path) {
                apptest::journal().push_back(path + " on " + std::to_string(viewId()));
            },
            this);
        api->setPayBack(
            [this](int code) {
                apptest::journal().push_back("pay " + std::to_string(code) + " on " +
                                             std::to_string(viewId()));
            },
            this);
    }
    void onExit() override {
        // Withdraws the callbacks first, while the screen is still whole, and then lets the base
        // class leave.
        ApiDelegate::clearCallbacksOf(this);
        ProbeView::onExit();
    }
};

class LeavingScreenTest : public ApiDelegateTest {
protected:
    void SetUp() override {
        ApiDelegateTest::SetUp();
        // The journal is shared by the probe screens and must start empty, since the tests compare
        // its whole content.
        apptest::journal().clear();
        // This screen is number 23 in the tests below; number 3 is a probe screen without host
        // callbacks.
        ViewManger::getInstance()->registerStandIn<HostUserView>(ViewId::MyInfoEditView);
        apptest::registerViews({3});
    }
};

TEST_F(LeavingScreenTest, ACallbackOfAScreenThatLeftReceivesNothing) {
    ViewBase* screen = ViewManger::getInstance()->showView(23);
    watch(screen);
    // The result is under way when the screen leaves at 0.5 s, and falls due during the following
    // second. The picture then arrives after the screen has been destroyed. From there on the
    // pointer serves just for isAlive and is not followed.
    tv::native::payResult(5);
    stepFor(0.5f);
    ViewManger::getInstance()->showView(3);
    stepFor(1.0f);
    EXPECT_FALSE(isAlive(screen));
    tv::native::onSelectImgComplete("/w/late.jpg");
    stepFor(1.1f);
    // The message is evaluated only if the check fails, and then the journal has a first entry to
    // show.
    EXPECT_TRUE(apptest::journal().empty()) << apptest::journal().front();
    EXPECT_FALSE(api()->hasImageCallback());
    EXPECT_FALSE(api()->hasPayCallback());
}

TEST_F(LeavingScreenTest, ALeavingScreenTakesBackOnlyItsOwnCallbacks) {
    ViewManger::getInstance()->showView(23);
    int otherPays = 0;
    int owner = 0;
    // Someone else replaced the pay callback while the screen was shown.
    api()->setPayBack([&](int) { ++otherPays; }, &owner);
    ViewManger::getInstance()->showView(3);
    EXPECT_FALSE(api()->hasImageCallback());
    tv::native::payResult(2);
    stepFor(1.1f);
    EXPECT_EQ(otherPays, 1);

    // Going back to screen 23 runs its onEnter again, which sets its callbacks anew, so the
    // picture is journaled as "/w/p.jpg on 23".
    ViewManger::getInstance()->popCurrView();
    tv::native::onSelectImgComplete("/w/p.jpg");
    EXPECT_EQ(apptest::journal(), (std::vector<std::string>{"/w/p.jpg on 23"}));
}

}  // namespace
