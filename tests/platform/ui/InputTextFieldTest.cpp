/*
 * Drives text fields through the shared input-method dispatcher, as a keyboard and a finger would,
 * and checks the text, the events and the keyboard calls that come out. Fields made by the fixture
 * write "name:event" lines into one log, and the base fixture's hook keeps a second log of
 * keyboard openings and closings, so a test can compare whole sequences. Typed text goes to
 * whichever field is attached, so a field must be attached before text is inserted or deleted. The
 * last part swaps in a probing renderer to see what is told before and after a change.
 */
#include <gtest/gtest.h>

#include "InputTestSupport.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextFieldRenderer.h"

namespace {

using tv::Rect;
using tv::TextField;
using tv::TextFieldEventType;
using tv::Vec2;
using Events = std::vector<std::string>;

// Gives the short names used in the expected logs. A value outside the four cases falls through
// the switch and reads as "?", so an unknown event shows up in a comparison instead of being lost.
const char* eventName(TextFieldEventType type) {
    switch (type) {
        case TextFieldEventType::AttachWithIme:
            return "attach";
        case TextFieldEventType::DetachWithIme:
            return "detach";
        case TextFieldEventType::InsertText:
            return "insert";
        case TextFieldEventType::DeleteBackward:
            return "delete";
    }
    return "?";
}

class InputTextFieldTest : public uitest::InputWidgetTest {
protected:
    // Fields of one test share m_events and are told apart by name alone, so two fields alive
    // together need different names. The listener reads the name when the event comes, which is
    // why it can be set before or after the listener.
    TextField* field(const std::string& name, const Rect& frame = Rect(0, 0, 200, 60)) {
        auto* made = uitest::placeWidget<TextField>(m_scene, frame, true);
        made->setName(name);
        made->addEventListener([this](TextField* sender, TextFieldEventType type) {
            m_events.push_back(sender->name() + ":" + eventName(type));
        });
        return made;
    }

    Events m_events;
};

// The limit counts characters, not bytes. With a maximum of 2 and "a" in the field there is one
// place left, so of two typed emoji one goes in whole, all 4 bytes of it. The insert still counts
// as accepted, since part of the text was taken. It is refused, without an event, when nothing
// fits.
TEST_F(InputTextFieldTest, MaxLengthCountsUtf8Characters) {
    struct Case {
        const char* what;
        bool enabled;
        int maximum;
        const char* before;
        const char* typed;
        bool accepted;
        const char* after;
    };
    const Case cases[] = {
        {"fits", true, 5, "ab", "cd", true, "abcd"},
        {"Chinese cut at a character boundary", true, 3, "", "中文字典", true, "中文字"},
        {"emoji cut at a character boundary", true, 2, "a", "😀😀", true, "a😀"},
        {"full field refuses", true, 3, "中文字", "a", false, "中文字"},
        {"zero maximum refuses everything", true, 0, "", "a", false, ""},
        {"switch off: no limit", false, 2, "中文", "字典😀", true, "中文字典😀"},
    };
    // All cases run in one scene, so each one makes its own field and removes it at the end,
    // before the next field of the same name is placed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removing the previous case's field while it was attached logged a detach; that line is
        // dropped here.
        m_events.clear();
        TextField* f = field("f");
        f->setString(c.before);
        f->setMaxLength(c.maximum);
        f->setMaxLengthEnabled(c.enabled);
        ASSERT_TRUE(f->attachWithIme());
        // Attaching has logged "f:attach" by now. Clearing again leaves just what the insert
        // causes.
        m_events.clear();
        EXPECT_EQ(ime().insertText(c.typed), c.accepted);
        EXPECT_EQ(f->getString(), c.after);
        EXPECT_EQ(m_events, c.accepted ? Events{"f:insert"} : Events{});
        f->removeFromParent();
    }
}

// The number and the switch are separate settings: a maximum of 2 has no effect on setString until
// the switch is on.
TEST_F(InputTextFieldTest, SetStringIsCutToTheMaximumOnlyWhenSwitchedOn) {
    TextField* f = field("f");
    f->setMaxLength(2);
    f->setString("中文字");
    EXPECT_EQ(f->getString(), "中文字");
    f->setMaxLengthEnabled(true);
    f->setString("中文字");
    EXPECT_EQ(f->getString(), "中文");
    EXPECT_EQ(f->getStringLength(), 2u);
    // Text set by code raises no event, unlike text that arrives through the dispatcher.
    EXPECT_TRUE(m_events.empty());
}

