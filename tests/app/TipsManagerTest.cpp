/*
 * Checks the notices laid over the app: a message box that sizes itself to its text, fades and
 * removes itself, and a waiting overlay that blocks touches until hidden. Both live on the notice
 * layer and are reached through one manager, so a second request meets what the first put up. Time
 * moves only when a test steps it, which makes the state at a given moment exact. Tests watch a
 * node while it lives and later ask by pointer whether it is gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppConfig.h"
#include "app/LayerManger.h"
#include "app/TipsManager.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/Layer.h"
#include "platform/engine/LayerColor.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMeasurer.h"
#include "support/AppTestFixture.h"

namespace {

// n Chinese characters, three bytes each.
std::string chinese(int n) {
    std::string text;
    for (int i = 0; i < n; ++i) text += "\xe4\xb8\xad";
    return text;
}

tv::Layer* noticeLayer() { return LayerManger::getInstance()->getLayer(LayerManger::kNotice); }

class TipsManagerTest : public tvtest::AppTestFixture {
protected:
    TipsManager* tips() { return TipsManager::getInstance(); }

    // A touchable panel in the middle of the main layer that counts the taps it gets.
    tv::Layout* addTapTarget() {
        tv::Layout* target = tv::Layout::create();
        target->setContentSize(tv::Size(200, 200));
        target->setPosition(tv::Vec2(360, 640));
        target->setTouchEnabled(true);
        target->addClickEventListener([this](tv::Widget*) { ++m_taps; });
        LayerManger::getInstance()->addNodeToLayer(target, LayerManger::kMain);
        return target;
    }

    // Raised by the tap target's listener, so an unchanged count means the tap never arrived.
    int m_taps = 0;
};

struct SizeRow {
    int characters;
    tv::Size box;
    int lines;
};

// A character is 32 wide: ten fill the first text area, sixteen the widest.
TEST_F(TipsManagerTest, BoxFitsItsTextInEvenLinesAndStaysCentred) {
    // A box is its text area plus 60 each way, and the area is at least 320 by 80. Text takes the
    // fewest lines that sixteen characters a line allow and is then spread evenly: 100 characters
    // need 7 lines, 15 in the fullest, so the width is 15 * 32 + 60 = 540. From two lines on, each
    // further line adds 46 to the height. The last row follows the largest to show that the box
    // shrinks again.
    const std::vector<SizeRow> rows = {
        {0, {380, 140}, 0},  {1, {380, 140}, 1},  {10, {380, 140}, 1},  {11, {412, 140}, 1},
        {16, {572, 140}, 1}, {17, {380, 148}, 2}, {20, {380, 148}, 2},  {21, {412, 148}, 2},
        {32, {572, 148}, 2}, {33, {412, 194}, 3}, {100, {540, 378}, 7}, {3, {380, 140}, 1},
    };
    for (const auto& row : rows) {
        const std::string message = chinese(row.characters);
        // No time passes between rows, so each message lands on the box that is already open.
        tips()->showMessageBox(message, 1.0f);
        const tv::Layout* box = tips()->messageBox();
        ASSERT_NE(box, nullptr);
        const std::string label = std::to_string(row.characters) + " characters";
        const tv::Size size = row.box;
        EXPECT_EQ(box->contentSize(), size) << label;
        EXPECT_EQ(tips()->messageBackground()->getSize(), size) << label;
        // A margin of 30 on each side.
        const tv::Size area(size.width - 60, size.height - 60);
        EXPECT_EQ(tips()->messageText()->textAreaSize(), area) << label;
        // The empty message still gets a box of the smallest size, but has no line to count.
        if (row.lines > 0) {
            EXPECT_EQ(tv::TextMeasurer::lineCount(message, tips()->messageText()->drawnStyle()),
                      row.lines)
                << label;
        }
        // The position is the lower left corner. A 380 by 140 box on the 720 by 1280 screen stands
        // at (170, 570).
        EXPECT_EQ(box->position(), tv::Vec2((720 - size.width) / 2, (1280 - size.height) / 2))
            << label;
        const tv::Rect text = tips()->messageText()->boundingBox();
        EXPECT_FLOAT_EQ(text.minX(), 30) << label;
        // Y grows upwards, so the text hangs 30 below the box's top edge.
        EXPECT_FLOAT_EQ(text.maxY(), size.height - 30) << label;
        const tv::Rect background = tips()->messageBackground()->boundingBox();
        EXPECT_FLOAT_EQ(background.minX(), 0) << label;
        EXPECT_FLOAT_EQ(background.maxY(), size.height) << label;
    }
}

// Eleven characters: one more than the first box holds on a line.
TEST_F(TipsManagerTest, ALineThatFitsTheWidestBoxIsNotWrapped) {
    const std::string message = "暂无找到符合条件的达人";
    tips()->showFloatMsg(message);
    ASSERT_NE(tips()->messageText(), nullptr);
    // Eleven characters need 352, more than the first 320, so the box has to widen before it
    // thinks of wrapping.
    EXPECT_EQ(tv::TextMeasurer::lineCount(message, tips()->messageText()->drawnStyle()), 1);
    EXPECT_EQ(tips()->messageBox()->contentSize().height, 140);
}

TEST_F(TipsManagerTest, BoxLooksAsTheAppDrawsIt) {
    tips()->showFloatMsg("saved");
    ASSERT_NE(tips()->messageBox(), nullptr);
    EXPECT_EQ(tips()->messageBox()->parent(), noticeLayer());
    EXPECT_EQ(tips()->messageBackground()->textureName(), "mymessage.png");
    EXPECT_TRUE(tips()->messageBackground()->isScale9Enabled());
    EXPECT_TRUE(tips()->messageBackground()->picture().isLoaded());
    EXPECT_EQ(tips()->messageText()->getString(), "saved");
    EXPECT_EQ(tips()->messageText()->fontSize(), 32);
    EXPECT_EQ(tips()->messageText()->textColor(), tv::Color3B(255, 255, 255));
    // No frame has run yet, so this is the opacity from which the fade in starts.
    EXPECT_EQ(tips()->messageBox()->opacity(), 100);
}

TEST_F(TipsManagerTest, BoxFadesInStaysFadesOutAndLeaves) {
    tips()->showMessageBox("hello", 2.0f);
    tv::Layout* box = tips()->messageBox();
    // Has to be called while the box exists, as the pointer may no longer be followed at the end
    // of the test.
    watch(box);
    stepFor(0.5f);
    // A stay of 2 s gives 4 s in all, the rest being the fades. The box is fully opaque by 1.05 s,
    // still there at 3.85 s and gone at 4.05 s.
    EXPECT_GT(box->opacity(), 100);
    EXPECT_LT(box->opacity(), 255);
    stepFor(0.55f);
    EXPECT_EQ(box->opacity(), 255);
    stepFor(1.9f);  // 2.95 s: fading out
    EXPECT_EQ(tips()->messageBox(), box);
    stepFor(0.9f);  // 3.85 s
    EXPECT_LT(box->opacity(), 60);
    EXPECT_EQ(tips()->messageBox(), box);
    stepFor(0.2f);  // 4.05 s: gone, and released a frame later
    EXPECT_EQ(tips()->messageBox(), nullptr);
    EXPECT_EQ(noticeLayer()->childrenCount(), 0u);
    EXPECT_FALSE(isAlive(box));
}

TEST_F(TipsManagerTest, ANewMessageTakesOverTheBoxAndRunsItsWholeSequence) {
    // Twenty-five characters take two lines of up to 13, so this box is both wider and taller than
    // the smallest.
    tips()->showMessageBox(chinese(25), 1.0f);
    tv::Layout* box = tips()->messageBox();
    stepFor(0.5f);
    tips()->showFloatMsg("second");
    EXPECT_EQ(tips()->messageBox(), box);
    EXPECT_EQ(tips()->messageText()->getString(), "second");
    EXPECT_EQ(box->opacity(), 100);
    EXPECT_EQ(box->contentSize(), tv::Size(380, 140)) << "the grown box goes back to one line";
    EXPECT_EQ(noticeLayer()->childrenCount(), 1u);

    // The first message would have ended 3 s after it was shown. A box still present at 3.4 s
    // proves that its old sequence was stopped and not left to remove the box under the new text.
    stepFor(2.9f);  // 3.4 s after the first, 2.9 s after the second
    EXPECT_EQ(tips()->messageBox(), box);
    stepFor(0.15f);
    EXPECT_EQ(tips()->messageBox(), nullptr);

    // With the old box gone, the manager has to build a fresh one and not reuse the removed node.
    tips()->showFloatMsg("third");
    EXPECT_NE(tips()->messageBox(), nullptr);
    EXPECT_EQ(tips()->messageBox()->opacity(), 100);
}

struct FailRow {
    const char* label;
    int debug;
    std::string message;
    const char* shown;  // null: no box
};

TEST_F(TipsManagerTest, FailureShowsTheServerTextOnlyInDebugBuilds) {
    const std::vector<FailRow> rows = {
        {"debug", 1, "order closed", "order closed"},
        {"release", 0, "order closed", TipsManager::kNetworkFailText},
        {"debug, empty", 1, "", nullptr},
        {"release, empty", 0, "", nullptr},
    };
    for (const auto& row : rows) {
        // The switch is set before the call because it decides which text is shown.
        APP_DEBUG = row.debug;
        tips()->showFail(row.message);
        if (!row.shown) {
            EXPECT_EQ(tips()->messageBox(), nullptr) << row.label;
            continue;
        }
        ASSERT_NE(tips()->messageBox(), nullptr) << row.label;
        EXPECT_EQ(tips()->messageText()->getString(), row.shown) << row.label;
        // Together with the next step this makes 3.05 s, which runs the box to its end. The
        // following row then starts without one, so a null row really shows that none was made.
        stepFor(2.95f);
        EXPECT_NE(tips()->messageBox(), nullptr) << row.label << ": shown for 1 s";
        stepFor(0.1f);
        EXPECT_EQ(tips()->messageBox(), nullptr) << row.label;
    }
}

TEST_F(TipsManagerTest, WaitingOverlayIsShownOnceWithItsSpinner) {
    tv::EventDispatcher* dispatcher = tv::Director::getInstance()->eventDispatcher();
    // Taken before the first call, so the count can show that two calls add a single listener.
    const size_t listenersBefore = dispatcher->listenerCount();
    tips()->showWaiting();
    tv::LayerColor* overlay = tips()->waitingOverlay();
    tips()->showWaiting();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(tips()->waitingOverlay(), overlay);
    EXPECT_TRUE(tips()->hasWaiting());
    EXPECT_EQ(noticeLayer()->childrenCount(), 1u);
    EXPECT_EQ(dispatcher->listenerCount(), listenersBefore + 1);

    EXPECT_EQ(overlay->contentSize(), tv::Size(720, 1280));
    EXPECT_EQ(overlay->opacity(), 0);
    ASSERT_EQ(overlay->childrenCount(), 2u);
    // The backdrop is the first child and the spinner the second, so the spinner is drawn on top.
    auto* backdrop = dynamic_cast<tv::ImageView*>(overlay->children()[0]);
    auto* spinner = dynamic_cast<tv::ImageView*>(overlay->children()[1]);
    ASSERT_NE(backdrop, nullptr);
    ASSERT_NE(spinner, nullptr);
    EXPECT_EQ(backdrop->textureName(), "tipLoading.png");
    EXPECT_EQ(backdrop->position(), tv::Vec2(360, 640));
    EXPECT_EQ(spinner->position(), tv::Vec2(360, 640));
    // The overlay itself has opacity 0, which must not be passed down to its pictures.
    EXPECT_FLOAT_EQ(spinner->displayedOpacity(), 1.0f) << "the invisible overlay hides no picture";

    EXPECT_EQ(spinner->textureName(), "1.png");
    // Eight pictures of 0.1 s each make a loop of 0.8 s. The checks fall in the middle of a
    // picture's time, where a small step error cannot change the result.
    stepFor(0.15f);
    EXPECT_EQ(spinner->textureName(), "2.png");
    stepFor(0.6f);  // 0.75 s
    EXPECT_EQ(spinner->textureName(), "8.png");
    stepFor(0.1f);  // 0.85 s: the loop starts again
    EXPECT_EQ(spinner->textureName(), "1.png");
}

TEST_F(TipsManagerTest, WaitingOverlaySwallowsTapsUntilHidden) {
    tv::Layout* button = addTapTarget();
    // Proves that the button reacts, so later silence can only come from the overlay.
    tap(button);
    ASSERT_EQ(m_taps, 1);

    tips()->showWaiting();
    tap(button);
    tap(button);
    EXPECT_EQ(m_taps, 1);

    tv::EventDispatcher* dispatcher = tv::Director::getInstance()->eventDispatcher();
    const size_t listenersShown = dispatcher->listenerCount();
    tv::LayerColor* overlay = tips()->waitingOverlay();
    watch(overlay);
    tips()->hideWaiting();
    EXPECT_FALSE(tips()->hasWaiting());
    EXPECT_EQ(tips()->waitingOverlay(), nullptr);
    // The listener leaves at once, while the node itself lasts until the next frame.
    EXPECT_EQ(dispatcher->listenerCount(), listenersShown - 1);
    EXPECT_EQ(noticeLayer()->childrenCount(), 0u);
    EXPECT_TRUE(isAlive(overlay)) << "released one frame later";
    step();
    EXPECT_FALSE(isAlive(overlay));

    tap(button);
    EXPECT_EQ(m_taps, 2);
    tips()->hideWaiting();  // nothing shown: nothing happens
    tips()->showWaiting();
    EXPECT_TRUE(tips()->hasWaiting()) << "shown again after a hide";
}

TEST_F(TipsManagerTest, ReleaseWhileABoxRunsLeavesNothingThatCallsBack) {
    tips()->showFloatMsg("bye");
    tips()->showWaiting();
    tv::Layout* box = tips()->messageBox();
    watch(box);
    stepFor(0.5f);
    // The box is only 0.5 s into its 3 s, so its closing step is still to come when the manager
    // goes.
    TipsManager::release();
    EXPECT_EQ(noticeLayer()->childrenCount(), 0u);
    // Runs past the moment at which the box would have closed itself, so a leftover callback would
    // fire here.
    stepFor(3.0f);
    EXPECT_FALSE(isAlive(box));
    tv::Layout* button = addTapTarget();
    tap(button);
    EXPECT_EQ(m_taps, 1) << "the overlay's listener left with the manager";
}

}  // namespace
