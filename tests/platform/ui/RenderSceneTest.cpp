/*
 * Draws small node trees into a Cairo canvas and checks single pixels, to pin down how transforms,
 * opacity, visibility, clipping and tint reach the picture. The first tests visit a tree directly
 * on a canvas. The later ones go through the director's running scene with SceneRenderer, or
 * through a RenderTexture, whose begin, render and end calls must come in that order before its
 * picture can be shown or saved. Positions are y-up world points, while raw pixel buffers run from
 * the top row down, so the tests that index a buffer flip the row themselves.
 */
#include <gtest/gtest.h>

#include "ImageTestFiles.h"
#include "RenderTestNodes.h"
#include "RenderTestSupport.h"
#include "platform/engine/Director.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/Node.h"
#include "platform/engine/RefPtr.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RenderTexture.h"
#include "platform/ui/SceneRenderer.h"
#include "support/LogCapture.h"

namespace {

using namespace rendertest;
using tv::AffineTransform;
using tv::CairoCanvas;
using tv::Canvas;
using tv::Color4B;
using tv::Node;
using tv::Rect;
using tv::Size;
using tv::Vec2;

// Columns 0 to 9 are red and 10 to 19 green. The two halves differ so that a test can tell which
// way a picture was turned, which a plain colour would not show.
tv::Texture* halvesTexture() {
    std::vector<uint8_t> rgba;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            const Color4B c = x < 10 ? kRed : kGreen;
            rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
        }
    }
    return tv::Texture::createWithRgba(20, 20, rgba.data());
}

class RenderSceneTest : public RenderTest {
protected:
    // The running scene, frame size and writable path live in singletons, so they are dropped here
    // to keep one test's settings out of the next. The base class drains the autorelease pool
    // last.
    void TearDown() override {
        tv::Director::destroyInstance();
        tv::FileUtils::destroyInstance();
        RenderTest::TearDown();
    }

    // Draws `root` on a white canvas of the given size.
    static void drawTree(CairoCanvas& canvas, Node& root) {
        // Clearing first lets a test draw twice on one canvas without the earlier frame showing
        // through see-through colours.
        canvas.clear(kWhite);
        root.visit(canvas, AffineTransform(), 1);
    }
};

// Position, anchor, rotation and scale of the picture are combined with its parent's position. The
// sample points are chosen so that leaving out a step changes at least one of them.
TEST_F(RenderSceneTest, NodeTransformsPlacePicturesThroughTheWholeChain) {
    tv::RefPtr<Node> root = Node::create();
    Node* holder = Node::create();
    holder->setPosition(30, 40);
    root->addChild(holder);
    PictureNode* picture = PictureNode::make(halvesTexture());
    picture->setAnchorPoint(Vec2(0.5f, 0.5f));
    picture->setPosition(20, 20);
    picture->setRotation(90);
    picture->setScale(2);
    holder->addChild(picture);

    CairoCanvas canvas(100, 100);
    drawTree(canvas, *root);
    // Centre at (50, 60); 40 x 40 after scaling; the left (red) half turned to the top.
    EXPECT_TRUE(pixelNear(at(canvas, 50, 70), kRed));
    // The vertical pair at 70 and 50 lies on either side of the centre at 60, so a turn the other
    // way would swap the two colours.
    EXPECT_TRUE(pixelNear(at(canvas, 50, 50), kGreen));
    // Scaled, the picture spans y 40 to 80; unscaled it would end at 70. So 78 is covered thanks
    // to the scale, and 81 is just outside.
    EXPECT_TRUE(pixelNear(at(canvas, 50, 78), kRed));
    EXPECT_TRUE(pixelNear(at(canvas, 50, 81), kWhite));
    // The left edge is at x = 50 - 20 = 30, so column 29 is the first one outside.
    EXPECT_TRUE(pixelNear(at(canvas, 29, 60), kWhite));
}