// The text is 1 + 3 + 4 = 8 bytes long, and the three deletions take 4, 3 and 1 of them. Cutting a
// single byte would leave a broken character at the end.
TEST_F(InputTextFieldTest, DeleteBackwardRemovesWholeCharacters) {
    TextField* f = field("f");
    f->setString("a中😀");
    f->attachWithIme();
    m_events.clear();
    EXPECT_TRUE(ime().deleteBackward());
    EXPECT_EQ(f->getString(), "a中");
    EXPECT_TRUE(ime().deleteBackward());
    EXPECT_EQ(f->getString(), "a");
    EXPECT_TRUE(ime().deleteBackward());
    EXPECT_EQ(f->getString(), "");
    // Deleting from an empty field reports false and logs nothing, so the list below has three
    // entries for four calls.
    EXPECT_FALSE(ime().deleteBackward());
    EXPECT_EQ(m_events, (Events{"f:delete", "f:delete", "f:delete"}));
}

TEST_F(InputTextFieldTest, TypedTextIsCleanedAndReturnEndsTheInput) {
    TextField* f = field("f");
    f->attachWithIme();
    m_events.clear();
    // The literal is split because a hex escape takes all hex digits that follow it: written in
    // one piece, the 2 would become part of the escape. The bad byte is dropped and "12" goes in.
    EXPECT_TRUE(
        ime().insertText("1\xFF"
                         "2"));
    // Nothing is left of this text after cleaning, so the insert is refused and no event is
    // logged.
    EXPECT_FALSE(ime().insertText("\xC0\xAF"));
    // The text before the line break goes in first, then the break detaches the field, and the 4
    // after it is lost. That gives insert and then detach in the log.
    EXPECT_TRUE(ime().insertText("3\n4"));
    EXPECT_EQ(f->getString(), "123");
    EXPECT_FALSE(f->isAttachedWithIme());
    EXPECT_EQ(m_events, (Events{"f:insert", "f:insert", "f:detach"}));
    // With no field attached there is nobody to take the text.
    EXPECT_FALSE(ime().insertText("5"));
}

TEST_F(InputTextFieldTest, PasswordModeDrawsTheMaskAndKeepsTheText) {
    TextField* f = field("f");
    f->setPlaceholder("密码");
    f->setPasswordEnabled(true);
    // An empty field draws its placeholder readable and in grey, even in password mode; the mask
    // applies to entered text.
    uitest::RecordingCanvas empty;
    m_scene->visit(empty, tv::AffineTransform::identity(), 1);
    ASSERT_EQ(empty.calls().size(), 1u);
    EXPECT_EQ(empty.calls()[0].text, "密码");
    EXPECT_EQ(empty.calls()[0].style.color, TextField::kPlaceholderGrey);

    f->setPasswordStyleText("●○");  // only the first character counts
    f->setPasswordStyleText("");    // keeps the current one
    f->setTextColor({10, 20, 30});
    f->setString("ab中");
    EXPECT_EQ(f->getString(), "ab中");
    // One mask character stands for one character of the text, so the 5 bytes of "ab中" give three.
    EXPECT_EQ(f->displayedText(), "●●●");
    uitest::RecordingCanvas typed;
    m_scene->visit(typed, tv::AffineTransform::identity(), 1);
    ASSERT_EQ(typed.calls().size(), 1u);
    EXPECT_EQ(typed.calls()[0].text, "●●●");
    EXPECT_EQ(typed.calls()[0].style.color, (tv::Color3B{10, 20, 30}));

    // The mask is made for display alone, so switching the mode off brings back the stored text
    // unchanged.
    f->setPasswordEnabled(false);
    EXPECT_EQ(f->displayedText(), "ab中");
}

TEST_F(InputTextFieldTest, AttachDetachEventsComeInOrder) {
    TextField* a = field("a");
    TextField* b = field("b", Rect(0, 100, 200, 60));
    EXPECT_TRUE(a->attachWithIme());
    EXPECT_TRUE(a->attachWithIme());  // already attached: nothing new
    // Moving to another field detaches the old one before attaching the new one. The keyboard hook
    // hears a second "open" with no "close" between, so the keyboard does not drop while the focus
    // moves.
    EXPECT_TRUE(b->attachWithIme());
    EXPECT_EQ(ime().attachedField(), b);
    ime().detach();
    // The second detach finds no field and adds nothing to either log.
    ime().detach();
    EXPECT_EQ(m_events, (Events{"a:attach", "a:detach", "b:attach", "b:detach"}));
    EXPECT_EQ(m_keyboard, (Events{"open", "open", "close"}));
    EXPECT_FALSE(ime().isKeyboardOpen());
}

