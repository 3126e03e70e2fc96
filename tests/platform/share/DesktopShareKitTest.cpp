/*
 * Checks a share kit that answers shares by itself: opening the board records the share, and the
 * next director step delivers a start answer followed by the outcome. The share() helper
 * configures the singleton kit and collects the answers in m_answers. Kit, factory and director
 * are process-wide, so the fixture clears them between tests. The remaining tests cover logging
 * without keys and the lifetime of the kit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Director.h"
#include "platform/share/DesktopShareKit.h"
#include "support/LogCapture.h"

namespace {

struct Answer {
    int platform;
    int code;
    std::string message;
    // Lets whole vectors of answers be compared in one expectation, which checks their order as
    // well.
    bool operator==(const Answer&) const = default;
};

const char kAppKey[] = "a17c16fb741b36e25ff1933e";
const char kWeChatId[] = "wx3d05b7e19c28a4f6";
const char kWeChatSecret[] = "e0e827362f776e8f5e5f9c4e8f1e606d";
const char kQQId[] = "1209746315";
const char kQQKey[] = "Rq7TmVx3Kd9pZa2L";
const char kSinaKey[] = "3921700954";
const char kSinaSecret[] = "049c8f916579f1d3c6aa1714ecee7be5";
// The order matters: the outcome answer names the first entry, here 0, and the log is expected to
// list the platforms in this sequence.
const std::vector<int> kBoard = {0, 6, 4, 3, 1, 2, 14, 15};

void step() { tv::Director::getInstance()->step(1.0f / 60.0f); }

class DesktopShareKitTest : public testing::Test {
protected:
    void SetUp() override { tv::Director::getInstance()->reset(); }
    void TearDown() override {
        tv::ShareKit::destroyInstance();
        // A factory may capture a test's local variables by reference, as the one counting into
        // "made" does, so it must not outlive the test.
        tv::ShareKit::setFactory({});
        tv::Director::getInstance()->reset();
    }

    // Configures the kit the way the share button does and opens the board.
    tv::DesktopShareKit* share(const std::string& image) {
        // Returns the existing kit if there is one, so calling share() twice uses the same kit and
        // an outcome set beforehand stays in force.
        tv::ShareKit* kit = tv::ShareKit::create(kAppKey);
        kit->setWeChatAppId(kWeChatId, kWeChatSecret);
        kit->setQQAppIdAndAppKey(kQQId, kQQKey);
        kit->setSinaWeiboAppKey(kSinaKey, kSinaSecret, "http://sns.example/callback");
        kit->setLogEnable(true);
        kit->setTargetUrl("http://www.example.com/");
        kit->setPlatforms(kBoard);
        kit->openShare("Trevolune", image,
                       [this](int platform, int code, const std::string& message) {
                           m_answers.push_back({platform, code, message});
                       });
        // Null if the kit is of another type, so tests that use the result assert on it first.
        return dynamic_cast<tv::DesktopShareKit*>(kit);
    }

    std::vector<Answer> m_answers;
};

}  // namespace

TEST_F(DesktopShareKitTest, CallbackGetsStartThenSuccessOnTheNextFrame) {
    share("http://img/outfit.png");
    // openShare must return before any callback runs; both answers wait for the step.
    EXPECT_TRUE(m_answers.empty());
    step();
    const std::vector<Answer> expected = {
        {tv::ShareKit::kPlatformNone, tv::ShareKit::kShareStart, ""},
        {kBoard.front(), tv::ShareKit::kShareSuccess, ""}};
    EXPECT_EQ(m_answers, expected);
    // A further frame must add nothing, which shows that the answers are delivered once.
    step();
    EXPECT_EQ(m_answers.size(), 2u);
}

TEST_F(DesktopShareKitTest, LastShareHoldsWhatTheBoardWasOpenedWith) {
    tv::DesktopShareKit* kit = share("/w/CaptureScreen.png");
    ASSERT_NE(kit, nullptr);
    ASSERT_NE(kit->lastShare(), nullptr);
    EXPECT_EQ(kit->lastShare()->text, "Trevolune");
    EXPECT_EQ(kit->lastShare()->imagePath, "/w/CaptureScreen.png");
    EXPECT_EQ(kit->lastShare()->targetUrl, "http://www.example.com/");
    EXPECT_EQ(kit->lastShare()->platforms, kBoard);
    EXPECT_TRUE(kit->hasAppKey() && kit->hasWeChatKeys() && kit->hasQQKeys() &&
                kit->hasSinaWeiboKeys());
    EXPECT_TRUE(kit->logEnabled());

    // The pointer from the first call stays valid because the kit is reused: the count rises to 2
    // while lastShare() keeps only the newest share.
    share("/w/second.png");
    EXPECT_EQ(kit->shareCount(), 2);
    EXPECT_EQ(kit->lastShare()->imagePath, "/w/second.png");
}

TEST_F(DesktopShareKitTest, LogShowsTheShareButNoKeyOrSecret) {
    share("http://img/outfit.png");
    step();
    // These two checks prove that the share was logged at all; with an empty log the search for
    // keys below would pass without testing anything.
    EXPECT_TRUE(tvtest::logContains("http://img/outfit.png"));
    EXPECT_TRUE(tvtest::logContains("0,6,4,3,1,2,14,15"));
    for (const auto& line : tvtest::LogCapture::instance().lines()) {
        for (const char* secret :
             {kAppKey, kWeChatSecret, kQQKey, kSinaSecret, kWeChatId, kSinaKey}) {
            EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
        }
    }
}

TEST_F(DesktopShareKitTest, ConfiguredOutcomeEndsTheShare) {
    auto* kit = dynamic_cast<tv::DesktopShareKit*>(tv::ShareKit::create(kAppKey));
    ASSERT_NE(kit, nullptr);
    // Set before share(), whose own create() call returns this same kit. The start answer still
    // comes first, so the outcome is at index 1.
    kit->setOutcome(40000, "cancelled");
    share("http://img/a.png");
    step();
    ASSERT_EQ(m_answers.size(), 2u);
    EXPECT_EQ(m_answers[1], (Answer{kBoard.front(), 40000, "cancelled"}));
}

TEST_F(DesktopShareKitTest, AnswersStillArriveAfterTheKitIsDestroyed) {
    share("http://img/a.png");
    // Destroys the kit between opening the board and the frame that answers, so the pending
    // answers must not depend on the kit being alive.
    tv::ShareKit::destroyInstance();
    EXPECT_EQ(tv::ShareKit::instance(), nullptr);
    step();
    EXPECT_EQ(m_answers.size(), 2u);
}

TEST_F(DesktopShareKitTest, CreateKeepsOneKit) {
    EXPECT_EQ(tv::ShareKit::instance(), nullptr);
    tv::ShareKit* first = tv::ShareKit::create("key-one");
    // With a kit already present, the different key does not lead to a second one.
    tv::ShareKit* second = tv::ShareKit::create("key-two");
    EXPECT_EQ(first, second);
    EXPECT_EQ(tv::ShareKit::instance(), first);
}

TEST_F(DesktopShareKitTest, FactoryMakesTheKit) {
    int made = 0;
    tv::ShareKit::setFactory([&made] {
        ++made;
        return std::make_unique<tv::DesktopShareKit>();
    });
    tv::ShareKit::create(kAppKey);
    tv::ShareKit::create(kAppKey);
    // The factory runs only when no kit exists, so the second create() leaves the count at 1.
    EXPECT_EQ(made, 1);
}

TEST_F(DesktopShareKitTest, ShareWithoutCallbackIsRecordedAndAnswersNothing) {
    auto* kit = dynamic_cast<tv::DesktopShareKit*>(tv::ShareKit::create(kAppKey));
    ASSERT_NE(kit, nullptr);
    // Calling an empty std::function throws std::bad_function_call, so the following step also
    // shows that the kit does not try to answer.
    kit->openShare("Trevolune", "/w/a.png", {});
    step();
    EXPECT_EQ(kit->shareCount(), 1);
}
