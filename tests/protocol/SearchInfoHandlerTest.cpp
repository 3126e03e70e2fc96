/*
 * Offers JSON answers straight to a SearchInfoHandler and checks the lists that it hands to event
 * listeners. The fixture subscribes to the two search events, offer() feeds one answer and passes
 * the event data to a typed callback, and the tests then look at the events and the message of
 * that latest offer. Search hits arrive as a list of pointers to different record types chosen by
 * userType, while hot searches arrive as a list of plain records. Recording a search has no event,
 * so its outcome shows only in the message.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ParserFixture.h"
#include "protocol/Cmd.h"
#include "protocol/SearchInfoHandler.h"
#include "protocol/darensearch.h"
#include "protocol/hotperson.h"
#include "protocol/mingrensearch.h"
#include "protocol/usesrsearch.h"

namespace tvtest {
namespace {

using HitList = SearchInfoHandler::HitList;
using HotList = SearchInfoHandler::HotList;

// Works on a handler of its own instead of the dispatcher, so no other parser can claim an answer
// here.
class SearchInfoHandlerTest : public ParserFixture {
protected:
    void SetUp() override {
        ParserFixture::SetUp();
        listen({SearchInfoHandler::kSearchHotPerson, SearchInfoHandler::kSearchPageRequest});
    }

    SearchInfoHandler m_handler;
};

// The userType picks the record class: 1 gives darensearch, 2 mingrensearch and 3 usesrsearch. Of
// the five entries sent, the one with type 4 and the bare string "x" are dropped, which leaves
// three hits at positions 0, 1 and 2.
TEST_F(SearchInfoHandlerTest, HitsOfEachKindReadTheirOwnMembers) {
    std::vector<int> kinds;
    offer(m_handler, Cmd::kSearch, R"({"responseCode":1,"searchList":[
        {"userType":3,"photo":"u","id":1,"nick_name":"un","name":"uname","colCount":2,
         "guanzhuCount":3,"apparelCount":4,"price":9},
        {"userType":4,"id":99},
        {"userType":1,"photo":"d","id":2,"nick_name":"dn","name":"dname","buyCount":5,
         "fansCount":6,"price":88.5,"avgScore":4.5,"majorStyle":"韩系","slogan":"ds"},
        "x",
        {"userType":2,"photo":"m","id":3,"nick_name":"mn","name":"mname","buyCount":7,
         "fansCount":8,"price":100,"slogan":"ms"}]})",
          with<HitList>([&kinds](const HitList& hits) {
              // Collected before the first assertion because a failing ASSERT returns from this
              // lambda only. The check of kinds after the offer still runs, and it also fails if
              // the callback was never called.
              for (const auto& hit : hits) kinds.push_back(hit->userType);
              ASSERT_EQ(hits.size(), 3u);
              // The cast proves the record's real class, and the ASSERT after it keeps a wrong
              // class from being dereferenced as null.
              const auto* user = dynamic_cast<const usesrsearch*>(hits[0].get());
              ASSERT_NE(user, nullptr);
              EXPECT_EQ(user->photo, "u");
              EXPECT_EQ(user->id, 1);
              EXPECT_EQ(user->nick_name, "un");
              EXPECT_EQ(user->name, "uname");
              EXPECT_EQ(user->colCount, 2);
              EXPECT_EQ(user->guanzhuCount, 3);
              EXPECT_EQ(user->apparelCount, 4);
              const auto* daren = dynamic_cast<const darensearch*>(hits[1].get());
              ASSERT_NE(daren, nullptr);
              EXPECT_EQ(daren->id, 2);
              EXPECT_EQ(daren->nick_name, "dn");
              EXPECT_EQ(daren->name, "dname");
              EXPECT_EQ(daren->buyCount, 5);
              EXPECT_EQ(daren->fansCount, 6);
              EXPECT_FLOAT_EQ(daren->price, 88.5f);
              EXPECT_FLOAT_EQ(daren->avgScore, 4.5f);
              EXPECT_EQ(daren->majorStyle, "韩系");
              EXPECT_EQ(daren->slogan, "ds");
              const auto* mingren = dynamic_cast<const mingrensearch*>(hits[2].get());
              ASSERT_NE(mingren, nullptr);
              EXPECT_EQ(mingren->photo, "m");
              EXPECT_EQ(mingren->name, "mname");
              EXPECT_EQ(mingren->nick_name, "mn");
              EXPECT_EQ(mingren->buyCount, 7);
              EXPECT_EQ(mingren->fansCount, 8);
              EXPECT_FLOAT_EQ(mingren->price, 100.0f);
              EXPECT_EQ(mingren->slogan, "ms");
          }));
    EXPECT_EQ(kinds, (std::vector<int>{3, 1, 2})) << "answer order, other kinds skipped";
    // An object in place of the array is no failure: the event is still raised, with an empty
    // list.
    offer(m_handler, Cmd::kSearch, R"({"responseCode":1,"searchList":{"userType":1}})",
          with<HitList>([](const HitList& hits) { EXPECT_TRUE(hits.empty()); }));
    // Still 1 after two successful searches, since the recorded events cover the latest offer
    // only.
    EXPECT_EQ(events().size(), 1u);
}

// The list is copied out of the callback so that it can be checked after the offer.
TEST_F(SearchInfoHandlerTest, HotSearches) {
    HotList people;
    offer(m_handler, Cmd::kHotSearches, R"({"responseCode":1,"topPerson":[
        {"userId":57,"name":"林","nick_name":"小林","searchCounts":12,"searchType":1},[]]})",
          with<HotList>([&people](const HotList& list) { people = list; }));
    // Unlike search hits, an entry that is no object is kept: the [] becomes a second record with
    // userId 0. An index in this list therefore matches the index in the answer.
    ASSERT_EQ(people.size(), 2u);
    EXPECT_EQ(people[0].userId, 57);
    EXPECT_EQ(people[0].name, "林");
    EXPECT_EQ(people[0].nick_name, "小林");
    EXPECT_EQ(people[0].searchCounts, 12);
    EXPECT_EQ(people[0].searchType, 1);
    EXPECT_EQ(people[1].userId, 0);
    // A missing topPerson also counts as an empty result and is announced.
    offer(m_handler, Cmd::kHotSearches, R"({"responseCode":1})",
          with<HotList>([](const HotList& list) { EXPECT_TRUE(list.empty()); }));
    EXPECT_EQ(events(), std::vector<std::string>{SearchInfoHandler::kSearchHotPerson});
}

TEST_F(SearchInfoHandlerTest, RecordingASearchOnlyReportsAFailure) {
    // The result 1 means the answer was claimed. On success the handler stays silent and even the
    // server's "ok" is not shown.
    EXPECT_EQ(offer(m_handler, Cmd::kRecordSearch, R"({"responseCode":1,"responseMsg":"ok"})"), 1);
    EXPECT_TRUE(events().empty());
    EXPECT_EQ(shownMessage(), "");
    // On a refusal the three commands behave alike: claimed, no event, and the server's text
    // shown. A listener waiting for a search result hears nothing in that case.
    for (const int mainCMD : {Cmd::kSearch, Cmd::kHotSearches, Cmd::kRecordSearch}) {
        EXPECT_EQ(offer(m_handler, mainCMD, R"({"responseCode":0,"responseMsg":"搜索失败"})"), 1);
        EXPECT_TRUE(events().empty());
        EXPECT_EQ(shownMessage(), "搜索失败");
    }
}

// A result of 0 leaves the answer to other handlers, so claiming a foreign command here would keep
// it from its own parser.
TEST_F(SearchInfoHandlerTest, ClaimsOnlyItsCommands) {
    for (const int mainCMD : {Cmd::kVersion, Cmd::kRecordRecharge, 60})
        EXPECT_EQ(offer(m_handler, mainCMD, "{}"), 0);
    expectClaimedQuietly(m_handler, {Cmd::kSearch, Cmd::kHotSearches, Cmd::kRecordSearch});
}

}  // namespace
}  // namespace tvtest
