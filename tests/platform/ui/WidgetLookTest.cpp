/*
 * Checks what widgets show and how they answer touches. Drawing goes to a recording canvas, so the
 * tests compare the order of calls, the source and target rectangles and the text style instead of
 * pixels. The slider and check box tests send touches through the dispatcher and collect the
 * events in a list, which shows missing and surplus reports alike. The last test takes a widget
 * out of the scene during a touch and expects it to work normally once it is back.
 */
#include <gtest/gtest.h>

#include "WidgetTestSupport.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace {

using namespace tv;

class WidgetLookTest : public uitest::WidgetTest {};

TEST_F(WidgetLookTest, ButtonShowsThePictureOfItsState) {
    writePicture("n.png", 40, 20);
    writePicture("p.png", 40, 20);
    writePicture("d.png", 40, 20);
    Button* button = Button::create("n.png", "p.png", "d.png");
    EXPECT_EQ(button->contentSize(), Size(40, 20));
    EXPECT_TRUE(button->isTouchEnabled());
    EXPECT_EQ(button->currentPicture().name(), "n.png");
    button->setHighlighted(true);
    EXPECT_EQ(button->currentPicture().name(), "p.png");
    // The button is still highlighted here, so this also shows that the disabled picture takes
    // precedence over the pressed one.
    button->setEnabled(false);
    EXPECT_EQ(button->currentPicture().name(), "d.png");
    button->setEnabled(true);
    button->setHighlighted(false);
    EXPECT_EQ(button->currentPicture().name(), "n.png");

    // A look without its own picture shows the normal one.
    Button* plain = Button::create("n.png");
    plain->setHighlighted(true);
    EXPECT_EQ(plain->currentPicture().name(), "n.png");
    plain->setBright(false);
    EXPECT_EQ(plain->currentPicture().name(), "n.png");

    button->setTitleText("Go");
    button->setTitleColor({1, 2, 3});
    uitest::RecordingCanvas canvas;
    button->draw(canvas, AffineTransform::identity(), 1);
    // The picture comes first, so that the title is painted over it.
    ASSERT_EQ(canvas.kinds(), (std::vector<std::string>{"texture", "text"}));
    EXPECT_EQ(canvas.calls()[1].text, "Go");
    EXPECT_EQ(canvas.calls()[1].style.color, (Color3B{1, 2, 3}));
    EXPECT_EQ(canvas.calls()[1].style.hAlign, TextHAlign::Center);
    // The title gets the whole button as its rectangle and is placed in it by its alignment.
    EXPECT_EQ(canvas.calls()[1].rect, Rect(0, 0, 40, 20));
}

TEST_F(WidgetLookTest, ImageViewStretchesCutsOrSlicesItsPicture) {
    writePicture("p.png", 30, 30);
    ImageView* image = ImageView::create("p.png");
    // Adaptation is switched off first, so that the view keeps 90 x 60 whatever part of the 30 x
    // 30 picture it shows.
    image->setAdaptSizeToContent(false);
    image->setContentSize({90, 60});

    uitest::RecordingCanvas stretched;
    image->draw(stretched, AffineTransform::identity(), 1);
    ASSERT_EQ(stretched.calls().size(), 1u);
    EXPECT_EQ(stretched.calls()[0].source, Rect(0, 0, 30, 30));
    EXPECT_EQ(stretched.calls()[0].rect, Rect(0, 0, 90, 60));

    image->setTextureRect(Rect(10, 5, 10, 20));
    uitest::RecordingCanvas cut;
    image->draw(cut, AffineTransform::identity(), 1);
    EXPECT_EQ(cut.calls()[0].source, Rect(10, 5, 10, 20));
    EXPECT_EQ(image->contentSize(), Size(90, 60));  // adaptation is off

    // An empty rectangle brings back the whole picture, so the slices below are cut from 30 x 30
    // again.
    image->setTextureRect(Rect());
    image->setScale9Enabled(true);
    image->setCapInsets(Rect(5, 10, 20, 10));  // borders: left 5, right 5, top 10, bottom 10
    uitest::RecordingCanvas sliced;
    image->draw(sliced, AffineTransform::identity(), 1);
    // The slices come row by row from the top left, so 4 is the centre and 8 the bottom right.
    // Source y counts down from the top and widget y up from the bottom: the top row has source y
    // 0 but lands at 60 - 10 = 50. The centre takes what the borders leave, 90 - 5 - 5 = 80 by 60
    // - 10 - 10 = 40.
    ASSERT_EQ(sliced.calls().size(), 9u);
    // The top-left corner keeps its size at the top of the widget; the centre stretches.
    EXPECT_EQ(sliced.calls()[0].source, Rect(0, 0, 5, 10));
    EXPECT_EQ(sliced.calls()[0].rect, Rect(0, 50, 5, 10));
    EXPECT_EQ(sliced.calls()[4].source, Rect(5, 10, 20, 10));
    EXPECT_EQ(sliced.calls()[4].rect, Rect(5, 10, 80, 40));
    EXPECT_EQ(sliced.calls()[8].source, Rect(25, 20, 5, 10));
    EXPECT_EQ(sliced.calls()[8].rect, Rect(85, 0, 5, 10));
}