TEST_F(RenderSceneTest, OpacityCascadesToChildrenUnlessTurnedOff) {
    tv::RefPtr<Node> root = Node::create();
    BoxNode* parent = BoxNode::make(Size(10, 10), kBlue);
    parent->setOpacity(128);
    BoxNode* child = BoxNode::make(Size(10, 10), {0, 0, 0, 255});
    // The child stands clear of its parent, so its pixels blend with the white background alone
    // and not with the parent's blue.
    child->setPosition(20, 0);
    child->setOpacity(128);
    parent->addChild(child);
    root->addChild(parent);

    CairoCanvas canvas(40, 10);
    drawTree(canvas, *root);
    // Opacity 128 is about 0.502, so red and green fall to 255 * 0.498 = 127 while blue stays 255.
    // The tolerance of 1 leaves room for rounding.
    EXPECT_TRUE(pixelNear(at(canvas, 5, 5), {127, 127, 255, 255}, 1));
    EXPECT_TRUE(pixelNear(at(canvas, 25, 5), {191, 191, 191, 255}, 1));  // a quarter of black

    // The parent still fades itself, but the child now keeps just its own 0.502: black over white
    // gives 127 instead of 191.
    parent->setCascadeOpacityEnabled(false);
    drawTree(canvas, *root);
    EXPECT_TRUE(pixelNear(at(canvas, 25, 5), {127, 127, 127, 255}, 1));
}

TEST_F(RenderSceneTest, HiddenSubtreesAreSkipped) {
    tv::RefPtr<Node> root = Node::create();
    BoxNode* hidden = BoxNode::make(Size(10, 10), kRed);
    BoxNode* hiddenChild = BoxNode::make(Size(10, 10), kRed);
    // The child is visible in its own right and lies outside its parent's square, so its pixels at
    // x 10 to 20 show whether hiding a parent hides what is below it.
    hiddenChild->setPosition(10, 0);
    hidden->addChild(hiddenChild);
    hidden->setVisible(false);
    BoxNode* shown = BoxNode::make(Size(10, 10), kGreen);
    shown->setPosition(20, 0);
    // This child covers its visible parent exactly. Were it drawn, the green checked at (25, 5)
    // would be red.
    BoxNode* shownHiddenChild = BoxNode::make(Size(10, 10), kRed);
    shownHiddenChild->setVisible(false);
    shown->addChild(shownHiddenChild);
    root->addChild(hidden);
    root->addChild(shown);

    CairoCanvas canvas(40, 10);
    drawTree(canvas, *root);
    EXPECT_TRUE(pixelNear(at(canvas, 5, 5), kWhite));
    EXPECT_TRUE(pixelNear(at(canvas, 15, 5), kWhite));
    EXPECT_TRUE(pixelNear(at(canvas, 25, 5), kGreen));
}

TEST_F(RenderSceneTest, ClippingParentsCutTheirChildren) {
    tv::RefPtr<Node> root = Node::create();
    ClipNode* outer = ClipNode::make(Size(30, 30));
    outer->setPosition(10, 10);
    ClipNode* inner = ClipNode::make(Size(30, 30));
    inner->setPosition(20, 20);  // overlaps the outer clip on (30..40, 30..40) in the world
    // Both boxes are larger than the clip around them: this one covers world 0 to 60 and the inner
    // one 10 to 70. Every edge seen in the result therefore comes from a clip, not from a box.
    BoxNode* wide = BoxNode::make(Size(60, 60), kRed);
    wide->setPosition(-10, -10);
    BoxNode* innerBox = BoxNode::make(Size(60, 60), kBlue);
    innerBox->setPosition(-20, -20);
    outer->addChild(wide);
    outer->addChild(inner);
    inner->addChild(innerBox);
    root->addChild(outer);

    CairoCanvas canvas(60, 60);
    drawTree(canvas, *root);
    EXPECT_TRUE(pixelNear(at(canvas, 12, 12), kRed));
    EXPECT_TRUE(pixelNear(at(canvas, 5, 5), kWhite));
    EXPECT_TRUE(pixelNear(at(canvas, 45, 20), kWhite));
    EXPECT_TRUE(pixelNear(at(canvas, 35, 35), kBlue));
    EXPECT_TRUE(pixelNear(at(canvas, 45, 45), kWhite));  // inside inner, outside outer
    // Each clip pushed during the visit must have been popped, or later drawing on this canvas
    // would still be cut.
    EXPECT_EQ(canvas.clipDepth(), 0);
}

TEST_F(RenderSceneTest, NodeColourTintsItsPicture) {
    tv::RefPtr<Node> root = Node::create();
    PictureNode* picture = PictureNode::make(solidTexture(4, 4, kWhite));
    // The tint multiplies the texture's channels, and white texels turn into the tint itself, so
    // the match can be exact.
    picture->setColor({0, 128, 255});
    root->addChild(picture);
    CairoCanvas canvas(4, 4);
    drawTree(canvas, *root);
    EXPECT_TRUE(pixelNear(at(canvas, 2, 2), {0, 128, 255, 255}));
}

