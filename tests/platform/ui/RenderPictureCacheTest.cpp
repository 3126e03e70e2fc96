#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RenderTestNodes.h"
#include "RenderTestSupport.h"
#include "platform/engine/Node.h"
#include "platform/engine/RefPtr.h"
#include "platform/ui/CairoCanvas.h"

namespace {

using namespace rendertest;
using tv::CairoCanvas;
using tv::Node;
using tv::Size;

// A background, a clip and in it a cached subtree of a stretched picture, a see-through box and
// a text: what frame after frame on one caching canvas shows must be what a fresh canvas shows.
class RenderPictureCacheTest : public RenderTest {
protected:
    void SetUp() override {
        m_root = Node::create();
        m_under = BoxNode::make(Size(80, 60), kBlue);
        m_clip = ClipNode::make(Size(70, 50));
        m_clip->setPosition(5, 5);
        m_cached = Node::create();
        m_cached->setPictureCached(true);
        m_cached->setPosition(3, 4);
        m_texture = quadrantTexture();
        m_picture = PictureNode::make(m_texture.get());
        m_picture->setScale(13.7f);
        m_box = BoxNode::make(Size(20, 15), {255, 255, 0, 120});
        m_box->setPosition(30, 20);
        m_box->setPictureCached(true);  // nested in the cached subtree
        m_text = TextNode::make("Ab", 14);
        m_text->setPosition(8, 30);
        m_cached->addChild(m_picture);
        m_cached->addChild(m_box);
        m_cached->addChild(m_text);
        m_clip->addChild(m_cached.get());
        m_root->addChild(m_under);
        m_root->addChild(m_clip);
        m_frames.setPictureCaching(true);
    }

    // Draws one frame on the caching canvas and checks it against a fresh one.
    testing::AssertionResult frameMatches() {
        m_frames.clear(kWhite);
        m_root->visit(m_frames, tv::AffineTransform(), 1);
        m_frames.endFrame();
        CairoCanvas fresh(80, 60);
        fresh.clear(kWhite);
        m_root->visit(fresh, tv::AffineTransform(), 1);
        if (m_frames.readRgba() == fresh.readRgba()) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "the frame differs from a fresh drawing";
    }

    tv::RefPtr<Node> m_root;
    BoxNode* m_under = nullptr;
    ClipNode* m_clip = nullptr;
    tv::RefPtr<Node> m_cached;
    tv::RefPtr<tv::Texture> m_texture;
    PictureNode* m_picture = nullptr;
    BoxNode* m_box = nullptr;
    TextNode* m_text = nullptr;
    CairoCanvas m_frames{80, 60};
};

TEST_F(RenderPictureCacheTest, EveryChangeInOrUnderTheSubtreeShowsAtOnce) {
    const std::vector<uint8_t> green = {0, 255, 0, 255, 0, 255, 0, 255,
                                        0, 255, 0, 255, 0, 255, 0, 255};
    const struct {
        const char* change;
        std::function<void()> apply;
    } rows[] = {
        {"nothing", [] {}},
        {"a child moves", [&] { m_box->setPosition(33, 18); }},
        {"the subtree moves", [&] { m_cached->setPosition(6, 2); }},
        {"the subtree fades", [&] { m_cached->setOpacity(128); }},
        {"a child is hidden", [&] { m_box->setVisible(false); }},
        {"a texture gets new pixels", [&] { m_texture->replaceRgba(2, 2, green.data()); }},
        {"a text changes", [&] { m_text->setText("Xy"); }},
        {"what lies under changes", [&] { m_under->setFill(kRed); }},
        {"the clip narrows", [&] { m_clip->setContentSize(Size(40, 50)); }},
        {"the subtree is tinted",
         [&] {
             m_picture->setColor({255, 0, 0});
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.change);
        row.apply();
        // The first frame draws, the second keeps a picture, the third shows it.
        for (int frame = 0; frame < 3; ++frame) EXPECT_TRUE(frameMatches()) << "frame " << frame;
    }
}

}  // namespace