TEST_F(WidgetLookTest, AnimationFrameLoadsTheFramePicture) {
    writePicture("f1.png", 10, 10);
    writePicture("f2.png", 20, 16);
    ImageView* image = ImageView::create("f1.png");
    // The frame is set through the base class pointer, so the call has to reach the image view's
    // behaviour from there.
    Node* asNode = image;
    asNode->setAnimationFrame("f2.png");
    EXPECT_EQ(image->textureName(), "f2.png");
    EXPECT_EQ(image->contentSize(), Size(20, 16));
}

TEST_F(WidgetLookTest, TextTakesItsSizeFromItsContentAndTintsItsColour) {
    Text* text = Text::create("Hello", "", 24);
    const Size oneLine = text->contentSize();
    EXPECT_GT(oneLine.width, 0);
    EXPECT_GT(oneLine.height, 0);
    text->setString("Hello, wardrobe");
    EXPECT_GT(text->contentSize().width, oneLine.width);
    // A fixed text area takes over from the measured size.
    text->setTextAreaSize({200, 80});
    EXPECT_EQ(text->contentSize(), Size(200, 80));

    text->setTextColor({200, 100, 50});
    text->setColor({255, 128, 0});
    // Each channel is text colour times tint over 255: 200 x 255 / 255 = 200, 100 x 128 / 255 =
    // 50.2, cut to 50, and 50 x 0 = 0.
    EXPECT_EQ(text->drawnStyle().color, (Color3B{200, 50, 0}));

    Text* fixed = Text::create("Fixed", "", 24);
    fixed->setAdaptSizeToContent(false);
    fixed->setContentSize({300, 40});
    fixed->setString("A longer text that would not fit");
    EXPECT_EQ(fixed->contentSize(), Size(300, 40));
    EXPECT_EQ(fixed->drawnStyle().area, Size(300, 40));
}

TEST_F(WidgetLookTest, SliderFollowsTheFingerInWholePercents) {
    Slider* slider = uitest::placeWidget<Slider>(m_scene, Rect(100, 0, 200, 20), true);
    std::vector<int> reported;
    slider->addEventListener(
        [&reported](Slider* sender, SliderEventType) { reported.push_back(sender->getPercent()); });
    // The slider spans x 100..300, so 151 is 51 / 200 = 25.5 percent, reported as 25. The next
    // point gives 25.75 and is still 25, so fractions are cut off and not rounded.
    dispatcher().dispatchTouchBegan(1, {151, 10});
    dispatcher().dispatchTouchMoved(1, {151.5f, 10});  // still 25: no report
    dispatcher().dispatchTouchMoved(1, {399, 10});     // past the end: 100
    dispatcher().dispatchTouchMoved(1, {0, 10});       // before the start: 0
    // Lifting the finger at the same place changes no value and adds no report.
    dispatcher().dispatchTouchEnded(1, {0, 10});
    EXPECT_EQ(reported, (std::vector<int>{25, 100, 0}));

    // Values set from code are limited to 0..100 as well.
    slider->setPercent(140);
    EXPECT_EQ(slider->getPercent(), 100);
    slider->setPercent(-3);
    EXPECT_EQ(slider->getPercent(), 0);
    EXPECT_EQ(reported.size(), 3u);  // code changes report nothing
}

TEST_F(WidgetLookTest, CheckBoxTogglesOnATapThatEndsOnIt) {
    CheckBox* box = uitest::placeWidget<CheckBox>(m_scene, Rect(0, 0, 50, 50), true);
    std::vector<CheckBoxEventType> events;
    box->addEventListener([&events](CheckBox*, CheckBoxEventType type) { events.push_back(type); });
    tap({25, 25});
    EXPECT_TRUE(box->isSelected());
    dispatcher().dispatchTouchBegan(1, {25, 25});
    // The box ends at x 50, so the finger lifts outside it although the touch began inside.
    dispatcher().dispatchTouchEnded(1, {80, 25});  // slid off: no toggle
    EXPECT_TRUE(box->isSelected());
    tap({25, 25});
    EXPECT_FALSE(box->isSelected());
    EXPECT_EQ(events, (std::vector<CheckBoxEventType>{CheckBoxEventType::Selected,
                                                      CheckBoxEventType::Unselected}));
}

TEST_F(WidgetLookTest, WidgetLeavingTheSceneMidTouchClaimsAgainLater) {
    auto* button = uitest::placeWidget(m_scene, Rect(0, 0, 100, 100), true);
    // This reference keeps the button alive while it is out of the scene. It may be given back
    // only after the scene holds the button again.
    button->retain();
    int began = 0;
    button->addTouchEventListener([&began](Widget*, TouchEventType type) {
        if (type == TouchEventType::Began) ++began;
    });
    dispatcher().dispatchTouchBegan(1, {10, 10});
    button->removeFromParent();
    // The touch ends while the button has no parent. The interrupted touch must neither leave it
    // highlighted nor keep it from claiming the next one.
    dispatcher().dispatchTouchEnded(1, {10, 10});
    m_scene->addChild(button);
    button->release();
    tap({10, 10}, 2);
    // One start comes from the interrupted touch and one from the later tap.
    EXPECT_EQ(began, 2);
    EXPECT_FALSE(button->isHighlighted());
}

}  // namespace
