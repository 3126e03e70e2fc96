/*
 * Runs short tour scripts against a scene and checks what they do to its widgets, its clock and
 * the tour's result. Script text goes through play(), which parses it and hands the commands to
 * one TourPlayer; the tests then compare the returned TourResult with the fixture's click counter,
 * its text field or the director. The player lives as long as the test, so a hook set on it stays
 * in force for later play() calls and must be set before the script that needs it. Time inside a
 * tour is stepped by frames, not read from the wall clock.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "DesktopSceneFixture.h"
#include "desktop/TourParser.h"
#include "desktop/TourPlayer.h"
#include "platform/engine/Clock.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/EventListenerKeyboard.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"

namespace {

class TourPlayerTest : public desktoptest::DesktopSceneFixture {
protected:
    // A parse error is reported without ending the test, so whatever commands were parsed are
    // still played; a failure here can bring further ones after it.
    TourResult play(const std::string& text) {
        const TourScript script = TourParser::parse(text);
        EXPECT_TRUE(script.ok()) << script.errorText();
        return m_player.play(script.commands);
    }

    // Built from m_dir, which belongs to the base class and so exists before this member is
    // initialised. Screenshots of a test land below that directory.
    TourPlayer m_player{m_dir.path() + "out"};
};

TEST_F(TourPlayerTest, TapReachesTheButtonByPathOrByPoint) {
    // The same button is reached by its full path, by its bare name and by a world point inside
    // its box. Three clicks show that no tap was lost, and a touch count of zero shows that the
    // last finger was lifted.
    const TourResult result = play("tap Panel_main/Btn_ok\ntap Btn_ok\ntap-at 200 150\n");
    EXPECT_TRUE(result.ok) << result.message;
    EXPECT_EQ(result.commandsPlayed, 3);
    EXPECT_EQ(m_clicks, 3);
    EXPECT_EQ(tv::Director::getInstance()->eventDispatcher()->activeTouchCount(), 0u);
}

// Children whose names are data are reached by position; a position past the end is no widget.
TEST_F(TourPlayerTest, APathPicksAChildByItsPosition) {
    // The single click proves that [1] is the button. Position [2] is the last one that exists, so
    // [3] has to fail with the path repeated in the message.
    EXPECT_TRUE(play("tap Panel_main/[1]\nexpect Panel_main/[2]\n").ok);
    EXPECT_EQ(m_clicks, 1);
    const TourResult result = play("tap Panel_main/[3]\n");
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.message.find("no widget 'Panel_main/[3]'"), std::string::npos)
        << result.message;
}

TEST_F(TourPlayerTest, HoldKeepsTheFingerDownForTheTimeGiven) {
    int64_t began = 0;
    int64_t ended = 0;
    // Both times are read from tv::Clock, which follows the tour while it plays, so half a second
    // of holding is 500 ms however fast the test runs. The tolerance of 20 ms leaves room for one
    // frame of 16 or 17 ms. The click is still counted, so this listener works beside the
    // fixture's own.
    m_button->addTouchEventListener([&](tv::Widget*, tv::TouchEventType type) {
        if (type == tv::TouchEventType::Began) began = tv::Clock::nowMilliseconds();
        if (type == tv::TouchEventType::Ended) ended = tv::Clock::nowMilliseconds();
    });
    const TourResult result = play("hold Panel_main/Btn_ok 0.5\n");
    EXPECT_TRUE(result.ok) << result.message;
    EXPECT_EQ(m_clicks, 1);
    EXPECT_NEAR(static_cast<double>(ended - began), 500, 20);
    EXPECT_FALSE(play("hold Panel_hidden/Btn_hidden 1\n").ok);
}

TEST_F(TourPlayerTest, DragMovesAListsContentTheWayGiven) {
    tv::Node* panel = m_scene->getChildByName("Panel_main");
    auto* list = place<tv::ScrollView>(panel, "Scroll_list", tv::Rect(0, 800, 720, 300));
    list->setDirection(tv::ScrollDirection::Vertical);
    // Content 1000 high in a view 300 high leaves 700 to scroll, so a drag of 200 from the top
    // does not run into an end.
    list->setInnerContainerSize(tv::Size(720, 1000));
    list->jumpToTop();
    const float top = list->getInnerContainerPosition().y;
    const TourResult result = play("drag Scroll_list 0 200\n");
    EXPECT_TRUE(result.ok) << result.message;
    // World y grows upwards, so a positive drag raises the content and its y. The start is
    // measured instead of assumed, and only the difference is compared.
    EXPECT_NEAR(list->getInnerContainerPosition().y - top, 200, 20);
    EXPECT_EQ(tv::Director::getInstance()->eventDispatcher()->activeTouchCount(), 0u);
    EXPECT_FALSE(play("drag Panel_hidden/Btn_hidden 0 100\n").ok);
}

// The button is hit at y 150 in the first test, and 1280 - 150 = 1130. If y were counted from the
// top, this tap would land on the button and raise the counter. A tap on an empty place is still a
// success.
TEST_F(TourPlayerTest, TapAtUsesWorldCoordinatesWithYUp) {
    // The button's mirror image across the middle of the screen is empty.
    EXPECT_TRUE(play("tap-at 200 1130\n").ok);
    EXPECT_EQ(m_clicks, 0);
}

struct FailingTour {
    // The whole script, one command a line; `line` counts from 1, and `fragment` need only occur
    // somewhere in the message.
    std::string text;
    int line;
    std::string fragment;
};

TEST_F(TourPlayerTest, FailsAtTheFirstBadCommandWithAClearMessage) {
    const std::vector<FailingTour> cases = {
        {"wait 0.1\nexpect Panel_main/Btn_missing\ntap Btn_ok\n", 2,
         "expect: no widget 'Panel_main/Btn_missing'"},
        {"expect-not Btn_ok\ntap Btn_ok\n", 1, "expect-not: widget 'Btn_ok' is on the screen"},
        {"tap Btn_gone\n", 1, "tap: no widget 'Btn_gone'"},
        {"tap Panel_hidden/Btn_hidden\n", 1, "tap: widget 'Panel_hidden/Btn_hidden' is hidden"},
        {"tap-at 800 100\n", 1, "lies off the screen"},
        {"type abc\n", 1, "type: no text field has the keyboard"},
        {"key backspace\n", 1, "no text field has the keyboard"},
    };
    for (const FailingTour& entry : cases) {
        // The cases share one fixture and one player, so the counter starts afresh, and a failed
        // tour must leave the player fit for the next.
        m_clicks = 0;
        const TourResult result = play(entry.text);
        EXPECT_FALSE(result.ok) << entry.text;
        EXPECT_EQ(result.line, entry.line) << entry.text;
        EXPECT_NE(result.message.find(entry.fragment), std::string::npos)
            << entry.text << " -> " << result.message;
        EXPECT_EQ(m_clicks, 0) << "nothing after the failure runs: " << entry.text;
    }
}

TEST_F(TourPlayerTest, FindsTheFirstPlaceWhereTheWholePathExists) {
    // Another "Panel_main", without the button, comes first in drawing order.
    tv::Layout* decoy = tv::Layout::create();
    decoy->setName("Panel_main");
    // A search that settled on the first "Panel_main" and looked for the button only inside it
    // would fail here; the path has to be tried as a whole at the next candidate.
    m_scene->addChild(decoy, -1);
    EXPECT_TRUE(play("tap Panel_main/Btn_ok\n").ok);
    EXPECT_EQ(m_clicks, 1);
}

TEST_F(TourPlayerTest, ScreenshotIsADecodablePictureOfTheScene) {
    const TourResult result = play("screenshot shots/first.png\n");
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_EQ(result.screenshots, 1);
    const std::string path = m_player.screenshotPath("shots/first.png");
    ASSERT_TRUE(std::filesystem::is_regular_file(path));
    tv::Image picture;
    ASSERT_TRUE(picture.loadFile(path));
    // The size is asserted, not just expected, because the index arithmetic below relies on rows
    // of 720 pixels and would read past the data of a smaller picture.
    ASSERT_EQ(picture.width(), 720);
    ASSERT_EQ(picture.height(), 1280);
    const std::vector<uint8_t> rgba = picture.toRgba();
    auto pixel = [&](int x, int row) {
        // Four bytes a pixel, rows counted from the top: column 360 of row 10 starts at (10 * 720
        // + 360) * 4 = 30240.
        const size_t at = (size_t(row) * 720 + size_t(x)) * 4;
        return tv::Color4B{rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
    };
    EXPECT_EQ(pixel(360, 10), kBackground);
    EXPECT_EQ(pixel(360, 1270), kStrip);  // the strip at the bottom of the world is at the bottom
}

TEST_F(TourPlayerTest, WaitStepsFramesOnTheTourClock) {
    std::vector<int64_t> times;
    // The hook runs before a frame. The first call finds one entry after its own push and sleeps
    // 30 ms; a tour reading the wall clock would show that as a first step of at least 30 ms.
    m_player.setBeforeFrame([&times] {
        times.push_back(tv::Clock::nowMilliseconds());
        // However slow a frame really is, the tour clock does not move on its own.
        std::this_thread::sleep_for(std::chrono::milliseconds(times.size() == 1 ? 30 : 0));
    });
    const uint64_t framesBefore = tv::Director::getInstance()->frameCount();
    ASSERT_TRUE(play("wait 1\n").ok);
    EXPECT_EQ(tv::Director::getInstance()->frameCount() - framesBefore, 60u);
    ASSERT_EQ(times.size(), 60u);
    // A frame lasts 16.67 ms, so whole milliseconds advance by 16 or 17. The total below shows
    // that the rounding does not add up: 59 steps of 16 would give 944, and 59 * 1000 / 60 cut to
    // a whole number is 983.
    for (size_t i = 1; i < times.size(); ++i) {
        const int64_t step = times[i] - times[i - 1];
        EXPECT_TRUE(step == 16 || step == 17) << "frame " << i << ": " << step << " ms";
    }
    EXPECT_EQ(times.back() - times.front(), 983);  // 59 frames of 1/60 s

    // The wall clock is back once the tour is over.
    const int64_t before = tv::Clock::nowMilliseconds();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_GE(tv::Clock::nowMilliseconds() - before, 15);
}

TEST_F(TourPlayerTest, TypesIntoTheFieldThatHasTheKeyboard) {
    // The text after `type` keeps its inner space. Backspace takes the final b, and return makes
    // the field give up the keyboard.
    const TourResult result = play("tap Field_name\ntype 小雅 ab\nkey backspace\nkey return\n");
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_EQ(m_field->getString(), "小雅 a");
    EXPECT_EQ(tv::ImeDispatcher::getInstance()->attachedField(), nullptr);
}

// The back key ends the app, as it does on the splash.
void endOnBackKey() {
    tv::EventListenerKeyboard* keys = tv::EventListenerKeyboard::create();
    // It acts on the release, so `key back` has to deliver a release as well as name the key.
    keys->onKeyReleased = [](tv::KeyCode code, tv::Event*) {
        if (code == tv::KeyCode::Back) tv::Director::getInstance()->end();
    };
    tv::Director::getInstance()->eventDispatcher()->addEventListenerWithFixedPriority(keys, 1);
}

TEST_F(TourPlayerTest, TheAppEndingStopsTheTour) {
    endOnBackKey();
    const TourResult last = play("wait 0.1\nkey back\n");
    EXPECT_TRUE(last.ok) << "ending with the last command is fine: " << last.message;

    // The first tour has ended the director, so it is reset and given the listener again before
    // another tour can run.
    tv::Director::getInstance()->reset();
    endOnBackKey();
    const TourResult early = play("key back\nwait 1\n");
    EXPECT_FALSE(early.ok);
    // The line is that of the command that ended the app, which counts as played; the tour fails
    // because the wait behind it never ran.
    EXPECT_EQ(early.line, 1);
    EXPECT_EQ(early.commandsPlayed, 1);
    EXPECT_NE(early.message.find("the app ended"), std::string::npos) << early.message;
}

// The app starts again in the edition asked for, on the tour's clock as it was.
TEST_F(TourPlayerTest, EditionStartsTheAppAgainOnTheSameClock) {
    // Without a relaunch hook the command fails with a message of its own.
    EXPECT_NE(play("edition celebrity\n").message.find("cannot be started again"),
              std::string::npos);
    std::vector<bool> relaunched;
    m_player.setRelaunch([&relaunched](bool celebrity) {
        relaunched.push_back(celebrity);
        // As the app's release does.
        tv::Clock::setSource({});
        // This stand-in starts only the celebrity edition.
        return celebrity;
    });
    int64_t before = 0;
    int64_t after = 0;
    // The first frame sets `before`, with 0 meaning not yet set; later frames overwrite `after`.
    // Ten seconds are 600 frames, so first and last are at least 599 steps or 9983 ms apart, which
    // the slack of 20 ms admits.
    m_player.setBeforeFrame([&] { (before == 0 ? before : after) = tv::Clock::nowMilliseconds(); });
    ASSERT_TRUE(play("wait 10\nedition celebrity\n").ok);
    EXPECT_GE(after - before, 10000 - 20);
    const TourResult failed = play("edition user\nwait 1\n");
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.line, 1);
    EXPECT_NE(failed.message.find("did not start in the user edition"), std::string::npos);
    EXPECT_EQ(relaunched, (std::vector<bool>{true, false}));
}

TEST_F(TourPlayerTest, LoginHandsTheAccountToTheHostsLoginPage) {
    EXPECT_NE(play("login 58\n").message.find("no host login page"), std::string::npos);
    std::vector<int> accounts;
    // The hook's answer decides the command: false for 99 becomes the "no demo account" failure,
    // though the id was still handed over.
    m_player.setLogIn([&accounts](int userId) {
        accounts.push_back(userId);
        return userId != 99;
    });
    const uint64_t framesBefore = tv::Director::getInstance()->frameCount();
    ASSERT_TRUE(play("login 58\n").ok);
    EXPECT_EQ(tv::Director::getInstance()->frameCount() - framesBefore,
              uint64_t(TourPlayer::kLoginFrames));
    const TourResult unknown = play("login 99\n");
    EXPECT_NE(unknown.message.find("no demo account 99"), std::string::npos) << unknown.message;
    EXPECT_EQ(accounts, (std::vector<int>{58, 99}));
}

TEST_F(TourPlayerTest, AClosedWindowStopsTheTour) {
    int frames = 0;
    m_player.setAfterFrame([&frames] { return ++frames < 3; });
    const TourResult result = play("wait 1\nscreenshot never.png\n");
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.line, 1);
    EXPECT_EQ(frames, 3);
    EXPECT_NE(result.message.find("window was closed"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(m_player.screenshotPath("never.png")));
}

}  // namespace
