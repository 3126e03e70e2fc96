/*
 * Checks that cloning a widget yields an independent widget of the same kind with the same
 * settings, children and callbacks. The main test sets up a panel with five kinds of children,
 * clones the panel once and then looks up each copied child by name to compare it with the values
 * set. Objects that belong to a widget, such as its layout parameter, must be new in the copy,
 * while user data and the user object are shared. The tests that tap first put the copies into the
 * scene, where touches can reach them.
 */
#include <gtest/gtest.h>

#include "WidgetTestSupport.h"
#include "platform/engine/RefPtr.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LinearLayoutParameter.h"
#include "platform/ui/RelativeLayoutParameter.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace {

using namespace tv;

class WidgetCloneTest : public uitest::WidgetTest {};

// A missing child and a child of the wrong type both end as null and report the name. The check
// does not stop the test, so callers assert on the result before they use it.
template <class T>
T* childOf(Widget* parent, const std::string& name) {
    T* child = dynamic_cast<T*>(parent->getChildByName(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

TEST_F(WidgetCloneTest, CloneCopiesEveryPropertyOfEveryWidgetKind) {
    writePicture("a.png", 30, 20);
    writePicture("b.png", 12, 12);
    // Only the address of this value is handed over, and the copy must return that same address.
    int userValue = 7;
    RefPtr<Node> userObject(Node::create());

    Layout* root = Layout::create();
    root->setName("root");
    root->setContentSize({300, 200});
    root->setLayoutType(LayoutType::Relative);
    root->setBackgroundColorEnabled(true);
    root->setBackgroundColor({1, 2, 3});
    root->setBackgroundColorOpacity(99);
    root->setBackgroundImage("a.png");
    root->setBackgroundImageScale9Enabled(true);
    root->setBackgroundImageCapInsets(Rect(2, 3, 4, 5));
    root->setClippingEnabled(true);
    root->setTag(11);
    root->setActionTag(12);
    root->setUserData(&userValue);
    root->setUserObject(userObject.get());

    // The empty third name means that no disabled picture is given.
    Button* button = Button::create("a.png", "b.png", "");
    button->setName("button");
    button->setTitleText("OK");
    button->setTitleColor({9, 8, 7});
    button->setTitleFontSize(31);
    button->setTitleFontName("Noto Sans");
    button->setScale9Enabled(true);
    button->setCapInsets(Rect(1, 1, 2, 2));
    // The parameter is a local object, and the button's own one is read back through a pointer.
    // That is how the test can later tell whether the copy has one of its own.
    RelativeLayoutParameter parameter(RelativeAlign::ParentTopRight);
    parameter.setMargin(Margin(1, 2, 3, 4));
    parameter.setRelativeName("btn");
    parameter.setRelativeToName("other");
    button->setLayoutParameter(parameter);
    // The listener captures this vector by reference, so calls from the original and from the copy
    // would both be recorded here.
    std::vector<std::string> senders;
    button->addTouchEventListener([&senders](Widget* sender, TouchEventType type) {
        if (type == TouchEventType::Ended) senders.push_back(sender->name());
    });
    // The order 3 is given on adding and not set on the button itself, so cloning has to carry it
    // over for each child.
    root->addChild(button, 3);

    ImageView* image = ImageView::create("a.png");
    image->setName("image");
    // A 10 x 10 cut of the 30 x 20 picture also sets the view's size, which is checked on the copy
    // as 10 x 10.
    image->setTextureRect(Rect(0, 0, 10, 10));
    image->setScale9Enabled(true);
    image->setCapInsets(Rect(3, 3, 4, 4));
    image->setVisible(false);
    image->setTouchEnabled(true);
    image->setColor({50, 60, 70});
    image->setOpacity(80);
    image->setRotation(15);
    image->setScale(2, 3);
    image->setLayoutParameter(LinearLayoutParameter(LinearGravity::Bottom));
    root->addChild(image);

    Text* text = Text::create("hello", "Noto Sans", 22);
    text->setName("text");
    text->setTextColor({4, 5, 6});
    text->setTextAreaSize({120, 40});
    text->setTextHorizontalAlignment(TextHAlign::Right);
    text->setTextVerticalAlignment(TextVAlign::Bottom);
    text->enableOutline({7, 7, 7}, 2);
    root->addChild(text);

    CheckBox* box = CheckBox::create();
    // The order is background, selected background, cross, disabled background, disabled cross.
    // The names a, b, b, a, a are expected back in those places.
    box->loadTextures("a.png", "b.png", "b.png", "a.png", "a.png");
    box->setName("box");
    box->setSelected(true);
    box->setEnabled(false);
    root->addChild(box);

    Slider* slider = Slider::create();
    slider->setName("slider");
    slider->loadBarTexture("a.png");
    slider->loadProgressBarTexture("b.png");
    // The ball is b.png at rest and a.png when pressed, and the last name is left empty.
    slider->loadSlidBallTextures("b.png", "a.png", "");
    slider->setPercent(42);
    root->addChild(slider);
    // A plain node is not a widget and is not copied.
    root->addChild(Node::create(), 0, "plain");

    // The RefPtr keeps the copied tree alive while it is outside the scene.
    RefPtr<Widget> copy(root->clone());
    auto* layout = dynamic_cast<Layout*>(copy.get());
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->name(), "root");
    EXPECT_EQ(layout->tag(), 11);
    EXPECT_EQ(layout->actionTag(), 12);
    EXPECT_EQ(layout->userData(), &userValue);
    // The user object is passed on as the same pointer and is not cloned.
    EXPECT_EQ(layout->userObject(), userObject.get());
    EXPECT_EQ(layout->contentSize(), Size(300, 200));
    EXPECT_EQ(layout->layoutType(), LayoutType::Relative);
    EXPECT_TRUE(layout->isBackgroundColorEnabled());
    EXPECT_EQ(layout->backgroundColor(), (Color3B{1, 2, 3}));
    EXPECT_EQ(layout->backgroundColorOpacity(), 99);
    EXPECT_EQ(layout->backgroundImage(), "a.png");
    // Copying the name alone is not enough: the copy must also have its picture loaded.
    EXPECT_TRUE(layout->backgroundPicture().isLoaded());
    EXPECT_TRUE(layout->isBackgroundImageScale9Enabled());
    EXPECT_EQ(layout->backgroundImageCapInsets(), Rect(2, 3, 4, 5));
    EXPECT_TRUE(layout->isClippingEnabled());
    // Six children were added, and the plain node stays behind.
    EXPECT_EQ(layout->childrenCount(), 5u);
    EXPECT_EQ(layout->getChildByName("plain"), nullptr);

    auto* b = childOf<Button>(layout, "button");
    ASSERT_NE(b, nullptr);
    EXPECT_NE(b, button);
    EXPECT_EQ(b->localZOrder(), 3);
    EXPECT_EQ(b->normalPicture().name(), "a.png");
    EXPECT_EQ(b->pressedPicture().name(), "b.png");
    EXPECT_EQ(b->titleText(), "OK");
    EXPECT_EQ(b->titleColor(), (Color3B{9, 8, 7}));
    EXPECT_EQ(b->titleFontSize(), 31);
    EXPECT_EQ(b->titleFontName(), "Noto Sans");
    EXPECT_TRUE(b->isScale9Enabled());
    EXPECT_EQ(b->capInsets(), Rect(1, 1, 2, 2));
    EXPECT_TRUE(b->isTouchEnabled());
    const auto* p = dynamic_cast<const RelativeLayoutParameter*>(b->getLayoutParameter());
    ASSERT_NE(p, nullptr);
    // Equal values at a different address: a change to one button's parameter must not reach the
    // other.
    EXPECT_NE(p, button->getLayoutParameter());
    EXPECT_EQ(p->align(), RelativeAlign::ParentTopRight);
    EXPECT_EQ(p->margin(), Margin(1, 2, 3, 4));
    EXPECT_EQ(p->relativeName(), "btn");
    EXPECT_EQ(p->relativeToName(), "other");
    EXPECT_EQ(b->position(), button->position());

    auto* i = childOf<ImageView>(layout, "image");
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->textureName(), "a.png");
    EXPECT_EQ(i->textureRect(), Rect(0, 0, 10, 10));
    EXPECT_EQ(i->contentSize(), Size(10, 10));
    EXPECT_TRUE(i->isScale9Enabled());
    EXPECT_EQ(i->capInsets(), Rect(3, 3, 4, 4));
    EXPECT_FALSE(i->isVisible());
    EXPECT_TRUE(i->isTouchEnabled());
    EXPECT_EQ(i->color(), (Color3B{50, 60, 70}));
    EXPECT_EQ(i->opacity(), 80);
    EXPECT_EQ(i->rotation(), 15);
    EXPECT_EQ(i->scaleX(), 2);
    EXPECT_EQ(i->scaleY(), 3);
    const auto* linear = dynamic_cast<const LinearLayoutParameter*>(i->getLayoutParameter());
    ASSERT_NE(linear, nullptr);
    EXPECT_EQ(linear->gravity(), LinearGravity::Bottom);

    auto* t = childOf<Text>(layout, "text");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getString(), "hello");
    EXPECT_EQ(t->fontName(), "Noto Sans");
    EXPECT_EQ(t->fontSize(), 22);
    EXPECT_EQ(t->textColor(), (Color3B{4, 5, 6}));
    EXPECT_EQ(t->textAreaSize(), Size(120, 40));
    EXPECT_EQ(t->textHorizontalAlignment(), TextHAlign::Right);
    EXPECT_EQ(t->textVerticalAlignment(), TextVAlign::Bottom);
    EXPECT_TRUE(t->isOutlineEnabled());
    EXPECT_EQ(t->outlineColor(), (Color3B{7, 7, 7}));
    EXPECT_EQ(t->outlineSize(), 2);

    auto* c = childOf<CheckBox>(layout, "box");
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->isSelected());
    EXPECT_FALSE(c->isEnabled());
    // Disabling the original also dimmed it, and the copy must show both states.
    EXPECT_FALSE(c->isBright());
    EXPECT_EQ(c->backgroundPicture().name(), "a.png");
    EXPECT_EQ(c->backgroundSelectedPicture().name(), "b.png");
    EXPECT_EQ(c->crossPicture().name(), "b.png");
    EXPECT_EQ(c->backgroundDisabledPicture().name(), "a.png");
    EXPECT_EQ(c->crossDisabledPicture().name(), "a.png");

    auto* s = childOf<Slider>(layout, "slider");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getPercent(), 42);
    EXPECT_EQ(s->barPicture().name(), "a.png");
    EXPECT_EQ(s->progressPicture().name(), "b.png");
    EXPECT_EQ(s->ballPicture().name(), "b.png");
    EXPECT_EQ(s->ballPressedPicture().name(), "a.png");

    // The copied callback reports the copy as its sender; the copy is independent.
    m_scene->addChild(layout);
    // The copied listener would report "button" from either widget, so the copy is renamed to make
    // the sender recognisable.
    b->setName("copy");
    b->setPosition({100, 100});
    // The position is relative to the panel, while a tap takes a point in the world, hence the
    // conversion.
    tap(layout->convertToWorldSpace({100, 100}));
    // Exactly one entry shows that the listener came over once and that its sender is the copy.
    // The original's name is unchanged.
    EXPECT_EQ(senders, (std::vector<std::string>{"copy"}));
    EXPECT_EQ(button->name(), "button");
    i->setVisible(true);
    EXPECT_FALSE(image->isVisible());
}

