/*
 * Feeds JSON answers for the diary page and the diary detail to one handler and checks the values
 * its events carry. A body goes through offer() into the handler, and a listener registered for
 * that one call copies the event's data so that the checks can run after the call. The checks
 * cover filled answers, the defaults for absent or mistyped parts, refusals, and which commands
 * the handler claims. The fixture has to listen to both events before a body is offered.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ParserFixture.h"
#include "protocol/ChuandarijiInfo.h"
#include "protocol/Cmd.h"
#include "protocol/RijiUserInfo.h"
#include "protocol/chuandarijiHandler.h"
#include "protocol/weardiarydetaildata.h"

namespace tvtest {
namespace {

using DiaryPage = chuandarijiHandler::DiaryPage;

// Holds values of its own in place of the two pointers the event carries, so a test can read them
// once offer() has returned.
struct PageCopy {
    std::vector<RijiUserInfo> owners;
    std::vector<ChuandarijiInfo> diaries;
    // Tells an event with two empty lists from no event at all; the vectors alone look the same in
    // both cases.
    bool seen = false;
};

class chuandarijiHandlerTest : public ParserFixture {
protected:
    void SetUp() override {
        ParserFixture::SetUp();
        listen({chuandarijiHandler::kChuandarijiInfoList, chuandarijiHandler::kDiaryDetailInfo});
    }

    // A failed ASSERT inside the lambda leaves the lambda and not the test. A null list therefore
    // records a failure and keeps seen false, and the caller still gets a PageCopy.
    PageCopy page(const std::string& body) {
        PageCopy copy;
        offer(m_handler, Cmd::kDiaries, body, with<DiaryPage>([&copy](const DiaryPage& p) {
                  ASSERT_NE(p.first, nullptr);
                  ASSERT_NE(p.second, nullptr);
                  copy.owners = *p.first;
                  copy.diaries = *p.second;
                  copy.seen = true;
              }));
        return copy;
    }

    weardiarydetaildata detail(const std::string& body) {
        weardiarydetaildata copy;
        // A parsed detail without followers gives 0, so -1 can remain only if no event replaced
        // the copy.
        copy.followers = -1;
        offer(m_handler, Cmd::kDiaryDetail, body,
              with<weardiarydetaildata>([&copy](const weardiarydetaildata& d) { copy = d; }));
        return copy;
    }

    chuandarijiHandler m_handler;
};

TEST_F(chuandarijiHandlerTest, ADiaryPageCarriesOwnersAndDiaries) {
    // The empty objects and the bare 5 inside GoGe are deliberate: they show what a list element
    // without usable fields turns into.
    const PageCopy p = page(R"({"responseCode":1,
        "wearDiary":[{"collocationImageUrl":"c","date":"今天","demand":"通勤","followers":3,
            "message":"m","name":"n","nick_name":"nn","orderId":"O1","userType":1,"isSend":1,
            "sex":0,"photo":"p","GoGe":[{"apparelId":11,"id":1,"type":800020,"imageUrl":"g1",
            "orderId":"O1"},5]},
          {}],
        "userInfo":[{"name":"林","id":57,"nick_name":"小林","photo":"up","userType":2,"sex":1},
          {}]})");
    ASSERT_TRUE(p.seen);
    ASSERT_EQ(p.diaries.size(), 2u);
    const ChuandarijiInfo& d = p.diaries[0];
    EXPECT_EQ(d.collocationImageUrl, "c");
    EXPECT_EQ(d.date, "今天");
    EXPECT_EQ(d.demand, "通勤");
    EXPECT_EQ(d.followers, 3);
    EXPECT_EQ(d.message, "m");
    EXPECT_EQ(d.name, "n");
    EXPECT_EQ(d.nick_name, "nn");
    EXPECT_EQ(d.orderId, "O1");
    EXPECT_EQ(d.userType, 1);
    EXPECT_EQ(d.isSend, 1);
    EXPECT_EQ(d.sex, 0);
    EXPECT_EQ(d.photo, "p");
    // The 5 is not an object but still takes a place in the list, as an item with an empty
    // imageUrl, so positions match those in the JSON.
    ASSERT_EQ(d.GoGe.size(), 2u);
    EXPECT_EQ(d.GoGe[0].apparelId, 11);
    EXPECT_EQ(d.GoGe[0].id, 1);
    EXPECT_EQ(d.GoGe[0].type, 800020);
    EXPECT_EQ(d.GoGe[0].imageUrl, "g1");
    EXPECT_EQ(d.GoGe[0].orderId, "O1");
    EXPECT_EQ(d.GoGe[1].imageUrl, "");
    // The default is 1, and the first diary sends 0, so the two checks together separate a parsed
    // sex from a defaulted one.
    EXPECT_EQ(p.diaries[1].sex, 1) << "a diary without a sex";
    ASSERT_EQ(p.owners.size(), 2u);
    EXPECT_EQ(p.owners[0].name, "林");
    EXPECT_EQ(p.owners[0].id, 57);
    EXPECT_EQ(p.owners[0].nick_name, "小林");
    EXPECT_EQ(p.owners[0].photo, "up");
    EXPECT_EQ(p.owners[0].userType, 2);
    EXPECT_EQ(p.owners[0].sex, 1);
    // Owners have defaults of their own: sex falls back to 0 here but to 1 for a diary.
    EXPECT_EQ(p.owners[1].userType, 3) << "an owner without a user type";
    EXPECT_EQ(p.owners[1].sex, 0);
}

TEST_F(chuandarijiHandlerTest, EmptyOrOddListsStillMakeAPage) {
    // The lists are absent in the first body and of the wrong kind in the second. The third has
    // one diary whose GoGe is an object, which must read as an empty list.
    for (const std::string& body :
         {std::string(R"({"responseCode":1})"),
          std::string(R"({"responseCode":1,"wearDiary":{},"userInfo":"x"})"),
          std::string(R"({"responseCode":1,"wearDiary":[{"GoGe":{"a":1}}],"userInfo":[]})")}) {
        SCOPED_TRACE(body);
        const PageCopy p = page(body);
        EXPECT_TRUE(p.seen);
        EXPECT_TRUE(p.owners.empty());
        for (const auto& diary : p.diaries) EXPECT_TRUE(diary.GoGe.empty());
    }
    EXPECT_EQ(page(deepAnswer("wearDiary")).diaries.size(), 1u);
}

TEST_F(chuandarijiHandlerTest, ADiaryInDetail) {
    const weardiarydetaildata d = detail(R"({"responseCode":1,"wearDiaryDetail":{
        "message":"m","nick_name":"nn","followers":9,"collocationImageUrl":"c","name":"n",
        "date":"2015-06-01","orderId":"O2","demand":"d","userType":2,"isSend":1,"sex":0,
        "GoGe":[{"apparelId":21,"id":2,"type":800023,"imageUrl":"g2","orderId":"O2"}]}})");
    EXPECT_EQ(d.message, "m");
    EXPECT_EQ(d.nick_name, "nn");
    EXPECT_EQ(d.followers, 9);
    EXPECT_EQ(d.collocationImageUrl, "c");
    EXPECT_EQ(d.name, "n");
    EXPECT_EQ(d.date, "2015-06-01");
    EXPECT_EQ(d.orderId, "O2");
    EXPECT_EQ(d.demand, "d");
    EXPECT_EQ(d.userType, 2);
    EXPECT_EQ(d.isSend, 1);
    ASSERT_EQ(d.GoGe.size(), 1u);
    EXPECT_EQ(d.GoGe[0].apparelId, 21);
    EXPECT_EQ(d.GoGe[0].type, 800023);
    EXPECT_EQ(d.GoGe[0].imageUrl, "g2");

    // A detail that is absent or an array still raises the event, with a default object, so a
    // listener gets an answer either way.
    for (const std::string& body : {std::string(R"({"responseCode":1})"),
                                    std::string(R"({"responseCode":1,"wearDiaryDetail":[1]})")}) {
        const weardiarydetaildata empty = detail(body);
        EXPECT_EQ(events(), std::vector<std::string>{chuandarijiHandler::kDiaryDetailInfo});
        // 0 and not the -1 set in detail(), which proves that the event delivered this object.
        EXPECT_EQ(empty.followers, 0);
        EXPECT_EQ(empty.orderId, "");
        EXPECT_TRUE(empty.GoGe.empty());
    }
}

TEST_F(chuandarijiHandlerTest, RefusalsShowTheServerText) {
    // A refusal counts as claimed, hence the 1, but it ends in a shown message and raises no
    // event.
    for (const int mainCMD : {Cmd::kDiaries, Cmd::kDiaryDetail}) {
        EXPECT_EQ(offer(m_handler, mainCMD, R"({"responseCode":0,"responseMsg":"日记不存在"})"), 1);
        EXPECT_TRUE(events().empty());
        EXPECT_EQ(shownMessage(), "日记不存在");
    }
}

TEST_F(chuandarijiHandlerTest, ClaimsOnlyItsCommands) {
    // The return value 0 leaves a command to other handlers. The stylist diary and the deletion
    // are close relatives of the claimed pair and are easily claimed by mistake.
    for (const int mainCMD :
         {Cmd::kFeedback, Cmd::kStylistDiary, Cmd::kDeleteDiary, Cmd::kSaveModel})
        EXPECT_EQ(offer(m_handler, mainCMD, "{}"), 0);
    expectClaimedQuietly(m_handler, {Cmd::kDiaries, Cmd::kDiaryDetail});
}

}  // namespace
}  // namespace tvtest
