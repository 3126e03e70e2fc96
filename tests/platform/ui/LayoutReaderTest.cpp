/*
 * Checks the reader that turns layout files into widget trees, from the text down to the finished
 * positions. One test compares a whole fixture file property by property; others feed it broken,
 * deeply nested or absent files and expect a warning and a null result. The rest cover the file
 * cache, the shared instance and types registered from outside. A picture that cannot be found is
 * the exception among the failures: the tree is still built and a placeholder is drawn.
 */
#include <gtest/gtest.h>

#include "WidgetTestSupport.h"
#include "platform/engine/RefPtr.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LayoutProperties.h"
#include "platform/ui/LinearLayoutParameter.h"
#include "platform/ui/RelativeLayoutParameter.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "support/LogCapture.h"

namespace {

using namespace tv;

const std::string kFixtures = std::string(TREV_SOURCE_DIR) + "/tests/platform/ui/fixtures/";

class LayoutReaderTest : public uitest::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // Lets the tests name fixture files relative to this directory, as in
        // "full/full.ExportJson"; picture names such as "pictures/head.png" are looked up by name
        // as well.
        FileUtils::getInstance()->addSearchPath(kFixtures);
    }

    // Adds the header that the reader requires around a root value. The root is pasted in as it
    // is, so a test can also pass something that is no widget, such as 5.
    static std::string layout(const std::string& root) {
        return R"({"format": "trevolune-layout", "version": 1, "root": )" + root + "}";
    }
};