// The box covers x 100 to 200 and y 200 to 250 at full size. At half size it covers 50 to 100 and
// 100 to 125, so the point (75, 110) is red after scaling but would miss an unscaled box.
TEST_F(RenderSceneTest, RunningSceneFillsTheFrameAndScalesToIt) {
    tv::Scene* scene = tv::Scene::create();
    BoxNode* box = BoxNode::make(Size(100, 50), kRed);
    box->setPosition(100, 200);
    scene->addChild(box);
    tv::Director::getInstance()->runWithScene(scene);

    tv::SceneRenderer renderer;
    ASSERT_TRUE(renderer.renderRunningScene());
    ASSERT_NE(renderer.canvas(), nullptr);
    EXPECT_EQ(renderer.canvas()->width(), 720);
    EXPECT_EQ(renderer.canvas()->height(), 1280);
    EXPECT_EQ(renderer.rgba().size(), 720u * 1280u * 4u);
    EXPECT_TRUE(pixelNear(at(*renderer.canvas(), 150, 220), kRed));
    EXPECT_TRUE(pixelNear(at(*renderer.canvas(), 50, 220), {0, 0, 0, 255}));  // the background

    // A window of half the size shows the same scene at half scale.
    tv::Director::getInstance()->setFrameSize(Size(360, 640));
    // The same renderer is used again on purpose: its canvas has to follow the new frame size.
    ASSERT_TRUE(renderer.renderRunningScene());
    EXPECT_EQ(renderer.canvas()->width(), 360);
    EXPECT_TRUE(pixelNear(at(*renderer.canvas(), 75, 110), kRed));
    EXPECT_TRUE(pixelNear(at(*renderer.canvas(), 45, 110), {0, 0, 0, 255}));
}

TEST_F(RenderSceneTest, ScreenshotIsWrittenAsPng) {
    imagetest::ImageTempDir dir;
    // The bare name "shot.png" is resolved against this path, so the file lands in the temporary
    // directory.
    tv::FileUtils::getInstance()->setWritablePath(dir.path());
    tv::Scene* scene = tv::Scene::create();
    scene->addChild(BoxNode::make(Size(10, 10), kGreen));
    tv::Director::getInstance()->runWithScene(scene);

    tv::SceneRenderer renderer;
    renderer.setBackground(kWhite);
    ASSERT_TRUE(renderer.saveScreenshot("shot.png"));
    tv::Image shot;
    ASSERT_TRUE(shot.loadFile(dir.file("shot.png")));
    EXPECT_EQ(shot.width(), 720);
    EXPECT_EQ(shot.height(), 1280);
    // The bottom row is number 1279 from the top, so the world's origin is found 1279 full rows
    // into the buffer, times four bytes a pixel.
    const size_t bottomLeft = (size_t(1279) * 720) * 4;
    EXPECT_EQ(shot.pixels()[bottomLeft + 1], 255);  // green at the world's origin
    EXPECT_EQ(shot.pixels()[bottomLeft + 0], 0);
    EXPECT_EQ(shot.pixels()[0], 255);  // white at the top left
}

// Without a scene both calls report failure by their return value, and the pixel buffer stays
// empty instead of holding a blank frame.
TEST_F(RenderSceneTest, NothingToDrawWithoutARunningScene) {
    tvtest::expectLog("no running scene");
    tv::SceneRenderer renderer;
    EXPECT_FALSE(renderer.renderRunningScene());
    EXPECT_FALSE(renderer.saveScreenshot("/tmp/unused-shot.png"));
    EXPECT_TRUE(renderer.rgba().empty());
}