// Creating the view fits it to its 30 x 20 picture. With adaptation off it takes 90 x 90, and the
// clone must not fall back to the picture's size when it gets the same picture.
TEST_F(WidgetCloneTest, CloneKeepsAnExplicitSizeOverAdaptedContent) {
    writePicture("a.png", 30, 20);
    ImageView* image = ImageView::create("a.png");
    EXPECT_EQ(image->contentSize(), Size(30, 20));
    image->setAdaptSizeToContent(false);
    image->setContentSize({90, 90});
    RefPtr<Widget> copy(image->clone());
    EXPECT_EQ(copy->contentSize(), Size(90, 90));
    EXPECT_FALSE(copy->isAdaptSizeToContent());
}

// The counters are shared by originals and copies, so the originals have to leave the scene before
// the taps. Otherwise a count could come from them.
TEST_F(WidgetCloneTest, CloneCarriesCheckBoxAndSliderEvents) {
    int checks = 0;
    int slides = 0;
    CheckBox* box = uitest::placeWidget<CheckBox>(m_scene, Rect(0, 0, 50, 50), true);
    box->addEventListener([&checks](CheckBox*, CheckBoxEventType) { ++checks; });
    Slider* slider = uitest::placeWidget<Slider>(m_scene, Rect(100, 0, 200, 20), true);
    slider->addEventListener([&slides](Slider*, SliderEventType) { ++slides; });

    // Cloning comes before the removal, while the originals are still held by the scene. Their
    // pointers are not used after they are removed.
    auto* boxCopy = static_cast<CheckBox*>(box->clone());
    auto* sliderCopy = static_cast<Slider*>(slider->clone());
    box->removeFromParent();
    slider->removeFromParent();
    m_scene->addChild(boxCopy);
    m_scene->addChild(sliderCopy);
    tap({25, 25});
    // The slider covers x 100 to 300, so x 200 is 100 of 200 units along, which gives 50 percent.
    // The whole tap reports one change.
    tap({200, 10});
    EXPECT_EQ(checks, 1);
    EXPECT_TRUE(boxCopy->isSelected());
    EXPECT_EQ(slides, 1);
    EXPECT_EQ(sliderCopy->getPercent(), 50);
}

}  // namespace
