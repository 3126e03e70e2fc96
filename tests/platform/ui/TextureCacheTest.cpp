#include <gtest/gtest.h>
#include <png.h>

#include "ImageTestFiles.h"
#include "platform/engine/AutoreleasePool.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/RefPtr.h"
#include "platform/ui/Image.h"
#include "platform/ui/Texture.h"
#include "platform/ui/TextureCache.h"
#include "support/LogCapture.h"

namespace {

using tv::Texture;
using tv::TextureCache;

std::vector<uint8_t> solidPng(int width, int height, uint8_t r, uint8_t g, uint8_t b) {
    return imagetest::writePng({width,
                                height,
                                PNG_COLOR_TYPE_RGB,
                                8,
                                false,
                                imagetest::solidRgb(width, height, r, g, b),
                                {},
                                {},
                                -1});
}

class TextureCacheTest : public testing::Test {
protected:
    void SetUp() override {
        tv::FileUtils::getInstance()->setSearchPaths({m_dir.path()});
        write("red.png", solidPng(2, 2, 255, 0, 0));
        write("green.png", solidPng(4, 1, 0, 255, 0));
    }
    void TearDown() override {
        TextureCache::destroyInstance();
        tv::AutoreleasePool::instance().drainAll();
        tv::FileUtils::destroyInstance();
    }

    void write(const std::string& name, const std::vector<uint8_t>& bytes) {
        ASSERT_TRUE(imagetest::writeFile(m_dir.file(name), bytes));
    }
    std::string path(const std::string& name) const { return m_dir.file(name); }

    TextureCache& cache() { return *TextureCache::getInstance(); }

    imagetest::ImageTempDir m_dir;
};

TEST_F(TextureCacheTest, OneTexturePerFileWhetherNamedOrByPath) {
    Texture* byName = cache().load("red.png");
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(cache().load(path("red.png")), byName);
    EXPECT_EQ(cache().find("red.png"), byName);
    EXPECT_EQ(cache().count(), 1u);
    EXPECT_EQ(byName->path(), path("red.png"));
    EXPECT_EQ(byName->width(), 2);
    EXPECT_EQ(byName->height(), 2);
    EXPECT_EQ(byName->rgba(), (std::vector<uint8_t>{255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255,
                                                    255, 0, 0, 255}));
}

TEST_F(TextureCacheTest, MissingOrUndecodablePicturesGiveNull) {
    tvtest::expectLog("not found");
    EXPECT_EQ(cache().load("absent.png"), nullptr);
    EXPECT_TRUE(tvtest::logContains("absent.png"));
    write("broken.png", {0x89, 'P', 'N', 'G', 1, 2, 3});
    tvtest::expectLog("refused");
    EXPECT_EQ(cache().load("broken.png"), nullptr);
    EXPECT_EQ(cache().load(""), nullptr);
    EXPECT_EQ(cache().count(), 0u);
}

TEST_F(TextureCacheTest, ReloadShowsTheNewFileToEveryHolder) {
    tv::RefPtr<Texture> held = cache().load("red.png");
    write("red.png", solidPng(3, 1, 0, 0, 255));
    EXPECT_EQ(cache().load("red.png"), held.get());  // still the cached picture
    EXPECT_EQ(held->width(), 2);

    EXPECT_EQ(cache().reload("red.png"), held.get());
    EXPECT_EQ(held->width(), 3);
    EXPECT_EQ(held->height(), 1);
    EXPECT_EQ(held->rgba()[2], 255);

    // A file that is not cached yet is simply loaded.
    Texture* green = cache().reload("green.png");
    ASSERT_NE(green, nullptr);
    EXPECT_EQ(cache().count(), 2u);

    // A file that can no longer be decoded leaves the cache; its holders keep the last picture.
    write("red.png", {0xFF, 0xD8, 0xFF, 0});
    tvtest::expectLog("refused");
    EXPECT_EQ(cache().reload("red.png"), nullptr);
    EXPECT_EQ(cache().find("red.png"), nullptr);
    EXPECT_EQ(held->width(), 3);
}

TEST_F(TextureCacheTest, RemoveUnusedDropsOnlyWhatNobodyHolds) {
    const long before = tv::Ref::liveCount();
    tv::RefPtr<Texture> held = cache().load("red.png");
    cache().load("green.png");
    EXPECT_EQ(tv::Ref::liveCount(), before + 2);

    cache().removeUnused();
    EXPECT_EQ(cache().count(), 1u);
    EXPECT_EQ(cache().find("red.png"), held.get());
    EXPECT_EQ(cache().find("green.png"), nullptr);
    EXPECT_EQ(tv::Ref::liveCount(), before + 1);

    held.reset();
    cache().removeUnused();
    EXPECT_EQ(cache().count(), 0u);
    EXPECT_EQ(tv::Ref::liveCount(), before);
}

TEST_F(TextureCacheTest, RemoveAllLeavesHeldTexturesAlive) {
    tv::RefPtr<Texture> held = cache().load("red.png");
    cache().load("green.png");
    cache().removeAll();
    EXPECT_EQ(cache().count(), 0u);
    EXPECT_EQ(held->referenceCount(), 1);
    EXPECT_EQ(held->width(), 2);
    // The next load decodes afresh: the removed texture is no longer the cache's.
    Texture* fresh = cache().load("red.png");
    EXPECT_NE(fresh, held.get());
    EXPECT_EQ(fresh->rgba(), held->rgba());
}

TEST_F(TextureCacheTest, PicturesMadeInMemoryLiveUnderTheirKey) {
    tv::Image mask;
    ASSERT_TRUE(mask.initRgba(2, 1));
    Texture* first = cache().add("mask", mask);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(cache().find("mask"), first);

    tv::Image grey;
    ASSERT_TRUE(grey.initPixels(1, 1, tv::PixelFormat::Grey, {90}));
    Texture* second = cache().add("mask", grey);
    EXPECT_EQ(cache().find("mask"), second);
    EXPECT_EQ(cache().count(), 1u);
    EXPECT_EQ(second->rgba(), (std::vector<uint8_t>{90, 90, 90, 255}));  // converted to RGBA

    cache().remove(second);
    EXPECT_EQ(cache().count(), 0u);

    tvtest::expectLog("no picture");
    EXPECT_EQ(Texture::create(tv::Image()), nullptr);
    tvtest::expectLog("needs a key");
    EXPECT_EQ(cache().add("", mask), nullptr);
}

}  // namespace