// Rendering the panel alone must still count the position of its parent, which is not drawn. The
// model's y is 100 + 0 + 30 = 130; without the root's offset it would be 30.
TEST_F(RenderSceneTest, RenderTextureCapturesANodeWhereItStandsAndSavesIt) {
    imagetest::ImageTempDir dir;
    tv::FileUtils::getInstance()->setWritablePath(dir.path());
    tv::RefPtr<Node> root = Node::create();
    root->setPosition(0, 100);
    Node* panel = Node::create();
    panel->setPosition(10, 0);
    BoxNode* model = BoxNode::make(Size(50, 80), {175, 100, 204, 255});
    model->setPosition(20, 30);
    panel->addChild(model);
    root->addChild(panel);

    tv::RefPtr<tv::RenderTexture> target = tv::RenderTexture::create(720, 800);
    ASSERT_TRUE(target);
    EXPECT_EQ(target->contentSize(), Size(720, 800));
    target->setPosition(Vec2(0, 0));
    target->setAnchorPoint(Vec2(0, 0));
    ASSERT_TRUE(target->begin());
    target->render(*panel);
    target->end();
    ASSERT_TRUE(target->saveToFile("CaptureScreen.png"));

    tv::Image saved;
    ASSERT_TRUE(saved.loadFile(dir.file("CaptureScreen.png")));
    EXPECT_EQ(saved.width(), 720);
    EXPECT_EQ(saved.height(), 800);
    EXPECT_EQ(saved.format(), tv::PixelFormat::Rgba);
    EXPECT_EQ(saved.pixels(), target->readPixels());
    // The model stands at world (30, 130): rows count from the top of the 800-pixel picture.
    auto pixel = [&](int x, int y) {
        // World y 130 is row 799 - 130 = 669 of the saved picture.
        const size_t offset = (size_t(799 - y) * 720 + size_t(x)) * 4;
        return Color4B{saved.pixels()[offset], saved.pixels()[offset + 1],
                       saved.pixels()[offset + 2], saved.pixels()[offset + 3]};
    };
    EXPECT_TRUE(pixelNear(pixel(30, 130), {175, 100, 204, 255}));
    // The model is 50 by 80, so it covers x 30 to 79 and y 130 to 209. This is its last pixel, and
    // the next two checks are one step outside it.
    EXPECT_TRUE(pixelNear(pixel(79, 209), {175, 100, 204, 255}));
    EXPECT_TRUE(pixelNear(pixel(29, 130), kClear));  // untouched pixels stay transparent
    EXPECT_TRUE(pixelNear(pixel(30, 210), kClear));

    // Shown as a node, the target draws the captured picture.
    CairoCanvas canvas(720, 800);
    target->visit(canvas, AffineTransform(), 1);
    EXPECT_TRUE(pixelNear(at(canvas, 40, 150), {175, 100, 204, 255}));
    EXPECT_TRUE(pixelNear(at(canvas, 5, 5), kClear));
}

TEST_F(RenderSceneTest, RecapturingUpdatesThePictureTheTargetShows) {
    tv::RefPtr<tv::RenderTexture> target = tv::RenderTexture::create(4, 4);
    CairoCanvas canvas(4, 4);
    ASSERT_TRUE(target->beginWithClear(kRed));
    target->end();
    target->visit(canvas, AffineTransform(), 1);
    EXPECT_TRUE(pixelNear(at(canvas, 1, 1), kRed));
    // The pointer is kept to show that a second capture refills the texture in place, so whoever
    // holds it sees the new picture.
    tv::Texture* shown = target->texture();

    ASSERT_TRUE(target->begin());
    tv::RefPtr<Node> box = BoxNode::make(Size(4, 4), kGreen);
    target->render(*box);
    target->end();
    EXPECT_EQ(target->texture(), shown);  // the same texture, new pixels
    // The canvas is not cleared in between; the opaque green box simply covers the red of the
    // first capture.
    target->visit(canvas, AffineTransform(), 1);
    EXPECT_TRUE(pixelNear(at(canvas, 1, 1), kGreen));
}

TEST_F(RenderSceneTest, RenderTextureRefusesMisuse) {
    tvtest::expectLog("bad size");
    EXPECT_EQ(tv::RenderTexture::create(0, 10), nullptr);
    tv::RefPtr<tv::RenderTexture> target = tv::RenderTexture::create(4, 4);
    tv::RefPtr<Node> box = BoxNode::make(Size(4, 4), kRed);
    tvtest::expectLog("outside begin");
    target->render(*box);
    tvtest::expectLog("end without begin");
    target->end();
    // The refused calls leave no texture behind. One appears after a proper begin and end, as
    // checked below, even if nothing is rendered between them.
    EXPECT_EQ(target->texture(), nullptr);
    EXPECT_TRUE(pixelNear(Color4B{target->readPixels()[0], 0, 0, target->readPixels()[3]}, kClear));

    ASSERT_TRUE(target->beginWithClear(kBlue));
    target->end();
    ASSERT_NE(target->texture(), nullptr);
    // Byte 2 of the first pixel is its blue channel, so the clear colour has reached the texture.
    EXPECT_EQ(target->texture()->rgba()[2], 255);
    tvtest::expectLog("no file name");
    EXPECT_FALSE(target->saveToFile(""));
}

}  // namespace
