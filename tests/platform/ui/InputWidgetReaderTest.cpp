/*
 * Reads input widgets from layout text and checks that their keys reach the right object. The
 * types must be registered with the layout reader first, which the base fixture does in its
 * set-up. Scroll views and page views get special attention because children in the file do not
 * simply become direct children in place: they go into an inner container or become pages.
 */
#include <gtest/gtest.h>

#include "InputTestSupport.h"
#include "platform/ui/PageView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextField.h"
#include "support/LogCapture.h"

namespace {

using tv::Size;
using tv::Vec2;

// Puts the root into the header the reader asks for, so a test states just the widget it is about.
std::string layoutWith(const std::string& root) {
    return R"({"format": "trevolune-layout", "version": 1, "root": )" + root + "}";
}

class InputWidgetReaderTest : public uitest::InputWidgetTest {
protected:
    tv::Widget* read(const std::string& root) {
        return tv::LayoutReader::getInstance()->widgetFromString(layoutWith(root), "test");
    }
};

TEST_F(InputWidgetReaderTest, TextFieldKeys) {
    tv::Widget* root = read(R"({"type": "Layout", "size": [720, 200], "children": [
        {"type": "TextField", "name": "TextField_num", "size": [300, 72], "adaptSize": false,
         "text": "1234567", "placeholder": "请输入", "font": "Noto Sans CJK SC", "fontSize": 48,
         "textColor": "#102030", "areaSize": [300, 72], "hAlign": "center", "vAlign": "center",
         "maxLength": 6, "maxLengthEnabled": true, "password": true, "passwordChar": "●"},
        {"type": "TextField", "name": "plain"}]})");
    ASSERT_NE(root, nullptr);
    auto* field = dynamic_cast<tv::TextField*>(root->getChildByName("TextField_num"));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->getString(), "123456");  // cut to the maximum read with it
    EXPECT_EQ(field->placeholder(), "请输入");
    EXPECT_EQ(field->fontName(), "Noto Sans CJK SC");
    EXPECT_EQ(field->fontSize(), 48);
    EXPECT_EQ(field->textColor(), (tv::Color3B{0x10, 0x20, 0x30}));
    EXPECT_EQ(field->textAreaSize(), Size(300, 72));
    EXPECT_EQ(field->textHorizontalAlignment(), tv::TextHAlign::Center);
    EXPECT_EQ(field->textVerticalAlignment(), tv::TextVAlign::Center);
    EXPECT_EQ(field->getMaxLength(), 6);
    EXPECT_TRUE(field->isMaxLengthEnabled());
    EXPECT_TRUE(field->isPasswordEnabled());
    // Six masks, not seven: the text was cut before it was masked.
    EXPECT_EQ(field->displayedText(), "●●●●●●");
    EXPECT_TRUE(field->isTouchEnabled());

    // A field with no keys of its own shows the defaults.
    auto* plain = dynamic_cast<tv::TextField*>(root->getChildByName("plain"));
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(plain->isMaxLengthEnabled());
    EXPECT_FALSE(plain->isPasswordEnabled());
    EXPECT_EQ(plain->passwordStyleText(), "*");
}

TEST_F(InputWidgetReaderTest, ScrollViewKeysAndChildren) {
    tv::Widget* root = read(R"({"type": "ScrollView", "name": "ScrollView_center",
        "size": [720, 900], "direction": "vertical", "innerSize": [720, 2000], "bounce": true,
        "layoutType": "relative", "backgroundColor": "#FFFFFF",
        "children": [{"type": "Layout", "name": "Image_1", "size": [160, 204],
            "layoutParameter": {"kind": "relative", "align": "ParentTopLeft", "margin": [10, 20, 0, 0]}}]})");
    auto* view = dynamic_cast<tv::ScrollView*>(root);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->direction(), tv::ScrollDirection::Vertical);
    EXPECT_TRUE(view->isBounceEnabled());
    EXPECT_TRUE(view->isClippingEnabled());
    EXPECT_TRUE(view->isTouchEnabled());
    EXPECT_EQ(view->getInnerContainerSize(), Size(720, 2000));
    // The view is 900 high and its content 2000, so the bottom of the content lies at 900 - 2000 =
    // -1100.
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -1100));  // showing the top
    EXPECT_EQ(view->layoutType(), tv::LayoutType::Relative);
    // The qualified call reads the view's own panel type. The "layoutType" key goes to the inner
    // container, and the view itself stays absolute.
    EXPECT_EQ(view->Layout::layoutType(), tv::LayoutType::Absolute);
    tv::Node* cell = view->getChildByName("Image_1");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->parent(), view->getInnerContainer());
    // Measured against the inner height of 2000, not the view's 900, which gives y = 1776. The
    // cell is a Layout, so its position is its bottom left corner.
    EXPECT_EQ(cell->position(), Vec2(10, 2000 - 20 - 204));  // placed from the top-left corner

    auto* other =
        dynamic_cast<tv::ScrollView*>(read(R"({"type": "ScrollView", "direction": "both"})"));
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->direction(), tv::ScrollDirection::Both);
    // Without the key there is no bounce.
    EXPECT_FALSE(other->isBounceEnabled());
}

TEST_F(InputWidgetReaderTest, PageViewChildrenArePages) {
    auto* view = dynamic_cast<tv::PageView*>(read(R"({"type": "PageView", "size": [720, 300],
        "layoutType": "horizontal", "children": [
            {"type": "Layout", "name": "first"}, {"type": "Layout", "name": "second"}]})"));
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->pageCount(), 2u);
    EXPECT_EQ(view->getPage(1)->name(), "second");
    // Pages lie side by side, one view width apart, so page 1 starts at x = 720. The file gives
    // them no size; they take that of the view.
    EXPECT_EQ(view->getPage(1)->position(), Vec2(720, 0));
    EXPECT_EQ(view->getPage(1)->contentSize(), Size(720, 300));
    EXPECT_EQ(view->getCurrentPageIndex(), 0);
}

TEST_F(InputWidgetReaderTest, BadValuesMakeTheFileMalformed) {
    const char* roots[] = {
        R"({"type": "ScrollView", "direction": "diagonal"})",
        R"({"type": "ScrollView", "innerSize": "big"})",
        R"({"type": "TextField", "maxLength": -1})",
        R"({"type": "TextField", "password": "yes"})",
    };
    // One bad value gives up the whole tree: the reader returns null rather than a widget with
    // that key left out.
    for (const char* root : roots) {
        SCOPED_TRACE(root);
        tvtest::expectLog("malformed");
        EXPECT_EQ(read(root), nullptr);
    }
}

}  // namespace
