/*
 * Drives a CommonHandler through the many small commands it answers and checks three outputs for
 * each: the event dispatched, the data it carries and the text in the message box. Most cases sit
 * in one table of rows that a single loop offers to the handler; commands that change the login
 * state, the follow type or call the host have tests of their own. DataCenter and the key-value
 * store are singletons shared with the handler, so tests set the ids they depend on before the
 * first offer.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ParserFixture.h"
#include "app/AppConfig.h"
#include "app/DataCenter.h"
#include "app/EventCenter.h"
#include "app/StoreKeys.h"
#include "app/TipsManager.h"
#include "platform/engine/EventCustom.h"
#include "platform/engine/KeyValueStore.h"
#include "protocol/Cmd.h"
#include "protocol/CommonHandler.h"
#include "protocol/ResponseResult.h"
#include "protocol/SongHuaRes.h"
#include "protocol/UpdateVersionRes.h"
#include "support/LogCapture.h"

namespace tvtest {
namespace {

// SetUp listens to all of these in every test, so an event that a row does not expect still shows
// up in events() and fails the comparison. A new event of the handler has to be added here to be
// noticed.
const char* const kEvents[] = {
    CommonHandler::kUploadShareImgSuccess, CommonHandler::kSongHuaResult,
    CommonHandler::kAddGuanzuResult,       CommonHandler::kUpdateVersionRes,
    CommonHandler::kStyleListBack,         CommonHandler::kSudokuBack,
    CommonHandler::kPraviceBack,           CommonHandler::kFansManagerPlaceTopBack,
    CommonHandler::kCloseStoreInfoBack,    CommonHandler::kHasSetPayPass,
    CommonHandler::kTixianSuccess,
};

// Commands offered with unreadable bodies in BadBodiesAreClaimedQuietly. kPayPageAddress is left
// out because its body is a plain address and not JSON, so it has its own tests.
const int kCommands[] = {Cmd::kUploadShare,    Cmd::kGiveFlower,    Cmd::kFollow,
                         Cmd::kVersion,        Cmd::kStyles,        Cmd::kOrderPhotosBack,
                         Cmd::kOwnerPrivacy,   Cmd::kPlaceFanOnTop, Cmd::kCloseShop,
                         Cmd::kHasPayPassword, Cmd::kWithdraw,      Cmd::kAccountCheck};

// One answer from the server and everything it should cause. The first five members are the input,
// the last three the expected outcome; an empty check means that the data is not looked at.
struct Row {
    const char* label;
    int mainCMD;
    // Matters for kFollow: 1 selects the follow texts, while the rows with 2 and 0 both get the
    // unfollow texts.
    int subCMD;
    // Context that travels with the request; the flower rows expect it back as the orderId of the
    // SongHuaRes.
    std::string tag;
    std::string body;
    std::string event;    // "" when none is dispatched
    DataCheck check;      // reads the event's data during the dispatch
    std::string message;  // the message box text, "" when none
};

class CommonHandlerTest : public ParserFixture {
protected:
    void SetUp() override {
        ParserFixture::SetUp();
        // The DataCenter outlives a single test, and some tests here set user 57, so each one
        // starts with nobody logged in.
        DataCenter::getInstance()->setUserID(0);
        for (const char* name : kEvents) listen({name});
    }

    CommonHandler m_handler;
};

// Failures differ by command, and the table pins down which way each goes. A refused flower,
// follow or shop closing still dispatches its event, whereas a refused share, version, style list,
// photo list or withdrawal dispatches nothing and shows a text instead.
TEST_F(CommonHandlerTest, AnswersToEventsAndMessages) {
    const std::vector<Row> rows = {
        {"share ok", Cmd::kUploadShare, 0, "",
         R"({"responseCode":1,"ImageUrl":"http://s.test/a.png"})",
         CommonHandler::kUploadShareImgSuccess,
         with<std::string>([](const std::string& url) { EXPECT_EQ(url, "http://s.test/a.png"); }),
         ""},
        {"share failed", Cmd::kUploadShare, 0, "", R"({"responseCode":0})", "", {}, "分享失败"},
        {"flower given", Cmd::kGiveFlower, -1, "O-1",
         R"({"responseCode":1,"responseMsg":"ok","flowersCount":8})", CommonHandler::kSongHuaResult,
         with<SongHuaRes>([](const SongHuaRes& r) {
             EXPECT_EQ(r.code, 1);
             EXPECT_EQ(r.message, "ok");
             EXPECT_EQ(r.orderId, "O-1");
             EXPECT_EQ(r.flowersCount, 8);
         }),
         "送花成功"},
        {"flower refused", Cmd::kGiveFlower, -1, "O-2", R"({"responseCode":3})",
         CommonHandler::kSongHuaResult, with<SongHuaRes>([](const SongHuaRes& r) {
             EXPECT_EQ(r.code, 3);
             EXPECT_EQ(r.orderId, "O-2");
             // The refused answer has no flowersCount, so the count is 0, yet the listener still
             // gets the event with code 3 and the order's id.
             EXPECT_EQ(r.flowersCount, 0);
         }),
         "送花失败"},
        {"follow ok", Cmd::kFollow, 1, "", R"({"responseCode":1,"responseMsg":"m"})",
         CommonHandler::kAddGuanzuResult, resultIs(1, "m"), "关注成功"},
        {"follow failed", Cmd::kFollow, 1, "", R"({"responseCode":0})",
         CommonHandler::kAddGuanzuResult, resultIs(0, ""), "关注失败"},
        {"unfollow ok", Cmd::kFollow, 2, "", R"({"responseCode":1})",
         CommonHandler::kAddGuanzuResult, resultIs(1, ""), "取消关注成功"},
        {"unfollow failed", Cmd::kFollow, 0, "", R"({"responseCode":0})",
         CommonHandler::kAddGuanzuResult, resultIs(0, ""), "取消关注失败"},
        {"version", Cmd::kVersion, -1, "",
         R"({"responseCode":1,"versionMsg":[{"updateUrl":"http://u.test/a.apk","version":"12","isForcedUpdates":"Y"}]})",
         CommonHandler::kUpdateVersionRes, with<UpdateVersionRes>([](const UpdateVersionRes& r) {
             EXPECT_EQ(r.code, 1);
             EXPECT_EQ(r.updateUrl, "http://u.test/a.apk");
             EXPECT_EQ(r.isForcedUpdates, "Y");
             // The server sends the version as text, and "12" arrives as the number 12.
             EXPECT_EQ(r.version, 12);
         }),
         ""},
        {"version not a number", Cmd::kVersion, -1, "",
         R"({"responseCode":1,"versionMsg":[{"version":"1.2"}]})", CommonHandler::kUpdateVersionRes,
         with<UpdateVersionRes>([](const UpdateVersionRes& r) {
             // "1.2" is not a whole number, so the version becomes 0 and not 1; the event is
             // dispatched all the same.
             EXPECT_EQ(r.version, 0);
             EXPECT_EQ(r.isForcedUpdates, "");
         }),
         ""},
        {"version list empty",
         Cmd::kVersion,
         -1,
         "",
         R"({"responseCode":1,"versionMsg":[]})",
         "",
         {},
         ""},
        {"version list of texts",
         Cmd::kVersion,
         -1,
         "",
         R"({"responseCode":1,"versionMsg":["x"]})",
         "",
         {},
         ""},
        {"version failed",
         Cmd::kVersion,
         -1,
         "",
         R"({"responseCode":0,"responseMsg":"no version"})",
         "",
         {},
         "no version"},
        {"styles", Cmd::kStyles, -1, "",
         R"({"responseCode":1,"attributeList":[{"id":3,"attribute":"a"},{"id":1},{"id":3,"attribute":"c"}]})",
         CommonHandler::kStyleListBack,
         with<CommonHandler::StyleMap>([](const CommonHandler::StyleMap& styles) {
             // Id 3 comes twice and the later entry wins, so "a" is replaced by "c". Id 1 has no
             // attribute and gets the placeholder "no data".
             EXPECT_EQ(styles, (CommonHandler::StyleMap{{1, "no data"}, {3, "c"}}));
         }),
         ""},
        {"styles without list", Cmd::kStyles, -1, "", R"({"responseCode":1})",
         CommonHandler::kStyleListBack,
         with<CommonHandler::StyleMap>(
             [](const CommonHandler::StyleMap& styles) { EXPECT_TRUE(styles.empty()); }),
         ""},
        {"styles failed",
         Cmd::kStyles,
         -1,
         "",
         R"({"responseCode":0,"responseMsg":"bad styles"})",
         "",
         {},
         "bad styles"},
        {"sudoku", Cmd::kOrderPhotosBack, -1, "",
         R"({"responseCode":1,"apparelImageUrlList":[{"imageUrl":"u1"},{}]})",
         CommonHandler::kSudokuBack,
         with<std::vector<std::string>>([](const std::vector<std::string>& urls) {
             // An entry without imageUrl keeps its place as an empty text, so positions in the
             // list still match those in the answer.
             EXPECT_EQ(urls, (std::vector<std::string>{"u1", ""}));
         }),
         ""},
        {"sudoku failed",
         Cmd::kOrderPhotosBack,
         -1,
         "",
         R"({"responseCode":2,"responseMsg":"no grid"})",
         "",
         {},
         "no grid"},
        {"privacy", Cmd::kOwnerPrivacy, -1, "", R"({"responseCode":0,"fit":1})",
         CommonHandler::kPraviceBack, intIs(1), ""},
        {"privacy default", Cmd::kOwnerPrivacy, -1, "", "{}", CommonHandler::kPraviceBack, intIs(0),
         ""},
        {"pin", Cmd::kPlaceFanOnTop, -1, "", R"({"res":1})",
         CommonHandler::kFansManagerPlaceTopBack, intIs(1), ""},
        {"close store kept", Cmd::kCloseShop, -1, "", R"({"responseCode":1,"isRevoke":0})",
         CommonHandler::kCloseStoreInfoBack, intIs(0), ""},
        {"close store done", Cmd::kCloseShop, -1, "", R"({"responseCode":1,"isRevoke":1})",
         CommonHandler::kCloseStoreInfoBack, intIs(1), ""},
        {"close store failed", Cmd::kCloseShop, -1, "", R"({"responseCode":0,"isRevoke":1})",
         CommonHandler::kCloseStoreInfoBack, intIs(0), ""},
        {"pay password", Cmd::kHasPayPassword, -1, "", R"({"responseCode":0,"responseMsg":"none"})",
         CommonHandler::kHasSetPayPass, resultIs(0, "none"), ""},
        {"withdrawal", Cmd::kWithdraw, -1, "", R"({"responseCode":1,"responseMsg":"done"})",
         CommonHandler::kTixianSuccess, resultIs(1, "done"), ""},
        {"withdrawal refused",
         Cmd::kWithdraw,
         -1,
         "",
         R"({"responseCode":0,"responseMsg":"余额不足"})",
         "",
         {},
         "余额不足"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        // The handler claims every row, refusals included: 1 says that the command was its own,
        // not that the answer was good.
        EXPECT_EQ(offer(m_handler, row.mainCMD, row.body, row.check, row.subCMD, row.tag), 1);
        // Comparing whole lists also catches a second or a stray event. Rows follow each other
        // without a reset here, so events() and shownMessage() have to speak for the latest offer
        // alone.
        EXPECT_EQ(events(), row.event.empty() ? std::vector<std::string>{}
                                              : std::vector<std::string>{row.event});
        EXPECT_EQ(shownMessage(), row.message);
    }
}

// The sub-command is stored as m_followType whatever the outcome: the second answer is a refusal,
// and the type still moves from 1 to 2.
TEST_F(CommonHandlerTest, FollowingRemembersTheKindOfRequest) {
    offer(m_handler, Cmd::kFollow, R"({"responseCode":1})", {}, 1, "");
    EXPECT_EQ(DataCenter::getInstance()->m_followType, 1);
    offer(m_handler, Cmd::kFollow, R"({"responseCode":0})", {}, 2, "");
    EXPECT_EQ(DataCenter::getInstance()->m_followType, 2);
}

TEST_F(CommonHandlerTest, ServerTextsHideBehindTheNetworkTextOutsideDebug) {
    // With the flag at 0 the user sees a general network text in place of responseMsg. The table
    // above expects "bad styles" for the same command, so its rows depend on the flag being set.
    APP_DEBUG = 0;
    offer(m_handler, Cmd::kStyles, R"({"responseCode":0,"responseMsg":"internal detail"})", {}, -1,
          "");
    EXPECT_EQ(shownMessage(), "网络延时，请检查网络环境");
}

// Plays a confirmed login and then a refused one against the same store, so the order of the two
// offers matters: the second half relies on user 57 being current.
TEST_F(CommonHandlerTest, AccountCheckLogsInOrOut) {
    tv::KeyValueStore* store = tv::KeyValueStore::getInstance();
    DataCenter* user = DataCenter::getInstance();
    // Only the stored id is 57 at this point; the current one is still the 0 from SetUp.
    store->setInteger(StoreKeys::kUserId, 57);

    offer(m_handler, Cmd::kAccountCheck, R"({"responseCode":1})", {}, -1, "");
    EXPECT_TRUE(user->m_isLogin);
    // This call has to come before the next check, since it is what copies the stored id into
    // m_userId.
    EXPECT_TRUE(user->checkLogin());
    EXPECT_EQ(user->m_userId, 57) << "the next login check makes the stored id current";

    offer(m_handler, Cmd::kAccountCheck, R"({"responseCode":0})", {}, -1, "");
    EXPECT_EQ(user->m_userId, 0);
    // The fallback of -1 tells a stored 0 from a key that is absent. Logging out writes 0 over the
    // id and keeps 57 under kOldUserId.
    EXPECT_EQ(store->getInteger(StoreKeys::kUserId, -1), 0);
    EXPECT_EQ(store->getInteger(StoreKeys::kOldUserId, -1), 57);
    EXPECT_EQ(shownMessage(), "");
    EXPECT_TRUE(events().empty());
}

// The body is the bare address and not JSON. The scheme is matched without regard to case, and the
// host receives the text as it came, so "HTTPS" stays in capitals.
TEST_F(CommonHandlerTest, AWebPaymentAddressGoesToTheHostUnchanged) {
    for (const char* address : {"http://pay.test/page?x=1", "HTTPS://pay.test/p"}) {
        SCOPED_TRACE(address);
        // Drops the calls of the previous address, so that the count below belongs to this one.
        host().clear();
        EXPECT_EQ(offer(m_handler, Cmd::kPayPageAddress, address, {}, -1, ""), 1);
        // Stops the test here if no call was made, because the next line reads the last call.
        ASSERT_EQ(host().count("pay"), 1);
        EXPECT_EQ(host().lastCall()->arguments.at(0), address);
    }
}

TEST_F(CommonHandlerTest, AnythingButAWebAddressIsRefused) {
    expectLog("not an http or https address");
    for (const char* text : {"file:///data/data/app/shared_prefs.xml", "javascript:alert(1)",
                             "intent://scan#Intent;end", "pay.test/page", "http:///path", "",
                             "http://pay.test/a b", "ftp://pay.test/"}) {
        SCOPED_TRACE(text);
        host().clear();
        EXPECT_EQ(offer(m_handler, Cmd::kPayPageAddress, text, {}, -1, ""), 1);
        EXPECT_EQ(host().count("pay"), 0);
    }
}

TEST_F(CommonHandlerTest, OtherCommandsAreLeftToTheOtherParsers) {
    for (const int mainCMD : {0, 1, Cmd::kLogin, Cmd::kWardrobe, Cmd::kFanShows, Cmd::kUploadDiary})
        EXPECT_EQ(offer(m_handler, mainCMD, "{}", {}, -1, ""), 0) << mainCMD;
}

TEST_F(CommonHandlerTest, BadBodiesAreClaimedQuietly) {
    // Gives the account check something to lose: if a bad body were taken for a refusal, the id
    // would drop to 0 as it does in AccountCheckLogsInOrOut.
    DataCenter::getInstance()->setUserID(57);
    expectClaimedQuietly(m_handler, kCommands, unreadableBodies(), "", 1, "t");
    EXPECT_EQ(DataCenter::getInstance()->m_userId, 57) << "a bad account answer logs nobody out";
}

TEST_F(CommonHandlerTest, MembersOfTheWrongKindFallBackToDefaults) {
    // Lists come as objects, objects as numbers, and numbers as texts. For these bodies the test
    // asks just that the handler claims them and gets through; the values are looked at in the
    // last offer.
    const std::vector<std::pair<int, std::string>> answers = {
        {Cmd::kVersion, R"({"responseCode":1,"versionMsg":{"version":"3"}})"},
        {Cmd::kVersion, R"({"responseCode":"1","versionMsg":[{"version":3}]})"},
        {Cmd::kStyles,
         R"({"responseCode":1,"attributeList":[1,"x",null,{"id":"7","attribute":5}]})"},
        {Cmd::kOrderPhotosBack, R"({"responseCode":1,"apparelImageUrlList":{"imageUrl":"u"}})"},
        {Cmd::kOrderPhotosBack, R"({"responseCode":1,"apparelImageUrlList":[7,{"imageUrl":9}]})"},
        {Cmd::kGiveFlower, R"({"responseCode":[1],"flowersCount":"8"})"},
        {Cmd::kOwnerPrivacy, R"({"fit":"1"})"},
        {Cmd::kCloseShop, R"({"responseCode":1,"isRevoke":"1"})"},
    };
    for (const auto& [mainCMD, body] : answers) {
        SCOPED_TRACE(body);
        EXPECT_EQ(offer(m_handler, mainCMD, body, {}, 1, ""), 1);
    }
    offer(m_handler, Cmd::kStyles, R"({"responseCode":1,"attributeList":[1,{"attribute":5}]})",
          with<CommonHandler::StyleMap>([](const CommonHandler::StyleMap& styles) {
              // The object has no id and its attribute is a number, so it lands under 0 with "no
              // data". The bare 1 in the list adds no key of its own.
              EXPECT_EQ(styles, (CommonHandler::StyleMap{{0, "no data"}}));
          }),
          -1, "");
}

}  // namespace
}  // namespace tvtest
