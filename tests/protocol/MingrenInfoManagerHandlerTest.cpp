/*
 * Passes celebrity profile and save answers to a MingrenInfoManagerHandler and checks the records
 * its two events carry. The profile helper copies the dispatched record so that tests can inspect
 * it after offer returns. A refused profile shows the server's text and dispatches nothing,
 * whereas a save answer is dispatched whatever its code, and the listener has to look at the code.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ParserFixture.h"
#include "protocol/Cmd.h"
#include "protocol/MingrenInfoManagerHandler.h"
#include "protocol/MingrenInfoRes.h"
#include "protocol/ResponseResult.h"
#include "support/LogCapture.h"

namespace tvtest {
namespace {

class MingrenInfoManagerHandlerTest : public ParserFixture {
protected:
    void SetUp() override {
        ParserFixture::SetUp();
        listen({MingrenInfoManagerHandler::kInfoMingrenBack,
                MingrenInfoManagerHandler::kMingrenSaveBack});
    }

    MingrenInfoRes profile(const std::string& body) {
        MingrenInfoRes copy;
        // A marker that no expected price uses: if it comes back, no profile was dispatched and
        // the callback never ran.
        copy.price = -99;
        // The record is copied inside the callback, so the caller doesn't depend on how long the
        // handler keeps the original.
        offer(m_handler, Cmd::kCelebrityProfile, body,
              with<MingrenInfoRes>([&copy](const MingrenInfoRes& m) { copy = m; }));
        return copy;
    }

    MingrenInfoManagerHandler m_handler;
};

// The limit of six counts positions in the array, not usable shows. Among the first six, the empty
// image_url, the missing one and the plain string are dropped, leaving s1, s5 and s6. The valid s7
// and s8 come too late and do not fill the gaps.
TEST_F(MingrenInfoManagerHandlerTest, TheProfileKeepsAtMostSixShows) {
    const MingrenInfoRes m = profile(R"({"responseCode":1,"name":"林青","fansCount":300,
        "orderCount":12,"photo":"p","slogan":"s","reply_longer":2,"operation_longer":8,
        "price":199.9,"shows":[
          {"image_url":"s1","place":1},{"image_url":"","place":2},{"place":3},"x",
          {"image_url":"s5","place":5},{"image_url":"s6","place":6},
          {"image_url":"s7","place":7},{"image_url":"s8","place":8}]})");
    EXPECT_EQ(m.name, "林青");
    EXPECT_EQ(m.fansCount, 300);
    EXPECT_EQ(m.orderCount, 12);
    EXPECT_EQ(m.photo, "p");
    EXPECT_EQ(m.slogan, "s");
    EXPECT_EQ(m.reply_longer, 2);
    EXPECT_EQ(m.operation_longer, 8);
    // The fraction is cut off, not rounded: 199.9 gives 199.
    EXPECT_EQ(m.price, 199);
    ASSERT_EQ(m.shows.size(), 3u);
    EXPECT_EQ(m.shows[0].image_url, "s1");
    EXPECT_EQ(m.shows[0].place, 1);
    EXPECT_EQ(m.shows[1].image_url, "s5");
    EXPECT_EQ(m.shows[2].place, 6);
}

// Prices are cut toward zero, so -5.5 gives -5. A number too large for an int, or a price sent as
// text, reads as 0 and the profile is still dispatched. 1e400 exceeds the range of a double, so
// the whole body fails to parse and the marker -99 remains.
TEST_F(MingrenInfoManagerHandlerTest, PricesAndOddMembers) {
    const std::vector<std::pair<std::string, int>> prices = {
        {"100", 100}, {"99.99", 99}, {"-5.5", -5}, {"1e30", 0}, {"\"100\"", 0}, {"1e400", -99},
    };
    // Announced before the loop because the 1e400 row logs a parse error.
    expectLog("GetParseError");
    for (const auto& [price, expected] : prices) {
        EXPECT_EQ(profile(R"({"responseCode":1,"price":)" + price + "}").price, expected) << price;
    }
    EXPECT_TRUE(profile(R"({"responseCode":1,"shows":{"image_url":"s"}})").shows.empty());
    EXPECT_EQ(
        offer(m_handler, Cmd::kCelebrityProfile, R"({"responseCode":0,"responseMsg":"无资料"})"),
        1);
    // The profile calls above dispatched events that nothing read, so this holds only if events()
    // covers the latest offer alone.
    EXPECT_TRUE(events().empty());
    EXPECT_EQ(shownMessage(), "无资料");
}

// Code 0 must reach the listener with its text and without a message box; otherwise the user could
// be told twice.
TEST_F(MingrenInfoManagerHandlerTest, TheSaveIsAnnouncedWhateverTheCode) {
    for (const int code : {1, 0}) {
        ResponseResult result;
        offer(m_handler, Cmd::kSaveCelebrityProfile,
              R"({"responseCode":)" + std::to_string(code) + R"(,"responseMsg":"m"})",
              with<ResponseResult>([&result](const ResponseResult& r) { result = r; }));
        EXPECT_EQ(events(), std::vector<std::string>{MingrenInfoManagerHandler::kMingrenSaveBack});
        EXPECT_EQ(result.code, code);
        EXPECT_EQ(result.message, "m");
        EXPECT_EQ(shownMessage(), "");
    }
}

// A 0 leaves the answer to other handlers, even when the body is a valid empty object.
TEST_F(MingrenInfoManagerHandlerTest, ClaimsOnlyItsCommands) {
    for (const int mainCMD : {205, 208, Cmd::kUploadCelebrityShow})
        EXPECT_EQ(offer(m_handler, mainCMD, "{}"), 0);
    expectClaimedQuietly(m_handler, {Cmd::kCelebrityProfile, Cmd::kSaveCelebrityProfile});
}

}  // namespace
}  // namespace tvtest
