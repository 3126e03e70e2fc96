/*
 * Offers shadow profile and binding answers to a ShadowInfoHandler and compares the records its
 * listeners receive. A profile combines the shadow object with its reviews, with placeholder texts
 * for members the server left out. The handler also claims one form of the binding command, told
 * apart by its sub command, and reports it through an event declared in YingziListHandler. The
 * tests offer the answers directly, without the dispatcher.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ParserFixture.h"
#include "protocol/BindShadowRes.h"
#include "protocol/Cmd.h"
#include "protocol/ShadowInfo.h"
#include "protocol/ShadowInfoHandler.h"
#include "protocol/YingziListHandler.h"

namespace tvtest {
namespace {

class ShadowInfoHandlerTest : public ParserFixture {
protected:
    void SetUp() override {
        ParserFixture::SetUp();
        listen({ShadowInfoHandler::kShadowInfoSuccess, YingziListHandler::kBindYingziSuccess});
    }

    // Copies the record out of the callback so that it can be checked after the offer.
    ShadowInfo profile(const std::string& body) {
        ShadowInfo copy;
        // A value that no answer produces: if the event is not raised, reviewCount stays -1 and
        // the comparison with 0 or 3 fails.
        copy.reviewCount = -1;
        offer(m_handler, Cmd::kShadowProfile, body,
              with<ShadowInfo>([&copy](const ShadowInfo& s) { copy = s; }));
        return copy;
    }

    ShadowInfoHandler m_handler;
};

TEST_F(ShadowInfoHandlerTest, AProfileWithItsReviews) {
    const ShadowInfo s = profile(R"({"responseCode":1,"shadow":{"id":5,"name":"阿影","intro":"i",
        "imageid":"img","weixin":"w","qq":"q","provinceid":"p","hobby":"h","speciality":"s",
        "concept":"c"},
        "reviews":[{"id":1,"nick_name":"苏","joindate":"2015-06-01","photo":"rp","review":"好"},
          {"id":2},
          "x"]})");
    EXPECT_EQ(s.id, 5);
    EXPECT_EQ(s.name, "阿影");
    EXPECT_EQ(s.intro, "i");
    EXPECT_EQ(s.imageid, "img");
    EXPECT_EQ(s.weixin, "w");
    EXPECT_EQ(s.qq, "q");
    EXPECT_EQ(s.provinceid, "p");
    EXPECT_EQ(s.hobby, "h");
    EXPECT_EQ(s.speciality, "s");
    EXPECT_EQ(s.concept_, "c");
    // The bare string "x" is counted as well, so three entries in the answer give three reviews.
    ASSERT_EQ(s.reviewCount, 3);
    EXPECT_EQ(s.reviews[0].id, 1);
    EXPECT_EQ(s.reviews[0].nick_name, "苏");
    EXPECT_EQ(s.reviews[0].joindate, "2015-06-01");
    EXPECT_EQ(s.reviews[0].photo, "rp");
    EXPECT_EQ(s.reviews[0].review, "好");
    // The second review has only an id, and its missing texts are filled with placeholders instead
    // of being left empty.
    EXPECT_EQ(s.reviews[1].nick_name, "no name in server");
    EXPECT_EQ(s.reviews[1].joindate, "no joindate in server");
}

// Tells a missing shadow from an empty one. Without the member, the texts stay empty and even the
// review that was sent is dropped. With {} the record is read, so its missing texts become
// placeholders such as "no name in server". Both cases are announced as a success.
TEST_F(ShadowInfoHandlerTest, AProfileWithoutTheShadowIsEmpty) {
    const ShadowInfo missing = profile(R"({"responseCode":1,"reviews":[{"id":1}]})");
    EXPECT_EQ(events(), std::vector<std::string>{ShadowInfoHandler::kShadowInfoSuccess});
    EXPECT_EQ(missing.id, 0);
    EXPECT_EQ(missing.name, "");
    EXPECT_EQ(missing.reviewCount, 0);
    EXPECT_TRUE(missing.reviews.empty());
    const ShadowInfo defaults = profile(R"({"responseCode":1,"shadow":{},"reviews":{}})");
    EXPECT_EQ(defaults.name, "no name in server");
    EXPECT_EQ(defaults.concept_, "no concept in server");
    EXPECT_EQ(defaults.reviewCount, 0);
    EXPECT_EQ(
        offer(m_handler, Cmd::kShadowProfile, R"({"responseCode":0,"responseMsg":"影子不存在"})"),
        1);
    EXPECT_TRUE(events().empty());
    EXPECT_EQ(shownMessage(), "影子不存在");
}

// The body holds no id, so the expected 17 has to come from the arguments offered with the answer.
// The kind tells the listener that the binding started from the profile.
TEST_F(ShadowInfoHandlerTest, ABindingFromTheProfile) {
    BindShadowRes result;
    EXPECT_EQ(
        offer(m_handler, Cmd::kBindShadow, R"({"responseCode":1,"isFriend":1})",
              with<BindShadowRes>([&result](const BindShadowRes& r) { result = r; }), 17, "17"),
        1);
    EXPECT_EQ(result.kind, BindShadowRes::kFromProfile);
    EXPECT_EQ(result.id, 17);
    EXPECT_TRUE(result.ok);
}

TEST_F(ShadowInfoHandlerTest, ClaimsOnlyItsCommands) {
    // Only sub command 17 belongs to this handler. A result of 0 for the others leaves them to
    // another parser of the same main command.
    for (const int subCMD : {16, 18, -1})
        EXPECT_EQ(offer(m_handler, Cmd::kBindShadow, "{}", {}, subCMD, ""), 0);
    for (const int mainCMD : {Cmd::kCityShadows, Cmd::kShadowOrder, Cmd::kCities})
        EXPECT_EQ(offer(m_handler, mainCMD, "{}"), 0);
    expectClaimedQuietly(m_handler, {Cmd::kShadowProfile});
    // The sub command has to be given here too, since without 17 the handler would not claim the
    // answer at all.
    expectClaimedQuietly(m_handler, {Cmd::kBindShadow}, unreadableBodies(), "", 17);
}

}  // namespace
}  // namespace tvtest
