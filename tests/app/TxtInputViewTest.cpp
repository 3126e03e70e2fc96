/*
 * Checks a panel that edits the text of a label or field on the screen beneath it. setComplete
 * tells the open panel its target, mode, title, limit, initial text, callback and note, and
 * finishing writes the result to the target and calls back, while cancelling or the back key does
 * neither. The panel also takes the back key from the screen and returns it on closing. Tests open
 * it through the view manager, type through the input method dispatcher and tap its buttons by
 * widget path.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppTestViews.h"
#include "app/ApiDelegate.h"
#include "app/AppViews.h"
#include "app/TextFieldEx.h"
#include "app/TxtInputView.h"
#include "app/ViewManger.h"
#include "platform/host/HostActivity.h"
#include "platform/host/RecordingHost.h"
#include "platform/ui/ImeDispatcher.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextField.h"
#include "support/AppTestFixture.h"

namespace {

tv::ImeDispatcher& ime() { return *tv::ImeDispatcher::getInstance(); }

std::string repeat(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

// A screen with a label and a field to edit, and the panel opened over it.
class TxtInputViewTest : public tvtest::AppTestFixture {
protected:
    void SetUp() override {
        tvtest::AppTestFixture::SetUp();
        tv::HostActivity::setCurrent(&m_host);
        // The journal is shared by all tests, so entries from an earlier one have to go.
        apptest::journal().clear();
        registerAppViews(*ViewManger::getInstance());
        apptest::registerViews<apptest::NavView>({ViewId::YiGuiView, ViewId::FirstPageView});
        m_screen =
            dynamic_cast<apptest::NavView*>(ViewManger::getInstance()->showView(ViewId::YiGuiView));
        ASSERT_NE(m_screen, nullptr);
        m_screen->setPassBackKey(false);
        m_label = tv::Text::create("old", "", 28);
        m_field = tv::TextField::create("", "", 28);
        m_screen->rootWidget()->addChild(m_label);
        m_screen->rootWidget()->addChild(m_field);
    }
    void TearDown() override {
        ApiDelegate::release();
        // The host is a member of this fixture, so the global pointer to it has to be cleared
        // before the fixture is destroyed.
        tv::HostActivity::setCurrent(nullptr);
        tvtest::AppTestFixture::TearDown();
    }

    static TxtInputView* openPanel() {
        return dynamic_cast<TxtInputView*>(
            ViewManger::getInstance()->showPanel(ViewId::TxtInputView));
    }
    static bool isOpen() {
        return ViewManger::getInstance()->getPanel(ViewId::TxtInputView) != nullptr;
    }
    static void type(tv::TextField* field, const std::string& text) {
        // A failed assertion leaves only this helper, and the calling test goes on.
        ASSERT_NE(field, nullptr);
        field->attachWithIme();
        ime().insertText(text);
    }
    bool finish(TxtInputView* panel) { return tap(panel, "Panel_daohang/Label_finsh"); }
    bool cancel(TxtInputView* panel) { return tap(panel, "Panel_daohang/Btn_back"); }
    static std::string counter(TxtInputView* panel) {
        auto* label =
            dynamic_cast<tv::Text*>(findWidget(panel->rootWidget(), "Panel_kuang/Label_38"));
        // A missing label gives a text that matches no expected counter, so the comparison fails
        // instead of crashing.
        return label ? label->getString() : "(none)";
    }

    tv::RecordingHost m_host;
    apptest::NavView* m_screen = nullptr;
    tv::Text* m_label = nullptr;
    tv::TextField* m_field = nullptr;
    // Collects what the callbacks receive, so both the texts and the number of calls can be
    // checked.
    std::vector<std::string> m_completed;
};

TEST_F(TxtInputViewTest, OpensWithEveryWidgetBoundAndTheNumberFieldShowingACursor) {
    TxtInputView* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    // Showing the panel again returns the one already open.
    EXPECT_EQ(openPanel(), panel);
    ASSERT_NE(panel->textField(), nullptr);
    ASSERT_NE(panel->numberField(), nullptr);
    tv::Widget* numberArea = findWidget(panel->rootWidget(), "Panel_jiage");
    // The cursor field has to sit in the layout's number area under the name of the field it
    // replaced, or lookups by path would miss it.
    EXPECT_EQ(numberArea->getChildByName("TextField_jiage"), panel->numberField());
    EXPECT_EQ(numberArea->childrenCount(), 3u);
    for (tv::TextField* field :
         {panel->textField(), static_cast<tv::TextField*>(panel->numberField())}) {
        // The layout's sample texts must not show before setComplete fills the panel.
        EXPECT_EQ(field->getString(), "");
        EXPECT_EQ(field->placeholder(), "");
    }
    EXPECT_FALSE(m_screen->isKeyboardEnabled());
    EXPECT_TRUE(panel->isKeyboardEnabled());
}

struct NumberRow {
    const char* typed;
    const char* result;
};

TEST_F(TxtInputViewTest, NumberModeDropsLeadingZerosFromTargetAndCallback) {
    // Only zeros in front are dropped, so "1020" keeps its inner one. A text of nothing but zeros
    // becomes empty and not "0".
    const std::vector<NumberRow> rows = {
        {"00120", "120"}, {"000", ""}, {"0", ""}, {"120", "120"}, {"1020", "1020"}, {"", ""},
    };
    for (const NumberRow& row : rows) {
        TxtInputView* panel = openPanel();
        ASSERT_NE(panel, nullptr);
        panel->setComplete(
            m_label, TxtInputView::kInputNumber, "价格", true, 6, "",
            [this](const std::string& text) { m_completed.push_back(text); }, "");
        EXPECT_TRUE(findWidget(panel->rootWidget(), "Panel_jiage")->isVisible());
        EXPECT_FALSE(findWidget(panel->rootWidget(), "Panel_kuang")->isVisible());
        // With no initial text the field starts with the label's own value, which is "120" after
        // the first row. Typing would add to it, so it is emptied first.
        panel->numberField()->setString("");
        type(panel->numberField(), row.typed);
        ASSERT_TRUE(finish(panel));
        EXPECT_EQ(m_label->getString(), row.result) << row.typed;
        ASSERT_FALSE(m_completed.empty());
        EXPECT_EQ(m_completed.back(), row.result) << row.typed;
        EXPECT_FALSE(isOpen());
        // A frame passes between closing this panel and opening the next.
        step();
    }
    EXPECT_EQ(m_completed.size(), rows.size());
}

TEST_F(TxtInputViewTest, NumberFieldAsksForTheNumericKeyboardUnlessSwitchedOff) {
    TxtInputView* panel = openPanel();
    // The callback is empty here, and finishing has to work without one.
    panel->setComplete(m_field, TxtInputView::kInputNumber, "", false, 0, "", {}, "");
    panel->numberField()->attachWithIme();
    ASSERT_EQ(m_host.count("setIMEInputType"), 1);
    EXPECT_EQ(m_host.lastCall()->arguments, std::vector<std::string>{"1"});

    // Lets go first, so that the next attach is a new one and would ask the host again if the
    // switch were ignored.
    panel->numberField()->detachWithIme();
    panel->setNumericKeyboard(false);
    panel->numberField()->attachWithIme();
    panel->textField()->attachWithIme();
    // The count stays at 1: neither the number field with the switch off nor the text field asks
    // the host for a keyboard type.
    EXPECT_EQ(m_host.count("setIMEInputType"), 1);

    // Still a number: the zeros go, and the panel writes into the field itself.
    panel->numberField()->setString("0042");
    ASSERT_TRUE(finish(panel));
    EXPECT_EQ(m_field->getString(), "42");
}

TEST_F(TxtInputViewTest, TextModeCountsCharactersAndRefusesThemBeyondTheLimit) {
    TxtInputView* panel = openPanel();
    panel->setComplete(
        m_field, TxtInputView::kInputText, "备注", true, 200, "",
        [this](const std::string& text) { m_completed.push_back(text); }, "");
    EXPECT_TRUE(findWidget(panel->rootWidget(), "Panel_kuang")->isVisible());
    EXPECT_FALSE(findWidget(panel->rootWidget(), "Panel_jiage")->isVisible());
    EXPECT_EQ(counter(panel), "0/200");
    // The limit counts characters and not bytes. These 150 take three bytes each in UTF-8, so a
    // byte count of 450 would already be over 200.
    type(panel->textField(), repeat("衣", 150));
    EXPECT_EQ(counter(panel), "150/200");
    // 150 + 60 = 210, so the first 50 letters go in and the last 10 are dropped. The insert is cut
    // and not refused as a whole.
    ime().insertText(repeat("a", 60));
    EXPECT_EQ(counter(panel), "200/200");
    ime().deleteBackward();
    EXPECT_EQ(counter(panel), "199/200");
    // One place is free at 199, so "a" goes in and "b" is dropped.
    ime().insertText("ab");
    EXPECT_EQ(counter(panel), "200/200");

    ASSERT_TRUE(finish(panel));
    const std::string expected = repeat("衣", 150) + repeat("a", 49) + "a";
    EXPECT_EQ(m_field->getString(), expected);
    EXPECT_EQ(m_completed, std::vector<std::string>{expected});
}

TEST_F(TxtInputViewTest, TextModeWithoutLimitTakesEverything) {
    TxtInputView* panel = openPanel();
    panel->setComplete(m_label, TxtInputView::kInputText, "", false, 10, "", {}, "");
    EXPECT_EQ(panel->textField()->getString(), "old");
    type(panel->textField(), repeat("b", 30));
    // The limit is still displayed when it is not enforced: 3 + 30 = 33 characters against 10.
    EXPECT_EQ(counter(panel), "33/10");
    ASSERT_TRUE(finish(panel));
    EXPECT_EQ(m_label->getString(), "old" + repeat("b", 30));
}

TEST_F(TxtInputViewTest, InitialTextIsShownInsteadOfTheTargetAndCancellingKeepsTheTarget) {
    TxtInputView* panel = openPanel();
    panel->setComplete(
        m_label, TxtInputView::kInputText, "昵称", true, 20, "new",
        [this](const std::string& text) { m_completed.push_back(text); }, "");
    EXPECT_EQ(panel->textField()->getString(), "new");
    EXPECT_EQ(counter(panel), "3/20");
    auto* title =
        dynamic_cast<tv::Text*>(findWidget(panel->rootWidget(), "Panel_daohang/Label_biaoti"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "昵称");
    EXPECT_EQ(title->textColor(), tv::Color3B(255, 255, 255));
    ime().insertText("er");

    ASSERT_TRUE(cancel(panel));
    EXPECT_FALSE(isOpen());
    // The label keeps its own text and no callback runs, whatever the field held.
    EXPECT_EQ(m_label->getString(), "old");
    EXPECT_TRUE(m_completed.empty());
    step();

    // Without an initial text the target's own value is edited; the note goes under the field.
    panel = openPanel();
    panel->setComplete(m_label, TxtInputView::kInputNumber, "温度", true, 3, "", {}, "℃");
    // Text taken from the target is not filtered for digits, even in number mode.
    EXPECT_EQ(panel->numberField()->getString(), "old");
    auto* note =
        dynamic_cast<tv::Text*>(findWidget(panel->rootWidget(), "Panel_jiage/Label_neirong"));
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->getString(), "℃");
}

TEST_F(TxtInputViewTest, BackKeyClosesOnlyThePanelAndThenReachesTheScreenAgain) {
    TxtInputView* panel = openPanel();
    panel->setComplete(
        m_label, TxtInputView::kInputText, "", false, 0, "",
        [this](const std::string& text) { m_completed.push_back(text); }, "");
    pressBack();
    EXPECT_FALSE(isOpen());
    // An empty journal shows that the screen beneath did not get this key press.
    EXPECT_TRUE(apptest::journal().empty());
    EXPECT_TRUE(m_completed.empty());
    EXPECT_EQ(m_label->getString(), "old");
    EXPECT_TRUE(m_screen->isKeyboardEnabled());

    pressBack();
    EXPECT_EQ(apptest::journal(), std::vector<std::string>{"back 35"});
}

TEST_F(TxtInputViewTest, ScreenWhoseBackKeyWasOffKeepsItOff) {
    // Closing has to restore the state found on opening. Simply switching the key on would give
    // this screen one it had turned off.
    m_screen->setKeyboardEnable(false);
    ViewManger::getInstance()->showPanel(ViewId::TxtInputView);
    ViewManger::getInstance()->hidePanel(ViewId::TxtInputView);
    EXPECT_FALSE(m_screen->isKeyboardEnabled());
}

// The screen beneath goes away while the panel is open: its label and callback are left alone.
TEST_F(TxtInputViewTest, ScreenReplacedWhileOpenIsNeitherWrittenNorCalledBack) {
    TxtInputView* panel = openPanel();
    // Registered while both nodes live, so their release can be checked at the end.
    watch(m_screen);
    watch(m_label);
    panel->setComplete(
        m_label, TxtInputView::kInputText, "", false, 0, "",
        [this](const std::string& text) { m_completed.push_back(text); }, "");
    ViewManger::getInstance()->showView(ViewId::FirstPageView);
    stepFor(0.1f);
    // The screen has stopped but can still be read here, as can the label after finishing. They go
    // only once the panel has closed.
    EXPECT_FALSE(m_screen->isRunning());
    type(panel->textField(), "late");
    ASSERT_TRUE(finish(panel));
    EXPECT_TRUE(m_completed.empty());
    EXPECT_EQ(m_label->getString(), "old");
    EXPECT_FALSE(isOpen());
    // The back key belongs to the screen that is current at closing, not to the one over which the
    // panel was opened.
    EXPECT_TRUE(ViewManger::getInstance()->getCurrView()->isKeyboardEnabled());
    stepFor(0.1f);
    EXPECT_FALSE(isAlive(m_screen));
    EXPECT_FALSE(isAlive(m_label));
}

}  // namespace