// A child that is absent and one of another type both come out as null here, because a
// dynamic_cast of null is null. EXPECT is used since ASSERT needs a function returning void, so
// callers must check the result before they use it.
template <class T>
T* find(Node* parent, const std::string& name) {
    T* child = dynamic_cast<T*>(parent->getChildByName(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

TEST_F(LayoutReaderTest, FixtureReadsBackEveryProperty) {
    // The RefPtr holds the tree for the whole test; the plain pointers taken from it below are
    // borrowed and valid as long as it is.
    RefPtr<Widget> tree(LayoutReader::getInstance()->widgetFromFile("full/full.ExportJson"));
    auto* root = dynamic_cast<Layout*>(tree.get());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "root");
    EXPECT_EQ(root->tag(), 5);
    EXPECT_EQ(root->actionTag(), 6);
    EXPECT_EQ(root->contentSize(), Size(720, 1280));
    EXPECT_EQ(root->anchorPoint(), Vec2(0, 0));
    EXPECT_EQ(root->layoutType(), LayoutType::Relative);
    EXPECT_TRUE(root->isClippingEnabled());
    EXPECT_TRUE(root->isBackgroundColorEnabled());
    EXPECT_EQ(root->backgroundColor(), (Color3B{0xF4, 0xF1, 0xEC}));
    EXPECT_EQ(root->backgroundColorOpacity(), 200);
    EXPECT_EQ(root->backgroundImage(), "pictures/panel.png");
    EXPECT_TRUE(root->backgroundPicture().isLoaded());
    EXPECT_TRUE(root->isBackgroundImageScale9Enabled());
    EXPECT_EQ(root->backgroundImageCapInsets(), Rect(4, 4, 8, 8));
    EXPECT_EQ(root->childrenCount(), 4u);

    auto* back = find<Button>(root, "Btn_back");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->tag(), 1);
    EXPECT_EQ(back->actionTag(), 101);
    EXPECT_EQ(back->localZOrder(), 2);
    EXPECT_EQ(back->normalPicture().name(), "pictures/button.png");
    EXPECT_EQ(back->pressedPicture().name(), "pictures/button_down.png");
    EXPECT_EQ(back->disabledPicture().name(), "pictures/button_off.png");
    EXPECT_TRUE(back->disabledPicture().isLoaded());
    EXPECT_EQ(back->titleText(), "Back");
    EXPECT_EQ(back->titleColor(), (Color3B{0x10, 0x20, 0x30}));
    EXPECT_EQ(back->titleFontSize(), 30);
    EXPECT_EQ(back->titleFontName(), "Noto Sans CJK SC");
    EXPECT_TRUE(back->isScale9Enabled());
    EXPECT_EQ(back->capInsets(), Rect(2, 2, 4, 4));
    EXPECT_FALSE(back->isAdaptSizeToContent());
    // The size from the file stands, because the button is told not to adapt to its content.
    EXPECT_EQ(back->contentSize(), Size(120, 80));
    EXPECT_TRUE(back->isTouchEnabled());
    const auto* backParameter =
        dynamic_cast<const RelativeLayoutParameter*>(back->getLayoutParameter());
    ASSERT_NE(backParameter, nullptr);
    EXPECT_EQ(backParameter->align(), RelativeAlign::ParentTopLeft);
    EXPECT_EQ(backParameter->relativeName(), "back");
    EXPECT_EQ(backParameter->margin(), Margin(10, 20, 0, 0));
    // The button is 120 x 80 and anchored at its centre: x = 10 + 60 = 70 and y = 1280 - 20 - 40 =
    // 1220. The position comes from the layout parameter, not from a position key.
    EXPECT_EQ(back->position(), Vec2(70, 1220));

    auto* head = find<ImageView>(root, "Image_head");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->textureName(), "pictures/head.png");
    EXPECT_EQ(head->textureSize(), Size(32, 32));
    EXPECT_EQ(head->textureRect(), Rect(0, 0, 16, 16));
    // The content size follows the 16 x 16 part that is shown, not the 32 x 32 picture it is cut
    // from.
    EXPECT_EQ(head->contentSize(), Size(16, 16));
    EXPECT_EQ(head->scaleX(), 2);
    EXPECT_EQ(head->scaleY(), 0.5f);
    EXPECT_EQ(head->rotation(), 30);
    EXPECT_EQ(head->opacity(), 128);
    EXPECT_EQ(head->color(), (Color3B{0xFF, 0x80, 0x00}));
    EXPECT_FALSE(head->isVisible());
    EXPECT_TRUE(head->isTouchEnabled());
    EXPECT_EQ(head->anchorPoint(), Vec2(0, 1));
    const auto* headParameter =
        dynamic_cast<const RelativeLayoutParameter*>(head->getLayoutParameter());
    ASSERT_NE(headParameter, nullptr);
    EXPECT_EQ(headParameter->align(), RelativeAlign::BelowLeft);
    EXPECT_EQ(headParameter->relativeToName(), "back");
    EXPECT_EQ(headParameter->margin(), Margin(0, 8, 0, 0));
    // The anchor is the top left corner, so that corner is what gets placed. The button above ends
    // at 1220 - 40 = 1180, and the top margin of 8 gives 1172; x is the button's left edge, 10.
    // Being invisible does not keep the image out of the layout.
    EXPECT_EQ(head->position(), Vec2(10, 1172));

    auto* title = find<Text>(root, "Label_title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "衣柜 Wardrobe");
    // Counted in characters: 2 Chinese ones, a space and 8 letters. In bytes it would be 15.
    EXPECT_EQ(title->getStringLength(), 11u);
    EXPECT_EQ(title->fontName(), "Noto Sans CJK SC");
    EXPECT_EQ(title->fontSize(), 34);
    EXPECT_EQ(title->textColor(), (Color3B{0x33, 0x33, 0x33}));
    EXPECT_EQ(title->textAreaSize(), Size(300, 50));
    EXPECT_EQ(title->contentSize(), Size(300, 50));
    EXPECT_EQ(title->textHorizontalAlignment(), TextHAlign::Center);
    EXPECT_EQ(title->textVerticalAlignment(), TextVAlign::Bottom);
    EXPECT_TRUE(title->isOutlineEnabled());
    EXPECT_EQ(title->outlineColor(), (Color3B{255, 255, 255}));
    EXPECT_EQ(title->outlineSize(), 2);
    EXPECT_FALSE(title->isEnabled());
    EXPECT_FALSE(title->isCascadeOpacityEnabled());
    EXPECT_EQ(title->position(), Vec2(360, 1200));

    auto* list = find<Layout>(root, "Panel_list");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->layoutType(), LayoutType::Vertical);
    EXPECT_FALSE(list->isClippingEnabled());
    EXPECT_EQ(list->position(), Vec2(0, 100));

    auto* agree = find<CheckBox>(list, "CheckBox_agree");
    ASSERT_NE(agree, nullptr);
    EXPECT_TRUE(agree->isSelected());
    EXPECT_EQ(agree->backgroundPicture().name(), "pictures/check.png");
    EXPECT_EQ(agree->backgroundSelectedPicture().name(), "pictures/check_on.png");
    EXPECT_EQ(agree->crossPicture().name(), "pictures/check_on.png");
    EXPECT_EQ(agree->backgroundDisabledPicture().name(), "pictures/check.png");
    EXPECT_EQ(agree->crossDisabledPicture().name(), "pictures/check.png");
    const auto* agreeParameter =
        dynamic_cast<const LinearLayoutParameter*>(agree->getLayoutParameter());
    ASSERT_NE(agreeParameter, nullptr);
    EXPECT_EQ(agreeParameter->gravity(), LinearGravity::Left);
    EXPECT_EQ(agreeParameter->margin(), Margin(24, 16, 0, 0));
    // The x is the left margin of 24 plus 20, half the width of the box, as a position names the
    // centre.
    EXPECT_EQ(agree->position(), Vec2(44, 364));

    auto* height = find<Slider>(list, "Slider_height");
    ASSERT_NE(height, nullptr);
    EXPECT_EQ(height->getPercent(), 40);
    EXPECT_EQ(height->barPicture().name(), "pictures/bar.png");
    EXPECT_EQ(height->progressPicture().name(), "pictures/bar_on.png");
    EXPECT_EQ(height->ballPicture().name(), "pictures/ball.png");
    EXPECT_EQ(height->ballPressedPicture().name(), "pictures/ball.png");
    EXPECT_EQ(height->ballDisabledPicture().name(), "pictures/ball.png");
    EXPECT_TRUE(height->isScale9Enabled());
    EXPECT_EQ(height->capInsets(), Rect(1, 1, 2, 2));
    EXPECT_EQ(height->contentSize(), Size(400, 30));
    // The slider is 400 wide, and 360 is the middle of a width of 720.
    EXPECT_EQ(height->position(), Vec2(360, 313));

    auto* plain = find<Widget>(list, "Widget_plain");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->scaleX(), 1.5f);
    EXPECT_EQ(plain->scaleY(), 1.5f);
    EXPECT_TRUE(plain->isTouchEnabled());
    // Brightness is kept apart from being enabled: this widget reads as not bright and is enabled
    // all the same.
    EXPECT_FALSE(plain->isBright());
    EXPECT_TRUE(plain->isEnabled());
    // The slider above is 30 high around y = 313, so it ends at 298. This widget's centre lies 7.5
    // below that and 7.5 from the left edge, half of its size after scaling by 1.5.
    EXPECT_EQ(plain->position(), Vec2(7.5f, 290.5f));
}

