/*
 * Follows a profile through the two answers that build it. The kCustomerRecord answer fills the
 * shared DarenInfo and makes the handler send a kProfileDetail request; that second answer
 * overwrites the photo and the likes, dispatches kDarenInfoDetailBack and, for the logged-in user,
 * passes the photo to MyZvHeadIcon. The order matters, since listeners hear of the profile only
 * after the second step. The tag of a request carries the user id the profile belongs to.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ParserFixture.h"
#include "app/DataCenter.h"
#include "protocol/Cmd.h"
#include "protocol/DarenInfo.h"
#include "protocol/DarenInfoDetailHandler.h"
#include "protocol/MyZvHeadIcon.h"

namespace tvtest {
namespace {

// The likes and the photo here differ from those in kDetail, "b0" against "b1" for example, so a
// test can tell which answer wrote a field last.
const char* const kCustomer = R"({"result":1,"code":"1","message":"","data":{
    "birthday":"1990-05-01","photo":"platform.png","like_brand":"b0","like_color":"c0",
    "like_star":"s0","nickName":"小雅","mobile":"13800000057","qq":"10057","industry":"设计",
    "like_style":"y0","sinaWeibo":"weibo57","weixin":"wx57","sex":0}})";

const char* const kDetail = R"({"responseCode":1,"userInfoMap":{"like_brand":"b1",
    "like_color":"c1","like_star":"s1","like_style":"y1","photo":"server.png"}})";

// DarenInfo is a singleton that the handler writes into, so it is reset both before and after each
// test.
class DarenInfoDetailHandlerTest : public ParserFixture {
protected:
    void SetUp() override {
        ParserFixture::SetUp();
        *DarenInfo::getInstance() = DarenInfo();
        listen({DarenInfoDetailHandler::kDarenInfoDetailBack});
        // Records each picture address the handler hands over. The callback captures this fixture,
        // so TearDown has to replace it before the fixture is destroyed.
        MyZvHeadIcon::install([this](const std::string& url) { m_headIcons.push_back(url); });
        // Offers without a tag are taken as being about this user.
        DataCenter::getInstance()->setUserID(57);
    }

    void TearDown() override {
        MyZvHeadIcon::install({});
        *DarenInfo::getInstance() = DarenInfo();
        ParserFixture::TearDown();
    }

    // The shop user id the follow-up request asks for, or -1 when none was sent.
    int followUpUser() {
        // More than one request also gives -1, so a test that expects 57 proves as well that
        // exactly one was sent.
        if (sent().count() != 1) return -1;
        const NetHttpRequest& request = sent().last();
        EXPECT_EQ(request.mainCMD(), Cmd::kProfileDetail);
        rapidjson::Document json;
        const std::string body = sent().body(0);
        // The body has text ahead of the JSON, so parsing starts at the first brace. A body
        // without a brace would make substr throw.
        json.Parse(body.substr(body.find('{')).c_str());
        return json.IsObject() && json.HasMember("shopUserId") ? json["shopUserId"].GetInt() : -1;
    }

    DarenInfoDetailHandler m_handler;
    std::vector<std::string> m_headIcons;
};

TEST_F(DarenInfoDetailHandlerTest, TheCustomerRecordFillsTheProfileAndAsksForTheRest) {
    EXPECT_EQ(offer(m_handler, Cmd::kCustomerRecord, kCustomer), 1);
    const DarenInfo& info = *DarenInfo::getInstance();
    // The age is 2015 less the birth year: 2015 - 1990 = 25. Month and day play no part.
    EXPECT_EQ(info.age, 25);
    EXPECT_EQ(info.photo, "platform.png");
    EXPECT_EQ(info.like_brand, "b0");
    EXPECT_EQ(info.like_color, "c0");
    EXPECT_EQ(info.like_star, "s0");
    EXPECT_EQ(info.nickName, "小雅");
    EXPECT_EQ(info.mobile, "13800000057");
    EXPECT_EQ(info.qq, "10057");
    EXPECT_EQ(info.industry, "设计");
    EXPECT_EQ(info.like_style, "y0");
    EXPECT_EQ(info.sinaWeibo, "weibo57");
    EXPECT_EQ(info.weixin, "wx57");
    // The record's sex is the number 0, which becomes this text; 1 gives the other one.
    EXPECT_EQ(info.sex, "男");
    EXPECT_TRUE(events().empty()) << "the profile is announced once the rest is in";
    EXPECT_EQ(followUpUser(), 57);
}

TEST_F(DarenInfoDetailHandlerTest, TheDetailCompletesTheProfileAndAnnouncesIt) {
    offer(m_handler, Cmd::kCustomerRecord, kCustomer);
    const DarenInfo* announced = nullptr;
    offer(m_handler, Cmd::kProfileDetail, kDetail,
          [&announced](void* data) { announced = static_cast<const DarenInfo*>(data); });
    // The event carries the address of the shared DarenInfo and not a copy, so a listener sees
    // later changes too.
    EXPECT_EQ(announced, DarenInfo::getInstance());
    const DarenInfo& info = *DarenInfo::getInstance();
    EXPECT_EQ(info.like_brand, "b1");
    EXPECT_EQ(info.like_color, "c1");
    EXPECT_EQ(info.like_star, "s1");
    EXPECT_EQ(info.like_style, "y1");
    EXPECT_EQ(info.photo, "server.png");
    EXPECT_EQ(info.nickName, "小雅") << "the platform's fields stay";
    EXPECT_EQ(m_headIcons, std::vector<std::string>{"server.png"});

    // A detail without userInfoMap empties the fields that the detail owns and leaves those of the
    // customer record, such as age and qq, alone.
    offer(m_handler, Cmd::kProfileDetail, R"({"responseCode":1})");
    EXPECT_EQ(info.like_brand, "");
    EXPECT_EQ(info.photo, "");
    EXPECT_EQ(info.age, 25);
    EXPECT_EQ(info.qq, "10057");
}

TEST_F(DarenInfoDetailHandlerTest, AnotherUsersProfileStaysTheirs) {
    // The tag names user 77 while 57 is logged in, so the follow-up has to ask for 77.
    offer(m_handler, Cmd::kCustomerRecord, kCustomer, {}, -1, "77");
    EXPECT_EQ(followUpUser(), 77);
    offer(m_handler, Cmd::kProfileDetail, kDetail, {}, -1, "77");
    EXPECT_EQ(events().size(), 1u);
    EXPECT_TRUE(m_headIcons.empty()) << "the my page keeps the logged-in user's head";
    // The same answer tagged with the logged-in id does reach the head icon, which shows that the
    // tag and not the body decides.
    offer(m_handler, Cmd::kProfileDetail, kDetail, {}, -1, "57");
    EXPECT_EQ(m_headIcons, std::vector<std::string>{"server.png"});
}

TEST_F(DarenInfoDetailHandlerTest, BirthdaysGiveAgesFromTheFixedYear) {
    // The first four characters have to be digits: "2000" gives 15, while "199" and "19a0-01-01"
    // give 0. A year after 2015 gives a negative age, as 2020 does with -5.
    const std::vector<std::pair<std::string, int>> rows = {
        {"1990-05-01", 25}, {"2015", 0},       {"", 0},     {"2000", 15},
        {"199", 0},         {"19a0-01-01", 0}, {"abcd", 0}, {"2020-01-01", -5},
    };
    for (const auto& [birthday, age] : rows) {
        EXPECT_EQ(DarenInfoDetailHandler::ageOf(birthday), age) << birthday;
    }
    offer(m_handler, Cmd::kCustomerRecord, R"({"result":1,"data":{"birthday":""}})");
    EXPECT_EQ(DarenInfo::getInstance()->age, 0);
    EXPECT_EQ(DarenInfo::getInstance()->sex, "女");
}

TEST_F(DarenInfoDetailHandlerTest, FailuresAndOddAnswers) {
    struct Row {
        int mainCMD;
        std::string body;
        std::string message;
        // How many follow-up requests the answer should set off.
        size_t requests;
    };
    // A result of 1 is enough to send the follow-up, even when data is an array or its members are
    // of the wrong kind. A result of 0 or none at all sends nothing and shows nothing, while a
    // refused detail shows the server's text.
    const std::vector<Row> rows = {
        {Cmd::kCustomerRecord, R"({"result":0,"message":"无此用户"})", "", 0},
        {Cmd::kCustomerRecord, R"({"message":"x"})", "", 0},
        {Cmd::kCustomerRecord, R"({"result":1,"data":[1,2]})", "", 1},
        {Cmd::kCustomerRecord, R"({"result":1,"data":{"sex":"0","birthday":1990,"qq":5}})", "", 1},
        {Cmd::kProfileDetail, R"({"responseCode":0,"responseMsg":"查询失败"})", "查询失败", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.body);
        // Without this the requests of earlier rows would add to the count.
        sent().clear();
        EXPECT_EQ(offer(m_handler, row.mainCMD, row.body), 1);
        EXPECT_TRUE(events().empty());
        EXPECT_EQ(shownMessage(), row.message);
        EXPECT_EQ(sent().count(), row.requests);
    }
    EXPECT_EQ(DarenInfo::getInstance()->sex, "女") << "a sex that is no number reads as 1";
    EXPECT_EQ(DarenInfo::getInstance()->qq, "");
    EXPECT_TRUE(m_headIcons.empty());
}

TEST_F(DarenInfoDetailHandlerTest, ClaimsOnlyItsCommands) {
    for (const int mainCMD :
         {Cmd::kSubmitOutfit, Cmd::kPlaceFanOnTop, Cmd::kHeadPicture, Cmd::kMyPageState})
        EXPECT_EQ(offer(m_handler, mainCMD, "{}"), 0);
    expectClaimedQuietly(m_handler, {Cmd::kProfileDetail, Cmd::kCustomerRecord});
    EXPECT_TRUE(m_headIcons.empty());
}

}  // namespace
}  // namespace tvtest