TEST_F(InputTextFieldTest, TapAttachesAndATouchElsewhereDetaches) {
    // The field covers x 100..300 and y 100..160, so (150, 120) lies inside it and (500, 500)
    // outside.
    TextField* f = field("f", Rect(100, 100, 200, 60));
    tap(Vec2(150, 120));
    EXPECT_TRUE(f->isAttachedWithIme());
    tap(Vec2(150, 120));  // tapping again changes nothing
    tap(Vec2(500, 500));
    EXPECT_FALSE(f->isAttachedWithIme());
    EXPECT_EQ(m_events, (Events{"f:attach", "f:detach"}));

    // A touch that leaves the field before it ends is no tap.
    press(Vec2(150, 120));
    release(Vec2(600, 600));
    EXPECT_FALSE(f->isAttachedWithIme());
}

TEST_F(InputTextFieldTest, RedirectAttachesAHiddenField) {
    TextField* box = field("box", Rect(100, 100, 60, 60));
    TextField* hidden = field("hidden", Rect(0, 0, 10, 10));
    hidden->setVisible(false);
    hidden->setMaxLengthEnabled(true);
    hidden->setMaxLength(6);
    // The redirect sends the input focus of a tap on box to another field, here one that is not
    // even visible. The return value tells whether the target was accepted; a refused one leaves
    // the earlier setting alone.
    ASSERT_TRUE(box->setAttachRedirect(hidden));
    EXPECT_FALSE(hidden->setAttachRedirect(box));  // would loop
    EXPECT_FALSE(box->setAttachRedirect(box));
    EXPECT_EQ(box->attachRedirect(), hidden);

    tap(Vec2(120, 120));
    EXPECT_EQ(ime().attachedField(), hidden);
    // Seven digits meet a limit of 6, so the last one is cut. The text lands in the hidden field
    // and box stays empty.
    ime().insertText("1234567");
    EXPECT_EQ(hidden->getString(), "123456");
    EXPECT_EQ(box->getString(), "");
    // Tapping elsewhere keeps a hidden field's keyboard; tapping the box again too.
    tap(Vec2(500, 500));
    tap(Vec2(120, 120));
    EXPECT_EQ(ime().attachedField(), hidden);
    EXPECT_EQ(m_events, (Events{"hidden:attach", "hidden:insert"}));
}

TEST_F(InputTextFieldTest, AttachFromAnAttachEventWins) {
    TextField* box = field("box");
    TextField* hidden = field("hidden");
    // This listener takes the place of the one set by field(), so it has to write the log line
    // itself; with both in force, "box:attach" would appear twice.
    box->addEventListener([&](TextField* sender, TextFieldEventType type) {
        m_events.push_back(sender->name() + ":" + eventName(type));
        if (type == TextFieldEventType::AttachWithIme) hidden->attachWithIme();
    });
    // The call reports the final state: box was attached for a moment, but its own listener passed
    // the input on, so the answer is false. The keyboard is reported open once for the two
    // attachments.
    EXPECT_FALSE(box->attachWithIme());
    EXPECT_EQ(ime().attachedField(), hidden);
    EXPECT_EQ(m_events, (Events{"box:attach", "box:detach", "hidden:attach"}));
    EXPECT_EQ(m_keyboard, (Events{"open"}));
}

TEST_F(InputTextFieldTest, LeavingTheSceneOrDyingDetaches) {
    TextField* f = field("f");
    f->attachWithIme();
    f->removeFromParent();
    EXPECT_FALSE(ime().isKeyboardOpen());
    EXPECT_EQ(m_events, (Events{"f:attach", "f:detach"}));

    // A field outside any scene dies while attached: the dispatcher lets go of it.
    TextField* loose = TextField::create();
    // The extra reference keeps the field until release(); draining the pool then drops the last
    // one, and the field is destroyed while still attached.
    loose->retain();
    loose->attachWithIme();
    loose->release();
    tv::AutoreleasePool::instance().drainAll();
    EXPECT_EQ(ime().attachedField(), nullptr);
    EXPECT_FALSE(ime().insertText("x"));
    EXPECT_EQ(m_keyboard, (Events{"open", "close", "open", "close"}));
}

