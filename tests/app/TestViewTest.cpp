/*
 * Shows one screen through the view manager and checks its picture and field, the log lines it
 * writes for touches and the way it marks its rows. SetUp registers the app's views and shows the
 * screen, so a test body starts with a live view. Input goes in through the fixture's back key and
 * tap helpers or straight into the touch dispatcher. Results are read back from child widgets, the
 * director's end flag and the captured log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppViews.h"
#include "app/TestView.h"
#include "app/TextFieldEx.h"
#include "app/ViewManger.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/EventTouch.h"
#include "platform/engine/Touch.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "support/AppTestFixture.h"
#include "support/LogCapture.h"

namespace {

// Looks at direct children only and returns the first that is a T or derives from it, so with two
// of a kind the child order decides. Null means none was found.
template <class T>
T* childOfKind(const tv::Node* parent) {
    for (tv::Node* child : parent->children()) {
        if (auto* typed = dynamic_cast<T*>(child)) return typed;
    }
    return nullptr;
}

class TestViewTest : public tvtest::AppTestFixture {
protected:
    void SetUp() override {
        tvtest::AppTestFixture::SetUp();
        registerAppViews(*ViewManger::getInstance());
        // Registration has to come first, as showView is asked for the view by id. A null result
        // or another type fails the assertion below, and a fatal failure in SetUp keeps the test
        // body from running.
        m_view = dynamic_cast<TestView*>(ViewManger::getInstance()->showView(ViewId::TestView));
        ASSERT_NE(m_view, nullptr);
    }

    TestView* m_view = nullptr;
};

TEST_F(TestViewTest, ShowsAPictureAndACursorFieldInTheMiddleAndEndsTheAppOnBack) {
    auto* picture = childOfKind<tv::ImageView>(m_view);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->textureName(), TestView::kPicture);
    EXPECT_EQ(picture->textureSize(), tv::Size(152, 56));
    EXPECT_EQ(picture->scaleX(), TestView::kPictureScale);
    EXPECT_EQ(picture->position(), tv::Vec2(360, 640));
    auto* field = childOfKind<TextFieldEx>(m_view);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->getString(), TestView::kFieldText);
    EXPECT_EQ(field->contentSize(), tv::Size(200, 40));
    EXPECT_EQ(field->position(), tv::Vec2(360, 640));

    EXPECT_FALSE(tv::Director::getInstance()->isEndRequested());
    pressBack();
    EXPECT_TRUE(tv::Director::getInstance()->isEndRequested());
}

TEST_F(TestViewTest, LogsTheFingersAndTheirPinch) {
    tv::EventDispatcher* dispatcher = tv::Director::getInstance()->eventDispatcher();
    // The fingers start 6 and 8 apart, a distance of 10, and move to 3 and 4 apart, a distance of
    // 5. The logged line therefore begins 5, 10 and the ratio 5 / 10 = 0.5. For the second finger
    // the current point (103, 104) comes before its start (106, 108).
    dispatcher->dispatchTouches(tv::EventTouch::Code::Began, {{1, {100, 100}}, {2, {106, 108}}});
    dispatcher->dispatchTouches(tv::EventTouch::Code::Moved, {{1, {100, 100}}, {2, {103, 104}}});
    dispatcher->dispatchTouches(tv::EventTouch::Code::Ended, {{1, {100, 100}}, {2, {103, 104}}});
    const tvtest::LogCapture& log = tvtest::LogCapture::instance();
    EXPECT_TRUE(log.contains("==============2"));
    EXPECT_TRUE(log.contains("--------------------2"));
    EXPECT_TRUE(
        log.contains("5.000000,10.000000,0.500000,100.000000,100.000000,100.000000,"
                     "100.000000,103.000000,104.000000,106.000000,108.000000"));

    // Fingers that were on one point give no ratio rather than a division by zero.
    tv::Touch first(1, {10, 10});
    tv::Touch second(2, {10, 10});
    second.moveTo({13, 14});
    // Three numbers of eight characters, each with its comma, make the 27 characters compared.
    EXPECT_EQ(TestView::pinchLine(first, second).substr(0, 27), "5.000000,0.000000,0.000000,");
}

TEST_F(TestViewTest, TouchedRowIsHighlightedAndTheEndRowsMarked) {
    std::vector<tv::Layout*> rows;
    for (int i = 0; i < 3; ++i) {
        tv::Layout* row = tv::Layout::create();
        row->setContentSize(tv::Size(720, 120));
        // Rows are 120 tall and 130 apart, so a gap of 10 keeps a tap on one from touching its
        // neighbour.
        row->setPosition(0, 100 + 130 * i);
        for (const char* mark : {"Image_21", "Image_22"}) {
            tv::ImageView* image = tv::ImageView::create();
            image->setName(mark);
            row->addChild(image);
        }
        m_view->addChild(row);
        m_view->addRow(row, "row " + std::to_string(i));
        rows.push_back(row);
    }
    ASSERT_TRUE(tap(rows[1]));
    const std::vector<const char*> backgrounds = {"white_rect.png", "gray_rect.png",
                                                  "white_rect.png"};
    // Image_21 is hidden on the last row and Image_22 on the first, while the row between shows
    // both.
    const std::vector<bool> upper = {true, true, false};
    const std::vector<bool> lower = {false, true, true};
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]->backgroundImage(), backgrounds[i]) << i;
        EXPECT_EQ(rows[i]->getChildByName("Image_21")->isVisible(), upper[i]) << i;
        EXPECT_EQ(rows[i]->getChildByName("Image_22")->isVisible(), lower[i]) << i;
    }
}

}  // namespace