TEST_F(LayoutReaderTest, MalformedLayoutsGiveAWarningAndNoTree) {
    struct Case {
        std::string text;
        // Part of the expected warning. Where it starts with a path, that names the place in the
        // tree: "root/0(Btn)" is the first child of the root, with its name in brackets.
        const char* fragment;
    } cases[] = {
        {"{\"format\": ", "is not JSON"},
        {"[]", "the top level must be an object"},
        {R"({"format": "other", "version": 1, "root": {"type": "Widget"}})", "\"format\" must be"},
        {R"({"format": "trevolune-layout", "version": 2, "root": {"type": "Widget"}})",
         "unsupported \"version\""},
        {R"({"format": "trevolune-layout", "version": 1})", "needs a \"root\""},
        {layout("5"), "\"root\" must be an object"},
        {layout("{}"), "root: needs a \"type\""},
        {layout(R"({"type": "Blob"})"), "unknown type \"Blob\""},
        {layout(R"({"type": 3})"), "\"type\" must be a text"},
        {layout(R"({"type": "Widget", "name": 5})"), "\"name\" must be a text"},
        {layout(R"({"type": "Widget", "tag": 1.5})"), "\"tag\" must be a whole number"},
        {layout(R"({"type": "Widget", "visible": "yes"})"), "\"visible\" must be true or false"},
        {layout(R"({"type": "Widget", "position": [1]})"),
         "\"position\" must be an array of 2 numbers"},
        {layout(R"({"type": "Widget", "size": [-1, 4]})"), "\"size\" must not be negative"},
        {layout(R"({"type": "Widget", "opacity": 300})"), "\"opacity\" must be within 0..255"},
        {layout(R"({"type": "Widget", "color": "#12"})"), "\"color\" must be a colour"},
        {layout(R"({"type": "Widget", "scale": "big"})"),
         "\"scale\" must be an array of 2 numbers"},
        {layout(R"({"type": "Layout", "layoutType": "diagonal"})"),
         "unknown layoutType \"diagonal\""},
        {layout(R"({"type": "Widget", "layoutParameter": {"align": "ParentCenter"}})"),
         "needs a \"kind\""},
        {layout(
             R"({"type": "Widget", "layoutParameter": {"kind": "relative", "align": "Nowhere"}})"),
         "root/layoutParameter: unknown align \"Nowhere\""},
        {layout(R"({"type": "Widget", "layoutParameter": {"kind": "linear", "margin": [1, 2]}})"),
         "\"margin\" must be an array of 4 numbers"},
        {layout(R"({"type": "Slider", "percent": 101})"), "\"percent\" must be within 0..100"},
        {layout(R"({"type": "Text", "hAlign": "middle"})"), "unknown hAlign \"middle\""},
        {layout(R"({"type": "Layout", "children": {}})"), "\"children\" must be an array"},
        {layout(R"({"type": "Layout", "children": [{"type": "Widget", "name": "ok"}, 7]})"),
         "root/1: a widget must be an object"},
        {layout(
             R"({"type": "Layout", "children": [{"type": "Button", "name": "Btn", "title": false}]})"),
         "root/0(Btn): \"title\" must be a text"},
    };
    // The range cases go just past the edge where they can: a percent of 101 is refused, with 100
    // the last good value. In the case with two children the first is sound, yet the bad second
    // one still costs the whole tree.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Without this, a warning left by an earlier case could satisfy the checks below.
        tvtest::LogCapture::instance().clear();
        tvtest::expectLog(c.fragment);
        EXPECT_EQ(LayoutReader::getInstance()->widgetFromString(c.text, "case.ExportJson"),
                  nullptr);
        EXPECT_TRUE(tvtest::logContains(c.fragment));
        // The warning also has to carry the name passed in, or nobody could tell which layout was
        // at fault.
        EXPECT_TRUE(tvtest::logContains("case.ExportJson"));
    }
}

TEST_F(LayoutReaderTest, HostileNestingIsRefusedWithoutCrashing) {
    std::string deep;
    // Each level opens an object and its child list, and the second loop closes them again. The
    // text is therefore valid JSON, and the depth of the widgets is the one thing to refuse.
    for (int i = 0; i < 100; ++i) deep += R"({"type": "Layout", "children": [)";
    deep += R"({"type": "Widget"})";
    for (int i = 0; i < 100; ++i) deep += "]}";
    tvtest::expectLog("nested too deeply");
    EXPECT_EQ(LayoutReader::getInstance()->widgetFromString(layout(deep), "deep"), nullptr);

    // Far deeper than any widget tree: the JSON parser itself must not run out of stack.
    const std::string arrays = std::string(200000, '[') + std::string(200000, ']');
    tvtest::expectLog("\"root\" must be an object");
    EXPECT_EQ(LayoutReader::getInstance()->widgetFromString(layout(arrays), "arrays"), nullptr);
    // This time the brackets are not closed, so the parser has to report an error at full depth
    // instead of a finished value. The name differs from the one above, so the two warnings can be
    // told apart.
    tvtest::expectLog("arrays2 is not JSON");
    EXPECT_EQ(LayoutReader::getInstance()->widgetFromString(std::string(200000, '['), "arrays2"),
              nullptr);
}

TEST_F(LayoutReaderTest, MissingAndMalformedFilesAreReportedAndNotCached) {
    tvtest::expectLog("layout nowhere/nowhere.ExportJson not found");
    EXPECT_EQ(LayoutReader::getInstance()->widgetFromFile("nowhere/nowhere.ExportJson"), nullptr);
    writeFile("bad/bad.ExportJson", "{ not json");
    tvtest::expectLog("layout bad/bad.ExportJson is not JSON");
    EXPECT_EQ(LayoutReader::getInstance()->widgetFromFile("bad/bad.ExportJson"), nullptr);
    // Neither failure leaves an entry, so a file that is added or repaired later is read afresh.
    // The zero also depends on starting with an empty cache.
    EXPECT_EQ(LayoutReader::getInstance()->cachedFileCount(), 0u);
}

TEST_F(LayoutReaderTest, MissingPictureKeepsTheSizeAndDrawsAPlaceholder) {
    // The warning is expected, but unlike a malformed value it does not cost the tree.
    tvtest::expectLog("missing.png not found");
    RefPtr<Widget> tree(LayoutReader::getInstance()->widgetFromString(
        layout(
            R"({"type": "ImageView", "name": "img", "texture": "missing.png", "size": [50, 40]})"),
        "missing"));
    auto* image = dynamic_cast<ImageView*>(tree.get());
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->picture().isMissing());
    // With no picture to take a size from, the 50 x 40 from the file is kept, so the surroundings
    // stay in place.
    EXPECT_EQ(image->contentSize(), Size(50, 40));

    uitest::RecordingCanvas canvas;
    image->visit(canvas, AffineTransform::identity(), 1);
    // Stops the test here if nothing was drawn, since the next lines read the first call.
    ASSERT_EQ(canvas.kinds(), std::vector<std::string>{"fill"});
    EXPECT_EQ(canvas.calls()[0].rect, Rect(0, 0, 50, 40));
    EXPECT_EQ(canvas.calls()[0].color, WidgetPicture::kPlaceholderColor);

    // Code that loads a missing picture gets the same.
    EXPECT_FALSE(image->loadTexture("also_missing.png"));
    EXPECT_EQ(image->contentSize(), Size(50, 40));
}

