/*
 * Feeds JSON answers to a LoginHandler through the fixture's offer and checks what comes out: the
 * claim flag, the dispatched event and its payload, the message box and any follow-up command.
 * Login answers are also checked against the DataCenter singleton and the user id kept in
 * KeyValueStore. APP_DEFINE picks the edition, and with it the envelope read for logins and
 * resets: result and message in the user edition, responseCode and responseMsg in the celebrity
 * one. Tests that touch neither rely on the fixture's starting edition, and tests that log in
 * repeatedly release DataCenter so that one login can't vouch for the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ParserFixture.h"
#include "app/AppConfig.h"
#include "app/DataCenter.h"
#include "app/StoreKeys.h"
#include "platform/engine/KeyValueStore.h"
#include "protocol/Cmd.h"
#include "protocol/LoginHandler.h"
#include "protocol/ResponseResult.h"
#include "support/LogCapture.h"

namespace tvtest {
namespace {

using Texts = std::vector<std::string>;

// Used by the bad-body test, so a command newly claimed by the handler gets that coverage only
// once it is listed here.
const int kCommands[] = {
    Cmd::kLogin,     Cmd::kRegisterCode,  Cmd::kRegister, Cmd::kRegisterCodeAgain,
    Cmd::kResetCode, Cmd::kResetPassword, Cmd::kCheckCode};

// One answer and its whole expected effect. Rows without an event leave check empty, because there
// is no payload to look at.
struct Row {
    const char* label;
    int mainCMD;
    const char* body;
    const char* event;  // null when none is dispatched
    DataCheck check;
    std::string message;  // the message box, "" when none
};

class LoginHandlerTest : public ParserFixture {
protected:
    // The four names cover every event these tests expect from the handler.
    void SetUp() override {
        ParserFixture::SetUp();
        listen({LoginHandler::kLoginResult, LoginHandler::kGetYanzhengSucc,
                LoginHandler::kGetYanzhengFail, LoginHandler::kSendYanzheng});
    }

    // Each row must be claimed and must send nothing further. That is why a passed code check has
    // its own test: it sends the registration command and would fail the last expectation here.
    void run(const std::vector<Row>& rows) {
        for (const Row& row : rows) {
            SCOPED_TRACE(row.label);
            EXPECT_EQ(offer(m_handler, row.mainCMD, row.body, row.check), 1);
            // The whole list is compared, so a second event fails the row just as a missing one
            // does, and a null event demands an empty list.
            EXPECT_EQ(events(), row.event ? Texts{row.event} : Texts{});
            EXPECT_EQ(shownMessage(), row.message);
            EXPECT_TRUE(sentCommands().empty());
        }
    }

    // Fetches the instance anew on each call, so tests may call DataCenter::release() and carry
    // on. A reference held across a release would refer to the old instance.
    static DataCenter& user() { return *DataCenter::getInstance(); }
    // The fallback of -1 means nothing was stored, which keeps that case apart from a stored id of
    // 0, as the huge id row below expects.
    static int storedUserId() {
        return tv::KeyValueStore::getInstance()->getInteger(StoreKeys::kUserId, -1);
    }

    LoginHandler m_handler;
};

// The id comes from the nested data.uId and must reach both DataCenter and the persistent store.
// The payload's message is "10", not the body's "ok"; the next test expects the same "10" from
// bodies that have no code member at all.
TEST_F(LoginHandlerTest, AUserEditionLoginTakesThePlatformsId) {
    offer(m_handler, Cmd::kLogin, R"({"result":1,"code":"10","message":"ok","data":{"uId":57}})",
          resultIs(1, "10"));
    EXPECT_EQ(events(), Texts{LoginHandler::kLoginResult});
    EXPECT_EQ(user().m_userId, 57);
    EXPECT_EQ(storedUserId(), 57);
    EXPECT_TRUE(user().m_isLogin);
    EXPECT_EQ(user().m_isSelf, 1);
    EXPECT_EQ(shownMessage(), "");
    // The log line holds the prefix, the command number 101, an arrow and the body exactly as
    // received.
    EXPECT_EQ(logLineStartingWith("cmd_main_login:"),
              R"(cmd_main_login:101->{"result":1,"code":"10","message":"ok","data":{"uId":57}})");
}

// Any non-zero result is reported as code 1, so 3 becomes 1. A string in data becomes the
// payload's message, and the top-level userId is then used. With data present but lacking uId, the
// top-level 60 stands. An id of 1e12 doesn't fit an int and reads as 0, yet the login still
// counts.
TEST_F(LoginHandlerTest, UserEditionLoginAnswers) {
    const struct {
        const char* label;
        const char* body;
        int code;
        std::string message;
        int userId;
    } rows[] = {
        {"any non-zero result", R"({"result":3,"data":{"uId":58}})", 1, "10", 58},
        {"data as text", R"({"result":1,"data":"token","userId":59})", 1, "token", 59},
        {"no platform id keeps the server's", R"({"result":1,"userId":60,"data":{}})", 1, "10", 60},
        {"huge id", R"({"result":1,"data":{"uId":1e12}})", 1, "10", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        // Starts each row logged out; otherwise m_isLogin from the previous row would satisfy the
        // check below. The persistent store isn't reset here, but the expected ids differ from row
        // to row, so a skipped write still shows.
        DataCenter::release();
        offer(m_handler, Cmd::kLogin, row.body, resultIs(row.code, row.message));
        EXPECT_EQ(user().m_userId, row.userId);
        EXPECT_EQ(storedUserId(), row.userId);
        EXPECT_TRUE(user().m_isLogin);
    }
}

TEST_F(LoginHandlerTest, AFailedLoginIsAnnouncedAndChangesNothing) {
    // Sets a known earlier id that the failed login must leave alone. This touches only
    // DataCenter, as the stored id is still expected to be -1 afterwards.
    user().setUserID(12);
    offer(m_handler, Cmd::kLogin, R"({"result":0,"message":"密码错误","data":{"uId":57}})",
          resultIs(0, "密码错误"));
    EXPECT_EQ(events(), Texts{LoginHandler::kLoginResult});
    EXPECT_EQ(shownMessage(), "") << "the listener decides";
    EXPECT_EQ(user().m_userId, 12);
    EXPECT_FALSE(user().m_isLogin);
    EXPECT_EQ(storedUserId(), -1);

    // In the celebrity edition responseCode decides, so the result of 1 in the same body must not
    // log the user in. A code of 2 is a failure here and is passed on as 2, whereas a user edition
    // login turns a result of 3 into success.
    APP_DEFINE = kMingrenAppDef;
    offer(m_handler, Cmd::kLogin, R"({"responseCode":2,"responseMsg":"locked","result":1})",
          resultIs(2, "locked"));
    EXPECT_FALSE(user().m_isLogin);
}

// Only true integers in authority become rights: of 2, 7, "9", 9.5, true and null, just 2 and 7
// are kept. Each login replaces the rights as a whole instead of merging them with the earlier
// ones.
TEST_F(LoginHandlerTest, ACelebrityLoginTakesTheAccountsRights) {
    APP_DEFINE = kMingrenAppDef;
    offer(m_handler, Cmd::kLogin,
          R"({"responseCode":1,"responseMsg":"welcome","userId":88,"isSelf":0,"subId":5,
              "authority":[2,7,"9",9.5,true,null]})",
          resultIs(1, "welcome"));
    EXPECT_EQ(user().m_userId, 88);
    EXPECT_EQ(storedUserId(), 88);
    EXPECT_EQ(user().m_isSelf, 0);
    EXPECT_EQ(user().m_subId, 5);
    EXPECT_EQ(user().m_authority, (std::vector<int>{2, 7}));
    EXPECT_TRUE(user().hasAuthority(7));
    EXPECT_FALSE(user().hasAuthority(9));

    // Leaves out isSelf and subId to show that they fall back to 1 and 0 rather than keeping the 0
    // and 5 of the login before.
    offer(m_handler, Cmd::kLogin, R"({"responseCode":1,"userId":88,"authority":[8]})");
    EXPECT_EQ(user().m_authority, (std::vector<int>{8})) << "nothing of the first list remains";
    EXPECT_EQ(user().m_isSelf, 1);
    EXPECT_EQ(user().m_subId, 0);

    // An object in place of the array yields no rights, and the 8 from the previous login has to
    // go too.
    offer(m_handler, Cmd::kLogin, R"({"responseCode":1,"userId":88,"authority":{"0":2}})");
    EXPECT_TRUE(user().m_authority.empty());
}

// Only a result of 1 is success here; a 2 is a refusal and reaches the listener unchanged. A
// refused registration code is announced by the failure event with no message box, while a refused
// registration, reset or code check shows the box and dispatches nothing. In this edition a reset
// answer holding only responseCode counts as refused, with no text to show.
TEST_F(LoginHandlerTest, CodesAndSubmissions) {
    run({
        {"code sent", Cmd::kRegisterCode, R"({"result":1,"message":"sent"})",
         LoginHandler::kGetYanzhengSucc, resultIs(1, "sent"), ""},
        {"code refused", Cmd::kRegisterCode, R"({"result":0,"message":"too often"})",
         LoginHandler::kGetYanzhengFail, resultIs(0, "too often"), ""},
        {"code again", Cmd::kRegisterCodeAgain, R"({"result":1})", LoginHandler::kGetYanzhengSucc,
         resultIs(1, ""), ""},
        {"code again odd result", Cmd::kRegisterCodeAgain, R"({"result":2,"message":"m"})",
         LoginHandler::kGetYanzhengFail, resultIs(2, "m"), ""},
        {"registered", Cmd::kRegister, R"({"result":1,"message":"ok"})",
         LoginHandler::kSendYanzheng, resultIs(1, "ok"), ""},
        {"not registered",
         Cmd::kRegister,
         R"({"result":0,"message":"taken"})",
         nullptr,
         {},
         "taken"},
        {"reset code", Cmd::kResetCode, R"({"result":1})", LoginHandler::kGetYanzhengSucc,
         resultIs(1, ""), ""},
        {"reset code refused",
         Cmd::kResetCode,
         R"({"result":0,"message":"unknown"})",
         nullptr,
         {},
         "unknown"},
        {"reset code app envelope ignored",
         Cmd::kResetCode,
         R"({"responseCode":1,"responseMsg":"x"})",
         nullptr,
         {},
         ""},
        {"password reset", Cmd::kResetPassword, R"({"result":1,"message":"done"})",
         LoginHandler::kSendYanzheng, resultIs(1, "done"), ""},
        {"password not reset",
         Cmd::kResetPassword,
         R"({"result":-1,"message":"bad code"})",
         nullptr,
         {},
         "bad code"},
        {"code check failed",
         Cmd::kCheckCode,
         R"({"result":0,"message":"wrong code"})",
         nullptr,
         {},
         "wrong code"},
    });
    EXPECT_EQ(logLineStartingWith("cmd_main_zhuce_get_yanzheng:"),
              R"(cmd_main_zhuce_get_yanzheng:105->{"result":1,"message":"sent"})");
    // The resend rows ran above under command 107 and share the events of 105, but they must not
    // write this log line.
    EXPECT_EQ(LogCapture::instance().count("cmd_main_zhuce_get_yanzheng:107"), 0);
}

// The refused row carries a result of 1 beside responseCode 0, so it would pass if the handler
// still looked at result. Registration doesn't follow the edition: its answer is read from result
// in both.
TEST_F(LoginHandlerTest, CelebrityEditionResetsReadTheAppServersEnvelope) {
    APP_DEFINE = kMingrenAppDef;
    run({
        {"reset code", Cmd::kResetCode, R"({"responseCode":1,"responseMsg":"sent"})",
         LoginHandler::kGetYanzhengSucc, resultIs(1, "sent"), ""},
        {"reset code refused",
         Cmd::kResetCode,
         R"({"responseCode":0,"responseMsg":"no","result":1})",
         nullptr,
         {},
         "no"},
        {"password reset", Cmd::kResetPassword, R"({"responseCode":1})",
         LoginHandler::kSendYanzheng, resultIs(1, ""), ""},
        {"registration stays on the platform", Cmd::kRegister, R"({"result":1,"message":"ok"})",
         LoginHandler::kSendYanzheng, resultIs(1, "ok"), ""},
    });
}

// A passed check is silent for the user: no event and no box, just the registration command going
// out with an empty tag and an empty body.
TEST_F(LoginHandlerTest, APassedCodeCheckSubmitsTheRegistration) {
    offer(m_handler, Cmd::kCheckCode, R"({"result":1,"message":"ok"})");
    EXPECT_TRUE(events().empty());
    EXPECT_EQ(shownMessage(), "");
    // Has to stop the test on a mismatch, since the next lines read the last sent request and the
    // first body.
    ASSERT_EQ(sentCommands(), (std::vector<int>{Cmd::kRegister}));
    EXPECT_EQ(sent().last().tag(), "");
    EXPECT_EQ(sent().body(0), "");
}

// The values include close neighbours of claimed commands: 100 lies just below login at 101, and
// 1060 and 1062 surround the code check at 1061. A 0 tells the caller that the handler did not
// take the answer.
TEST_F(LoginHandlerTest, OtherCommandsAreLeftToTheOtherParsers) {
    for (const int mainCMD : {0, 100, Cmd::kPlatformProfile, Cmd::kDiaries, 1060, 1062})
        EXPECT_EQ(offer(m_handler, mainCMD, R"({"result":1})"), 0) << mainCMD;
}

TEST_F(LoginHandlerTest, BadBodiesAreClaimedQuietly) {
    for (const char* edition : {kUserAppDef, kMingrenAppDef}) {
        SCOPED_TRACE(edition);
        APP_DEFINE = edition;
        expectClaimedQuietly(m_handler, kCommands);
    }
    // The bad bodies include ones sent as login answers, and none of them may leave the user
    // logged in.
    EXPECT_FALSE(user().m_isLogin);
}

// The same stored answers are replayed in both editions, so the login and reset answers must
// satisfy either envelope. Changing such an answer for one edition can break the other.
TEST_F(LoginHandlerTest, TheDemoServersAnswersServeBothEditions) {
    for (const char* edition : {kUserAppDef, kMingrenAppDef}) {
        SCOPED_TRACE(edition);
        APP_DEFINE = edition;
        DataCenter::release();
        offer(m_handler, Cmd::kLogin, demoAnswer("101-login"),
              with<ResponseResult>([](const ResponseResult& r) { EXPECT_EQ(r.code, 1); }));
        EXPECT_EQ(user().m_userId, 57);
        EXPECT_TRUE(user().m_isLogin);
        EXPECT_EQ(user().m_authority.size(), 7u);
        // The code check is left out of this table because it dispatches no event; it is checked
        // by the command it sends.
        const struct {
            int mainCMD;
            const char* fixture;
            const char* event;
        } rows[] = {
            {Cmd::kRegisterCode, "105-register-code", LoginHandler::kGetYanzhengSucc},
            {Cmd::kRegisterCodeAgain, "107-register-code-again", LoginHandler::kGetYanzhengSucc},
            {Cmd::kRegister, "106-register", LoginHandler::kSendYanzheng},
            {Cmd::kResetCode, "108-reset-code", LoginHandler::kGetYanzhengSucc},
            {Cmd::kResetPassword, "109-reset-password", LoginHandler::kSendYanzheng},
        };
        for (const auto& row : rows) {
            SCOPED_TRACE(row.fixture);
            offer(m_handler, row.mainCMD, demoAnswer(row.fixture),
                  with<ResponseResult>([](const ResponseResult& r) {
                      EXPECT_EQ(r.code, 1);
                      EXPECT_FALSE(r.message.empty());
                  }));
            EXPECT_EQ(events(), Texts{row.event});
        }
        offer(m_handler, Cmd::kCheckCode, demoAnswer("1061-check-code"));
        EXPECT_EQ(sentCommands(), (std::vector<int>{Cmd::kRegister}));
    }
}

}  // namespace
}  // namespace tvtest
