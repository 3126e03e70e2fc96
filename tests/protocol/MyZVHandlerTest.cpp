/*
 * Tests a MyZVHandler, which serves the my-page header, the profile and its saving, the balance
 * and the head picture. Some answers end in an event with a record, others change the DataCenter,
 * call the head icon callback or send a follow-up request, so the tests watch all of these. The
 * handler also keeps state between answers: the application state is remembered and copied into
 * the next header record, and a profile save is confirmed only after two separate answers. The
 * order of the offers within a test therefore matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ParserFixture.h"
#include "app/DataCenter.h"
#include "protocol/Cmd.h"
#include "protocol/ListData.h"
#include "protocol/MyInfoRes.h"
#include "protocol/MyPageInfo.h"
#include "protocol/MyZVHandler.h"
#include "protocol/MyZvHeadIcon.h"
#include "support/LogCapture.h"

namespace tvtest {
namespace {

using Texts = std::vector<std::string>;

// Leaves out kMyPageState on purpose: even an unreadable answer to that command sends a request,
// so it cannot pass a check for quiet handling.
const int kQuietCommands[] = {Cmd::kPlatformProfile,   Cmd::kMyProfile,     Cmd::kSaveProfile,
                              Cmd::kSavePublicProfile, Cmd::kPublicProfile, Cmd::kHeadPicture};

class MyZVHandlerTest : public ParserFixture {
protected:
    void SetUp() override {
        ParserFixture::SetUp();
        listen({MyZVHandler::kMyZvInfoSuccess, MyZVHandler::kMyInfoSuccess});
        // The callback captures this fixture, so TearDown has to replace it with an empty one
        // before the fixture is destroyed.
        MyZvHeadIcon::install([this](const std::string& url) { m_headIcons.push_back(url); });
        // This id turns up in the requests the handler sends, as the form field id and as userId.
        user().setUserID(57);
    }

    void TearDown() override {
        MyZvHeadIcon::install({});
        ParserFixture::TearDown();
    }

    static DataCenter& user() { return *DataCenter::getInstance(); }

    // Offers a my-page header answer and returns the state its record carried (-1: none).
    int pageState() {
        // No test expects a state of -1, so it reveals a header answer that dispatched nothing.
        int state = -1;
        offer(m_handler, Cmd::kPlatformProfile, R"({"result":1,"data":{}})",
              with<MyPageInfo>([&state](const MyPageInfo& page) { state = page.state; }));
        return state;
    }

    MyZVHandler m_handler;
    // Collects the pictures over the whole test in order of arrival, whereas sentCommands() covers
    // only the latest offer.
    Texts m_headIcons;
};

TEST_F(MyZVHandlerTest, TheMyPageHeader) {
    offer(m_handler, Cmd::kPlatformProfile, R"({"result":1,"code":"10","message":"ok","data":{
            "photo":"http://s.test/me.png","nickName":"小雅","sex":"女","lever":"3","fansNum":12,
            "orderNum":4,"role":2,"msgNum":5,"mobile":"13800000057"}})",
          with<MyPageInfo>([](const MyPageInfo& page) {
              EXPECT_EQ(page.photo, "http://s.test/me.png");
              EXPECT_EQ(page.nickName, "小雅");
              EXPECT_EQ(page.sex, "女");
              EXPECT_EQ(page.lever, "3");
              EXPECT_EQ(page.fansNum, 12);
              EXPECT_EQ(page.orderNum, 4);
              EXPECT_EQ(page.reserved, 0);
              // The state does not come from this answer but from the handler's memory, which
              // starts at 3.
              EXPECT_EQ(page.state, 3) << "no application state has arrived yet";
              EXPECT_EQ(page.role, 2);
              EXPECT_EQ(page.msgNum, 5);
          }));
    EXPECT_EQ(events(), Texts{MyZVHandler::kMyZvInfoSuccess});
    // The mobile is stored in the DataCenter for use outside the header record.
    EXPECT_EQ(user().m_userMobile, "13800000057");
    EXPECT_NE(logLineStartingWith("cmd_main_my_zv:102->{\"result\":1,"), "");

    // A data value that is not an object counts as no page, even with a success code, and shows no
    // message.
    offer(m_handler, Cmd::kPlatformProfile, R"({"result":1,"data":[1]})");
    EXPECT_TRUE(events().empty());
    offer(m_handler, Cmd::kPlatformProfile, R"({"result":2,"message":"no page","data":{}})");
    EXPECT_TRUE(events().empty());
    EXPECT_EQ(shownMessage(), "no page");
}

TEST_F(MyZVHandlerTest, TheApplicationStateIsRememberedAndTheHeaderFollows) {
    // The response code 0 is not treated as a failure here: the state is stored, the picture is
    // passed on and no message appears.
    offer(m_handler, Cmd::kMyPageState,
          R"({"responseCode":0,"userBaseInfo":{"state":1,"photo":"h.png"}})");
    EXPECT_EQ(m_handler.rememberedState(), 1);
    EXPECT_EQ(m_headIcons, Texts{"h.png"});
    // Has to stop the test on a mismatch, because the next line reads the first request's body.
    ASSERT_EQ(sentCommands(), (std::vector<int>{Cmd::kPlatformProfile}));
    EXPECT_EQ(parseForm(sent().body(0)),
              (std::vector<std::pair<std::string, std::string>>{{"id", "57"}}));
    EXPECT_EQ(shownMessage(), "");
    EXPECT_EQ(pageState(), 1);

    // The remembered 1 is not kept; a missing state puts 3 back.
    offer(m_handler, Cmd::kMyPageState, R"({"userBaseInfo":{"photo":"h2.png"}})");
    EXPECT_EQ(m_handler.rememberedState(), 3) << "an answer without a state means none on record";
    // Without an object there is no picture to pass on, so the list stays at two, yet the header
    // request still goes out.
    offer(m_handler, Cmd::kMyPageState, R"({"userBaseInfo":"none"})");
    EXPECT_EQ(m_headIcons, (Texts{"h.png", "h2.png"}));
    EXPECT_EQ(sentCommands(), (std::vector<int>{Cmd::kPlatformProfile}));
}

// The my page depends on the header request, so it must be sent whether or not the state answer
// could be read. Nothing else may happen: no event, message or picture.
TEST_F(MyZVHandlerTest, TheHeaderRequestFollowsEvenAnUnreadableStateAnswer) {
    expectLog("GetParseError");
    for (const std::string& body : unreadableBodies()) {
        // Only the first 40 characters go into the trace, which keeps failure output readable for
        // long bodies; substr accepts shorter ones.
        SCOPED_TRACE(body.substr(0, 40));
        offer(m_handler, Cmd::kMyPageState, body);
        EXPECT_EQ(sentCommands(), (std::vector<int>{Cmd::kPlatformProfile}));
        EXPECT_TRUE(events().empty());
        EXPECT_EQ(shownMessage(), "");
    }
    EXPECT_EQ(m_handler.rememberedState(), 3);
    EXPECT_TRUE(m_headIcons.empty());
}

TEST_F(MyZVHandlerTest, TheProfileWithItsOptionLists) {
    offer(m_handler, Cmd::kMyProfile,
          R"({"responseCode":1,"userDate":{"sex":"女","photo":"p","lever":"2",
            "maxim":"m","age":24,"constellation":"c","marry":"0","likeStyle":"3","consumptionType":"1",
            "niceIndex":"2","qq":"q","mobile":"mo","weixin":"w","sina_weibo":"s","nick_name":"n"},
          "likeStylelist":[{"id":3,"attribute":"休闲"},"x",{"id":4}],
          "niceIndexlist":{"id":1},
          "consumptionTypelist":[{"id":1,"attribute":"中等"}]})",
          with<MyInfoRes>([](const MyInfoRes& info) {
              EXPECT_EQ(info.sex, "女");
              EXPECT_EQ(info.age, 24);
              EXPECT_EQ(info.maxim, "m");
              EXPECT_EQ(info.constellation, "c");
              EXPECT_EQ(info.marry, "0");
              EXPECT_EQ(info.likeStyle, "3");
              EXPECT_EQ(info.consumptionType, "1");
              EXPECT_EQ(info.niceIndex, "2");
              EXPECT_EQ(info.qq, "q");
              EXPECT_EQ(info.mobile, "mo");
              EXPECT_EQ(info.weixin, "w");
              EXPECT_EQ(info.sina_weibo, "s");
              EXPECT_EQ(info.nick_name, "n");
              // The text entry "x" is skipped, so three entries give two options. The one without
              // an attribute stays, with an empty text.
              ASSERT_EQ(info.likeStylelist.size(), 2u);
              EXPECT_EQ(info.likeStylelist[0]->id, 3);
              EXPECT_EQ(info.likeStylelist[0]->attribute, "休闲");
              EXPECT_EQ(info.likeStylelist[1]->attribute, "");
              // The list was sent as an object, which reads as an empty list and does not spoil
              // the rest of the record.
              EXPECT_TRUE(info.niceIndexlist.empty());
              ASSERT_EQ(info.consumptionTypelist.size(), 1u);
          }));
    EXPECT_EQ(events(), Texts{MyZVHandler::kMyInfoSuccess});

    // Without userDate there is no profile, so the option lists alone do not cause an event.
    offer(m_handler, Cmd::kMyProfile, R"({"responseCode":1,"likeStylelist":[{"id":3}]})");
    EXPECT_TRUE(events().empty());
    offer(m_handler, Cmd::kMyProfile,
          R"({"responseCode":0,"responseMsg":"no profile","userDate":{}})");
    EXPECT_EQ(shownMessage(), "no profile");
    EXPECT_TRUE(events().empty());
}

// The handler keeps one flag for each half. A success sets its flag, and once both are set the
// saved text is shown and both are cleared; the order does not matter. A failure clears both
// flags, so the half that had already succeeded must be saved again.
TEST_F(MyZVHandlerTest, AProfileSaveIsConfirmedOnceBothHalvesSucceeded) {
    // The rows run in order on one handler, and each depends on the flags left by those before it.
    // After "profile again" and "public fails", a public success shows nothing, because the
    // failure also dropped the profile half. "still one half" shows that two profile successes do
    // not add up to a pair. Result 7 counts as a success for the public half, while 0 is a
    // failure.
    const struct {
        const char* label;
        int mainCMD;
        const char* body;
        std::string message;
    } steps[] = {
        {"profile half", Cmd::kSaveProfile, R"({"responseCode":1})", ""},
        {"public half", Cmd::kSavePublicProfile, R"({"result":1})", MyZVHandler::kSavedText},
        {"public half first", Cmd::kSavePublicProfile, R"({"result":7})", ""},
        {"then the profile", Cmd::kSaveProfile, R"({"responseCode":1})", MyZVHandler::kSavedText},
        {"profile again", Cmd::kSaveProfile, R"({"responseCode":1})", ""},
        {"public fails", Cmd::kSavePublicProfile, R"({"result":0,"message":"nick name taken"})",
         "nick name taken"},
        {"public after the failure", Cmd::kSavePublicProfile, R"({"result":1})", ""},
        {"profile fails", Cmd::kSaveProfile, R"({"responseCode":0,"responseMsg":"bad age"})",
         "bad age"},
        {"profile twice", Cmd::kSaveProfile, R"({"responseCode":1})", ""},
        {"still one half", Cmd::kSaveProfile, R"({"responseCode":1})", ""},
        {"both", Cmd::kSavePublicProfile, R"({"result":1,"message":"ignored"})",
         MyZVHandler::kSavedText},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.label);
        EXPECT_EQ(offer(m_handler, step.mainCMD, step.body), 1);
        EXPECT_EQ(shownMessage(), step.message);
        EXPECT_TRUE(events().empty());
    }
    // The last row completed a pair, so both flags must be down again for the next save.
    EXPECT_FALSE(m_handler.profileSaved());
    EXPECT_FALSE(m_handler.publicSaved());
}

// The balance is kept as text with six decimals, so 12.5 becomes "12.500000". An amount sent as
// text, one as large as 1e300 or a missing one becomes "0.000000". In each of these cases the
// account request follows and carries the same text.
TEST_F(MyZVHandlerTest, TheBalanceIsStoredAndTheAccountPageFollows) {
    user().setSorttpe(1);
    user().setStart(5);
    user().setNum(10);
    const struct {
        const char* body;
        std::string money;
    } rows[] = {
        {R"({"result":1,"data":{"customerMoney":12.5}})", "12.500000"},
        {R"({"result":1,"data":{"customerMoney":100}})", "100.000000"},
        {R"({"result":1,"data":{"customerMoney":"3"}})", "0.000000"},
        {R"({"result":1,"data":{"customerMoney":1e300}})", "0.000000"},
        {R"({"result":1})", "0.000000"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.body);
        offer(m_handler, Cmd::kPublicProfile, row.body);
        EXPECT_EQ(user().m_customerMoney, row.money);
        ASSERT_EQ(sentCommands(), (std::vector<int>{Cmd::kAccount}));
        const std::string body = sent().body(0);
        // The JSON starts after a prefix of three characters. The start and the count go out as
        // stored, while sortStyle is 2 for the stored sort type 1, and userMoney is sent as a
        // string.
        EXPECT_TRUE(sameJson(body.substr(3),
                             R"({"userId":57,"sortStyle":2,"startNum":5,"num":10,"userMoney":")" +
                                 row.money + R"("})"))
            << body;
    }
    EXPECT_EQ(LogCapture::instance().count("cmd_main_my_zv:1249"), 0) << "the balance logs as 102";

    // A failure must not store the 1 from its body or ask for the account; the stored balance is
    // still that of the last row above.
    offer(m_handler, Cmd::kPublicProfile,
          R"({"result":0,"message":"frozen","data":{"customerMoney":1}})");
    EXPECT_EQ(shownMessage(), "frozen");
    EXPECT_TRUE(sentCommands().empty());
    EXPECT_EQ(user().m_customerMoney, "0.000000");
}

TEST_F(MyZVHandlerTest, TheHeadPictureOfTheDetailAnswer) {
    offer(m_handler, Cmd::kHeadPicture, R"({"responseCode":1,"userInfoMap":{"photo":"d.png"}})");
    offer(m_handler, Cmd::kHeadPicture, R"({"responseCode":1})");
    // A success without userInfoMap still reaches the callback, with an empty address, so the
    // installed function has to cope with one.
    EXPECT_EQ(m_headIcons, (Texts{"d.png", ""}));
    EXPECT_EQ(logLineStartingWith("cmd_main_daren_info:"),
              R"(cmd_main_daren_info:234->{"responseCode":1,"userInfoMap":{"photo":"d.png"}})");

    offer(m_handler, Cmd::kHeadPicture,
          R"({"responseCode":0,"responseMsg":"gone","userInfoMap":{"photo":"x"}})");
    EXPECT_EQ(shownMessage(), "gone");
    // The failed answer names a picture too, but it is not passed on.
    EXPECT_EQ(m_headIcons.size(), 2u);
}

TEST_F(MyZVHandlerTest, OtherCommandsAreLeftToTheOtherParsers) {
    for (const int mainCMD :
         {0, Cmd::kLogin, Cmd::kMessageCounts, Cmd::kProfileDetail, 1021, Cmd::kSaveLoginProfile})
        EXPECT_EQ(offer(m_handler, mainCMD, R"({"result":1})"), 0) << mainCMD;
}

TEST_F(MyZVHandlerTest, BadBodiesAreClaimedQuietly) {
    expectClaimedQuietly(m_handler, kQuietCommands);
    EXPECT_TRUE(m_headIcons.empty());
    // An unreadable balance leaves the stored text empty, unlike a readable answer without an
    // amount, which stores "0.000000".
    EXPECT_EQ(user().m_customerMoney, "");
}

// Walks through the demo answers in the order state, header, profile, saves, balance and picture,
// using a single handler.
TEST_F(MyZVHandlerTest, TheDemoServersMyPageIsComplete) {
    offer(m_handler, Cmd::kMyPageState, demoAnswer("1020-my-page-state"));
    EXPECT_EQ(m_headIcons, Texts{"http://demo.test/images/avatar-1.png"});
    EXPECT_EQ(sentCommands(), (std::vector<int>{Cmd::kPlatformProfile}));
    offer(m_handler, Cmd::kPlatformProfile, demoAnswer("102-my-page"),
          with<MyPageInfo>([](const MyPageInfo& page) {
              for (const std::string& text : {page.photo, page.nickName, page.sex, page.lever})
                  EXPECT_FALSE(text.empty());
              for (const int number : {page.fansNum, page.orderNum, page.role, page.msgNum})
                  EXPECT_NE(number, 0);
          }));
    EXPECT_EQ(user().m_userMobile, "13800000057");
    offer(m_handler, Cmd::kMyProfile, demoAnswer("103-my-profile"),
          with<MyInfoRes>([](const MyInfoRes& info) {
              for (const std::string& text :
                   {info.sex, info.photo, info.lever, info.maxim, info.constellation, info.marry,
                    info.likeStyle, info.consumptionType, info.niceIndex, info.qq, info.mobile,
                    info.weixin, info.sina_weibo, info.nick_name})
                  EXPECT_FALSE(text.empty());
              EXPECT_NE(info.age, 0);
              for (const auto* list :
                   {&info.likeStylelist, &info.niceIndexlist, &info.consumptionTypelist}) {
                  // Inside a lambda a failed ASSERT leaves only the lambda, so the rest of the
                  // test still runs.
                  ASSERT_FALSE(list->empty());
                  for (const auto& option : *list) EXPECT_FALSE(option->attribute.empty());
              }
          }));
    EXPECT_EQ(events(), Texts{MyZVHandler::kMyInfoSuccess});
    offer(m_handler, Cmd::kSaveProfile, demoAnswer("125-save-profile"));
    offer(m_handler, Cmd::kSavePublicProfile, demoAnswer("1250-save-public-profile"));
    // The message comes from the second of the two saves, once both halves have succeeded.
    EXPECT_EQ(shownMessage(), MyZVHandler::kSavedText);
    offer(m_handler, Cmd::kPublicProfile, demoAnswer("1249-balance"));
    EXPECT_EQ(user().m_customerMoney, "268.500000");
    offer(m_handler, Cmd::kHeadPicture, demoAnswer("2341-head-picture"));
    // Looks at the last entry because the state answer at the start already added the same
    // picture.
    EXPECT_EQ(m_headIcons.back(), "http://demo.test/images/avatar-1.png");
}

}  // namespace
}  // namespace tvtest