TEST_F(LayoutReaderTest, SharedInstanceCachesFilesAndCanBeRecreated) {
    LayoutReader* reader = LayoutReader::getInstance();
    RefPtr<Widget> first(reader->widgetFromFile("full/full.ExportJson"));
    RefPtr<Widget> second(reader->widgetFromFile("full/full.ExportJson"));
    ASSERT_TRUE(first && second);
    // The cache holds the file, not the widgets: two reads give two separate trees from one entry,
    // so changing one tree leaves the other alone.
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(reader->cachedFileCount(), 1u);

    // From here on `reader` points to a destroyed object, so the lines below fetch the instance
    // again. The trees read earlier are held by their RefPtrs and outlive it.
    LayoutReader::destroyInstance();
    EXPECT_EQ(LayoutReader::getInstance()->cachedFileCount(), 0u);
    RefPtr<Widget> third(LayoutReader::getInstance()->widgetFromFile("full/full.ExportJson"));
    ASSERT_TRUE(third);
    // Reading again after the cache was lost gives a tree with as many children as before.
    EXPECT_EQ(third->childrenCount(), first->childrenCount());
}

// A container whose file children go into an inner panel, like a scroll view.
class Holder : public Layout {
public:
    // Adds the inner panel right away, so it is there before any property or child from a file
    // arrives. A Holder made without this function would have no inner panel.
    static Holder* create() {
        auto* holder = new Holder();
        holder->autorelease();
        Layout* inner = Layout::create();
        inner->setName("inner");
        holder->addChild(inner);
        return holder;
    }
    // The cast is unchecked and relies on create() having added a Layout under this name. Children
    // from the file go into that panel, so they cannot take its place in the lookup.
    Layout* inner() { return static_cast<Layout*>(getChildByName("inner")); }
};

