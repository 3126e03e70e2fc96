/*
 * Checks that a plain text field from a layout can be swapped for one with a blinking cursor bar,
 * and that the bar stands where the text ends. The fixture builds a panel with a plain field, and
 * most tests pass that field through replaceTextField and then type through the input method
 * dispatcher. Expected positions are computed with the engine's own text measurer at the field's
 * font size, so they hold for whichever font is loaded. A field has to be attached to the keyboard
 * before typed text reaches it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/GlobalUtils.h"
#include "app/TextFieldCursorRenderer.h"
#include "app/TextFieldEx.h"
#include "platform/engine/LayerColor.h"
#include "platform/ui/ImeDispatcher.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RelativeLayoutParameter.h"
#include "platform/ui/TextMeasurer.h"
#include "support/AppTestFixture.h"

namespace {

// Shared by the fields and by measured(), as the expected widths are right only when both use one
// size.
constexpr float kFontSize = 28;

float measured(const std::string& text) {
    tv::TextStyle style;
    style.fontSize = kFontSize;
    // The width is cut to whole units, so comparisons with it allow a difference of 1.
    return std::floor(tv::TextMeasurer::measure(text, style).width);
}

tv::ImeDispatcher& ime() { return *tv::ImeDispatcher::getInstance(); }

class TextFieldExTest : public tvtest::AppTestFixture {
protected:
    // A field of `width` x `height` in a panel on the main layer, as a loaded layout holds it.
    tv::TextField* addLayoutField(float width, float height, tv::TextHAlign align) {
        m_panel = addPanel(tv::Size(600, 400));
        tv::TextField* field = tv::TextField::create("hint", "", kFontSize);
        // With this off, the size set next stays fixed and does not follow the text.
        field->setAdaptSizeToContent(false);
        field->setContentSize(tv::Size(width, height));
        field->setTextHorizontalAlignment(align);
        field->setName("TextField_name");
        field->setTag(7);
        field->setPosition(tv::Vec2(300, 200));
        m_panel->addChild(field, 3);
        return field;
    }

    TextFieldEx* addCursorField(float width, float height, tv::TextHAlign align) {
        // Both zeros leave the bar's height and line to the field's own choice. The factor 0.5 is
        // passed for left aligned text too, where the bar is still expected to move by the whole
        // text width.
        return replaceTextField(addLayoutField(width, height, align), 0, 0, 0.5f);
    }

    static tv::LayerColor* cursorOf(TextFieldEx* field) {
        return field->cursorRenderer()->cursor();
    }

    tv::Layout* m_panel = nullptr;
};

TEST_F(TextFieldExTest, ReplacementTakesTheFieldsPlaceAndProperties) {
    tv::TextField* old = addLayoutField(200, 60, tv::TextHAlign::Center);
    old->setMaxLengthEnabled(true);
    old->setMaxLength(6);
    old->setPasswordEnabled(true);
    old->setString("abc");
    tv::RelativeLayoutParameter place(tv::RelativeAlign::ParentTopLeft);
    old->setLayoutParameter(place);

    TextFieldEx* field = replaceTextField(old, 0, 0, 0.5f);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(old->parent(), nullptr);
    EXPECT_EQ(field->parent(), m_panel);
    EXPECT_EQ(m_panel->getChildByName("TextField_name"), field);
    EXPECT_EQ(m_panel->childrenCount(), 1u);
    EXPECT_EQ(field->localZOrder(), 3);
    EXPECT_EQ(field->tag(), 7);
    EXPECT_EQ(field->position(), tv::Vec2(300, 200));
    EXPECT_EQ(field->contentSize(), tv::Size(200, 60));
    EXPECT_EQ(field->fontSize(), kFontSize);
    EXPECT_EQ(field->placeholder(), "hint");
    EXPECT_EQ(field->getString(), "abc");
    EXPECT_TRUE(field->isMaxLengthEnabled());
    EXPECT_EQ(field->getMaxLength(), 6);
    EXPECT_TRUE(field->isPasswordEnabled());
    // Only the presence of a layout parameter is checked, not its alignment.
    ASSERT_NE(field->getLayoutParameter(), nullptr);
    EXPECT_EQ(field->cursorRenderer()->cursorXFactor(), 0.5f);

    // A null field gives null back instead of a crash.
    EXPECT_EQ(replaceTextField(nullptr, 0, 0, 0.5f), nullptr);
}

TEST_F(TextFieldExTest, CursorShowsAndBlinksOnlyWhileTheFieldHasTheKeyboard) {
    TextFieldEx* field = addCursorField(200, 60, tv::TextHAlign::Center);
    tv::LayerColor* cursor = cursorOf(field);
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(cursor->parent(), field);
    EXPECT_EQ(cursor->color(), tv::Color3B(255, 255, 255));
    EXPECT_FALSE(cursor->isVisible());

    ASSERT_TRUE(field->attachWithIme());
    EXPECT_TRUE(cursor->isVisible());
    // One blink takes a second. A quarter in, the bar is about half faded, at half a second it is
    // nearly invisible, and after the full second it is nearly opaque again. The ranges leave room
    // for frame steps.
    stepFor(0.25f);
    EXPECT_LT(cursor->opacity(), 200);
    EXPECT_GT(cursor->opacity(), 60);
    stepFor(0.25f);
    EXPECT_LT(cursor->opacity(), 10);
    stepFor(0.5f);
    EXPECT_GT(cursor->opacity(), 245);

    field->detachWithIme();
    EXPECT_FALSE(cursor->isVisible());
    field->attachWithIme();
    // The keyboard can go because the field lets go of it or because the dispatcher drops it, and
    // the bar has to hide both ways.
    ime().detach();  // the keyboard closed
    EXPECT_FALSE(cursor->isVisible());
}

TEST_F(TextFieldExTest, CursorFollowsTheEndOfCentredTextAsItIsTypedAndDeleted) {
    TextFieldEx* field = addCursorField(200, 60, tv::TextHAlign::Center);
    tv::LayerColor* cursor = cursorOf(field);
    field->attachWithIme();
    // An empty centred field has its bar in the middle: 200 / 2 = 100.
    EXPECT_FLOAT_EQ(cursor->position().x, 100);

    std::vector<float> xs;
    for (const char* piece : {"a", "b", "c"}) {
        ime().insertText(piece);
        xs.push_back(cursor->position().x);
    }
    EXPECT_LT(xs[0], xs[1]);
    EXPECT_LT(xs[1], xs[2]);
    // Centred text grows to both sides, so its right end moves by only half the text width from
    // the middle.
    EXPECT_NEAR(xs[2], 100 + measured("abc") / 2, 1.0);

    ime().deleteBackward();
    // Deleting "c" leaves "ab", whose end was recorded as the second position.
    EXPECT_NEAR(cursor->position().x, xs[1], 1.0);
    ime().deleteBackward();
    ime().deleteBackward();
    EXPECT_NEAR(cursor->position().x, 100, 1.0);
}

TEST_F(TextFieldExTest, CursorFollowsLeftAlignedTextByTheWholeTypedWidth) {
    TextFieldEx* field = addCursorField(300, 60, tv::TextHAlign::Left);
    tv::LayerColor* cursor = cursorOf(field);
    field->attachWithIme();
    // Left aligned text starts at the left edge, so the empty field has its bar at 0 despite the
    // factor of 0.5.
    EXPECT_FLOAT_EQ(cursor->position().x, 0);
    ime().insertText("ab");
    EXPECT_NEAR(cursor->position().x, measured("ab"), 1.0);
    ime().insertText("cd");
    EXPECT_NEAR(cursor->position().x, measured("abcd"), 1.0);
}

TEST_F(TextFieldExTest, CursorNeverPassesTheFieldsWidth) {
    TextFieldEx* field = addCursorField(200, 60, tv::TextHAlign::Left);
    tv::LayerColor* cursor = cursorOf(field);
    field->attachWithIme();
    // Thirty letters overfill the 200 wide field. Checking after each one catches a single
    // overshoot, and the last check shows that the bar rests exactly on the edge.
    for (int i = 0; i < 30; ++i) {
        ime().insertText("W");
        EXPECT_LE(cursor->position().x, 200) << i + 1 << " characters";
    }
    EXPECT_FLOAT_EQ(cursor->position().x, 200);
}

TEST_F(TextFieldExTest, PasswordFieldsPlaceTheCursorAfterTheMask) {
    TextFieldEx* field = addCursorField(300, 60, tv::TextHAlign::Left);
    field->setPasswordEnabled(true);
    field->attachWithIme();
    ime().insertText("WWW");
    // The expected width is that of three asterisks, so the bar has to be placed from what is
    // drawn and not from the typed letters.
    EXPECT_NEAR(cursorOf(field)->position().x, measured("***"), 1.0);
}

struct HeightRow {
    const char* label;
    float fieldHeight;
    float cursorHeight;  // asked for; 0 chooses
    float yOffset;
    float expectedHeight;
    float expectedY;  // of the bar's lower edge
};

TEST_F(TextFieldExTest, CursorHeightAndLineComeFromTheFontUnlessGiven) {
    // With height 0 the bar is 28 like the font, or 40 once the field is more than 12 taller: a 40
    // high field is exactly 12 taller and keeps 28. With offset 0 the bar is centred, so in a 60
    // high field its lower edge is at 30 - 20 = 10. Another offset is added to the middle without
    // taking off half the bar, giving 30 + 6 = 36.
    const std::vector<HeightRow> rows = {
        {"field as tall as the font", 30, 0, 0, 28, 15 - 14},
        {"taller field", 60, 0, 0, 40, 30 - 20},
        {"just 12 taller", 40, 0, 0, 28, 20 - 14},
        {"given height", 60, 50, 0, 50, 30 - 25},
        {"given offset", 60, 0, 6, 40, 30 + 6},
    };
    for (const auto& row : rows) {
        tv::TextField* old = addLayoutField(200, row.fieldHeight, tv::TextHAlign::Center);
        TextFieldEx* field = replaceTextField(old, row.cursorHeight, row.yOffset, 0.5f);
        field->attachWithIme();
        const tv::LayerColor* cursor = cursorOf(field);
        EXPECT_EQ(cursor->contentSize(), tv::Size(4, row.expectedHeight)) << row.label;
        EXPECT_FLOAT_EQ(cursor->position().y, row.expectedY) << row.label;
        // Gives up the keyboard before the next row's field takes it.
        field->detachWithIme();
    }
}

TEST_F(TextFieldExTest, ClonesKeepTheCursor) {
    TextFieldEx* field = addCursorField(200, 60, tv::TextHAlign::Center);
    field->initCursor(30, 2, 1);
    auto* copy = dynamic_cast<TextFieldEx*>(field->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->cursorRenderer()->cursorHeightSetting(), 30);
    EXPECT_EQ(copy->cursorRenderer()->cursorXFactor(), 1);
    // A clone that copied the bar as a child and also made its own would end up with two.
    size_t cursors = 0;
    for (tv::Node* child : copy->children())
        cursors += dynamic_cast<tv::LayerColor*>(child) != nullptr;
    EXPECT_EQ(cursors, 1u);
}

}  // namespace