// Records what the renderer hears, with the field's text at that moment.
class ProbeRenderer : public tv::TextFieldRenderer {
public:
    // Holds a reference to the caller's log, which must outlive any hook call.
    ProbeRenderer(TextField* owner, Events& log) : TextFieldRenderer(owner), m_log(log) {}
    void onAttachWithIme() override { m_log.push_back("attach"); }
    void onDetachWithIme() override { m_log.push_back("detach"); }
    void onInsertText(const std::string& piece) override {
        m_log.push_back("insert " + piece + " into [" + owner()->getString() + "]");
    }
    void onDeleteBackward(const std::string& piece) override {
        m_log.push_back("delete " + piece + " from [" + owner()->getString() + "]");
    }

private:
    Events& m_log;
};

class ProbeField : public TextField {
public:
    // The renderer is made after construction has finished. Inside the base constructor a virtual
    // call would not yet reach createRenderer() below, and m_log would not be bound.
    static ProbeField* create(Events& log) {
        auto* made = new ProbeField(log);
        made->initRenderer();
        made->autorelease();
        return made;
    }

protected:
    explicit ProbeField(Events& log) : m_log(log) {}
    tv::TextFieldRenderer* createRenderer() override {
        auto* renderer = new ProbeRenderer(this, m_log);
        renderer->autorelease();
        return renderer;
    }

private:
    Events& m_log;
};

TEST_F(InputTextFieldTest, RendererHooksHearChangesBeforeTheTextChanges) {
    Events log;
    ProbeField* f = ProbeField::create(log);
    m_scene->addChild(f);
    f->setMaxLengthEnabled(true);
    f->setMaxLength(3);
    // Hooks and events go into the same log, so their order shows: the renderer hook runs first,
    // with the old text still in the field, and the event follows.
    f->addEventListener([&](TextField*, TextFieldEventType type) {
        log.push_back(std::string("event ") + eventName(type));
    });
    f->attachWithIme();
    ime().insertText("ab");
    // The limit is 3 and "ab" is in the field, so the hook is given the piece already cut to "中",
    // not the text as typed.
    ime().insertText("中文");
    ime().deleteBackward();
    // The log is a local of this test, while the field is still in the scene when the test body
    // ends. Detaching here leaves no detach to be written later.
    ime().detach();
    EXPECT_EQ(log, (Events{"attach", "event attach", "insert ab into []", "event insert",
                           "insert 中 into [ab]", "event insert", "delete 中 from [ab中]",
                           "event delete", "detach", "event detach"}));
    ASSERT_NE(dynamic_cast<ProbeRenderer*>(f->renderer()), nullptr);
    EXPECT_EQ(f->renderer()->owner(), f);
}

TEST_F(InputTextFieldTest, RendererFollowsTheFieldBox) {
    TextField* f = field("f", Rect(10, 10, 240, 72));
    EXPECT_EQ(f->renderer()->contentSize(), (tv::Size(240, 72)));
    // The position is the middle of the 240 x 72 box in the field's own coordinates, so the
    // field's offset of 10 does not enter.
    EXPECT_EQ(f->renderer()->position(), Vec2(120, 36));
}

TEST_F(InputTextFieldTest, CloneKeepsTheFieldsSettings) {
    TextField* f = field("f");
    f->setPlaceholder("手机号");
    f->setMaxLength(11);
    f->setMaxLengthEnabled(true);
    f->setPasswordEnabled(true);
    f->setPasswordStyleText("#");
    f->setFontSize(32);
    f->setString("138");
    auto* copy = dynamic_cast<TextField*>(f->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getString(), "138");
    EXPECT_EQ(copy->placeholder(), "手机号");
    EXPECT_EQ(copy->getMaxLength(), 11);
    EXPECT_TRUE(copy->isMaxLengthEnabled());
    EXPECT_EQ(copy->displayedText(), "###");
    EXPECT_EQ(copy->fontSize(), 32);
    // The copy needs a renderer of its own, pointing back at the copy; a shared one would show the
    // original's text.
    EXPECT_NE(copy->renderer(), f->renderer());
    EXPECT_EQ(copy->renderer()->owner(), copy);
    EXPECT_EQ(copy->getChildByName("f"), nullptr);
}

}  // namespace