TEST_F(LayoutReaderTest, RegisteredTypesReadTheirOwnPropertiesAndPlaceTheirChildren) {
    // A type brings three functions: one makes the widget, one reads its own keys, one places a
    // child. The cast in the first gives the lambda the return type Widget*. The other two may
    // cast straight to Holder, because the first makes nothing else.
    LayoutReader::registerType(
        "Holder", [] { return static_cast<Widget*>(Holder::create()); },
        [](Widget& widget, const LayoutProperties& properties) {
            static_cast<Holder&>(widget).inner()->setContentSize(properties.getSize("innerSize"));
        },
        [](Widget& parent, Widget& child, int z) {
            // Passes on the z order from the file; a plain addChild on the holder would put the
            // row beside the inner panel instead of into it.
            static_cast<Holder&>(parent).inner()->addChild(&child, z);
        });
    EXPECT_TRUE(LayoutReader::isTypeRegistered("Holder"));

    RefPtr<Widget> tree(LayoutReader::getInstance()->widgetFromString(
        layout(R"({"type": "Holder", "name": "h", "clipping": true, "innerSize": [300, 900],
                   "children": [{"type": "Widget", "name": "row", "zOrder": 4}]})"),
        "holder"));
    auto* holder = dynamic_cast<Holder*>(tree.get());
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->name(), "h");
    // The registered function does not read "clipping"; the key is handled all the same, as part
    // of what a Layout understands.
    EXPECT_TRUE(holder->isClippingEnabled());
    EXPECT_EQ(holder->inner()->contentSize(), Size(300, 900));
    ASSERT_NE(holder->inner()->getChildByName("row"), nullptr);
    // The 4 in the file came through the placing function's z argument.
    EXPECT_EQ(holder->inner()->getChildByName("row")->localZOrder(), 4);

    // A wrong value met inside a registered function is treated like one in a built-in type: it
    // gives a warning and no tree.
    tvtest::expectLog("\"innerSize\" must be an array of 2 numbers");
    EXPECT_EQ(LayoutReader::getInstance()->widgetFromString(
                  layout(R"({"type": "Holder", "innerSize": "tall"})"), "holder"),
              nullptr);
}

}  // namespace
