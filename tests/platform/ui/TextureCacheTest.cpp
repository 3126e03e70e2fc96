/*
 * Runs the texture cache against real picture files that the fixture writes into a temporary
 * directory, which is also the search path. Nearly every test goes through the one shared cache
 * and compares pointers, to tell a reused texture from a new one, and then sizes or pixels, to
 * tell what was decoded. Later tests cover reduced decoding, the memory budget and the store of
 * decoded pixels behind the cache. Because the cache is a singleton, teardown destroys it, so
 * entries and budgets do not carry over to the next test.
 */
#include <gtest/gtest.h>
#include <png.h>

#include "ImageTestFiles.h"
#include "platform/engine/AutoreleasePool.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/RefPtr.h"
#include "platform/ui/CairoCanvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Texture.h"
#include "platform/ui/TextureCache.h"
#include "support/LogCapture.h"

namespace {

using tv::Texture;
using tv::TextureCache;

// The picture is 8-bit RGB without alpha, so the textures made from it must come out with alpha
// 255.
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
    // The search path has to be set before the first load by bare name. The two pictures differ in
    // size as well as colour, so a mix-up shows in either.
    void SetUp() override {
        tv::FileUtils::getInstance()->setSearchPaths({m_dir.path()});
        write("red.png", solidPng(2, 2, 255, 0, 0));
        write("green.png", solidPng(4, 1, 0, 255, 0));
    }
    void TearDown() override {
        // The cache gives up its references first, then the pool is drained of whatever is still
        // waiting there, and the file utilities with this test's search path go last.
        TextureCache::destroyInstance();
        tv::AutoreleasePool::instance().drainAll();
        tv::FileUtils::destroyInstance();
    }

    // A failed ASSERT_TRUE in here returns from this helper alone. The test is marked as failed,
    // but its body runs on.
    void write(const std::string& name, const std::vector<uint8_t>& bytes) {
        ASSERT_TRUE(imagetest::writeFile(m_dir.file(name), bytes));
    }
    std::string path(const std::string& name) const { return m_dir.file(name); }

    TextureCache& cache() { return *TextureCache::getInstance(); }

    // As a member it is built before SetUp and destroyed after TearDown, so the files exist for
    // the whole test.
    imagetest::ImageTempDir m_dir;
};

TEST_F(TextureCacheTest, OneTexturePerFileWhetherNamedOrByPath) {
    Texture* byName = cache().load("red.png");
    ASSERT_NE(byName, nullptr);
    // The bare name and the full path must resolve to the same entry, otherwise one file would be
    // decoded and stored twice.
    EXPECT_EQ(cache().load(path("red.png")), byName);
    EXPECT_EQ(cache().find("red.png"), byName);
    EXPECT_EQ(cache().count(), 1u);
    EXPECT_EQ(byName->path(), path("red.png"));
    EXPECT_EQ(byName->width(), 2);
    EXPECT_EQ(byName->height(), 2);
    // 2 x 2 pixels at four bytes each give 16 bytes. The file has no alpha, so every fourth byte
    // is 255.
    EXPECT_EQ(byName->rgba(), (std::vector<uint8_t>{255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255,
                                                    255, 0, 0, 255}));
}

TEST_F(TextureCacheTest, MissingOrUndecodablePicturesGiveNull) {
    tvtest::expectLog("not found");
    EXPECT_EQ(cache().load("absent.png"), nullptr);
    EXPECT_TRUE(tvtest::logContains("absent.png"));
    // The file exists and starts like a PNG, so it gets past the lookup and fails in decoding,
    // which logs a different message from a missing file.
    write("broken.png", {0x89, 'P', 'N', 'G', 1, 2, 3});
    tvtest::expectLog("refused");
    EXPECT_EQ(cache().load("broken.png"), nullptr);
    EXPECT_EQ(cache().load(""), nullptr);
    // None of the three failures may leave an entry behind.
    EXPECT_EQ(cache().count(), 0u);
}

TEST_F(TextureCacheTest, ReloadShowsTheNewFileToEveryHolder) {
    tv::RefPtr<Texture> held = cache().load("red.png");
    write("red.png", solidPng(3, 1, 0, 0, 255));
    EXPECT_EQ(cache().load("red.png"), held.get());  // still the cached picture
    EXPECT_EQ(held->width(), 2);

    // Reload swaps the pixels inside the existing object, so the pointer stays the same and the
    // holder sees 3 x 1 in place of 2 x 2.
    EXPECT_EQ(cache().reload("red.png"), held.get());
    EXPECT_EQ(held->width(), 3);
    EXPECT_EQ(held->height(), 1);
    // Byte 2 is the blue channel of the first pixel.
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
    // Live objects are counted relative to this point, so whatever was alive before the test does
    // not matter.
    const long before = tv::Ref::liveCount();
    tv::RefPtr<Texture> held = cache().load("red.png");
    cache().load("green.png");
    EXPECT_EQ(tv::Ref::liveCount(), before + 2);

    // Nothing but the cache refers to green.png, so it goes. The live count drops at once, without
    // draining the pool.
    cache().removeUnused();
    EXPECT_EQ(cache().count(), 1u);
    EXPECT_EQ(cache().find("red.png"), held.get());
    EXPECT_EQ(cache().find("green.png"), nullptr);
    EXPECT_EQ(tv::Ref::liveCount(), before + 1);

    // With the last outside reference gone, red.png is unused too and the next sweep takes it.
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
    // The cache has given up its own reference, which leaves the one in held.
    EXPECT_EQ(held->referenceCount(), 1);
    EXPECT_EQ(held->width(), 2);
    // The next load decodes afresh: the removed texture is no longer the cache's.
    Texture* fresh = cache().load("red.png");
    // The comparison is meaningful because held is still alive: a new texture cannot be given the
    // address of an existing one.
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
    // Adding under a key already in use replaces the entry, so the count stays at 1. The pointer
    // first is not used from here on.
    Texture* second = cache().add("mask", grey);
    EXPECT_EQ(cache().find("mask"), second);
    EXPECT_EQ(cache().count(), 1u);
    // The single grey byte 90 is repeated for red, green and blue, and alpha is filled with 255.
    EXPECT_EQ(second->rgba(), (std::vector<uint8_t>{90, 90, 90, 255}));  // converted to RGBA

    cache().remove(second);
    EXPECT_EQ(cache().count(), 0u);

    tvtest::expectLog("no picture");
    // An image without pixels cannot become a texture, and below an empty key is turned down even
    // for a good image. Both log a message and give null.
    EXPECT_EQ(Texture::create(tv::Image()), nullptr);
    tvtest::expectLog("needs a key");
    EXPECT_EQ(cache().add("", mask), nullptr);
}

TEST_F(TextureCacheTest, PicturesAreDecodedForTheScreenOrTheirWidgetAndKeepTheirNaturalSize) {
    write("wide.png", solidPng(2000, 100, 10, 20, 30));
    Texture* wide = cache().load("wide.png");
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(wide->size(), tv::Size(2000, 100));
    // Each side is limited separately: 2000 comes down to 720, while 100 fits and stays. The
    // proportions of the stored pixels therefore differ from those of size(), and 720 x 100 x 4
    // makes 288000 bytes.
    EXPECT_EQ(wide->pixelWidth(), 720);
    EXPECT_EQ(wide->pixelHeight(), 100);
    EXPECT_EQ(wide->byteSize(), size_t(720) * 100 * 4);

    // A widget that shows it at 160 x 20 gets no more pixels than that; a larger one later
    // sharpens the same texture for every holder.
    write("cell.png", solidPng(1600, 2040, 10, 20, 30));
    tv::RefPtr<Texture> cell = cache().load("cell.png", tv::Size(160, 204));
    EXPECT_EQ(cell->size(), tv::Size(1600, 2040));
    EXPECT_EQ(cell->pixelWidth(), 160);
    EXPECT_EQ(cell->pixelHeight(), 204);
    // A smaller request is already served by the 160 x 204 pixels, so nothing is decoded again or
    // reduced further.
    EXPECT_EQ(cache().load("cell.png", tv::Size(100, 100)), cell.get());
    EXPECT_EQ(cell->pixelWidth(), 160);
    // Without a widget size the screen limit applies to both sides: 1600 becomes 720 and 2040
    // becomes 1280. The texture object stays the same and only its pixels grow.
    EXPECT_EQ(cache().load("cell.png"), cell.get());
    EXPECT_EQ(cell->pixelWidth(), 720);
    EXPECT_EQ(cell->pixelHeight(), 1280);
    EXPECT_EQ(cell->rgba()[0], 10);
}

TEST_F(TextureCacheTest, AReducedTextureIsDrawnOverItsNaturalSize) {
    // Left half red, right half blue, 2000 x 100, held as 720 x 100.
    std::vector<uint8_t> rgb;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 2000; ++x)
            rgb.insert(rgb.end(), {uint8_t(x < 1000 ? 255 : 0), 0, uint8_t(x < 1000 ? 0 : 255)});
    write("halves.png",
          imagetest::writePng({2000, 100, PNG_COLOR_TYPE_RGB, 8, false, rgb, {}, {}, -1}));
    Texture* halves = cache().load("halves.png");
    ASSERT_NE(halves, nullptr);
    // The drawing checks below depend on this: with unreduced pixels, natural and stored
    // coordinates would be equal and prove nothing.
    ASSERT_TRUE(halves->isReduced());
    tv::CairoCanvas canvas(100, 10);
    // Source rectangles are in the natural size: the right half is all blue.
    canvas.drawTexture(tv::AffineTransform(), *halves, tv::Rect(1000, 0, 1000, 100),
                       tv::Rect(0, 0, 100, 10), {255, 255, 255}, 1);
    // Natural x 1000 corresponds to 1000 x 720 / 2000 = 360 in the stored pixels. Taken as a
    // stored coordinate, 1000 would lie beyond the 720 columns. Both edges and the middle are
    // sampled.
    for (int x : {0, 50, 99}) {
        const tv::Color4B pixel = canvas.pixel(x, 5);
        EXPECT_EQ(pixel.r, 0) << x;
        EXPECT_EQ(pixel.b, 255) << x;
    }
    canvas.drawTexture(tv::AffineTransform(), *halves, tv::Rect(0, 0, 2000, 100),
                       tv::Rect(0, 0, 100, 10), {255, 255, 255}, 1);
    // Ten canvas pixels stand for 200 natural ones, so x 10 shows natural 200, in the red half,
    // and x 90 shows 1800, in the blue half.
    EXPECT_EQ(canvas.pixel(10, 5).r, 255);
    EXPECT_EQ(canvas.pixel(90, 5).b, 255);
}

TEST_F(TextureCacheTest, PastItsBudgetTheCacheDropsTheOldestTexturesNobodyHolds) {
    for (const char* name : {"a.png", "b.png", "c.png"}) write(name, solidPng(64, 64, 1, 2, 3));
    // One texture takes 16384 bytes, so the budget of two is 32768 and the third load exceeds it.
    const size_t one = size_t(64) * 64 * 4;
    cache().setMemoryBudget(2 * one);
    tv::RefPtr<Texture> held = cache().load("a.png");
    cache().load("b.png");
    cache().load("c.png");
    // a.png is the oldest, but held; b.png goes.
    EXPECT_EQ(cache().count(), 2u);
    EXPECT_NE(cache().find("a.png"), nullptr);
    EXPECT_EQ(cache().find("b.png"), nullptr);
    EXPECT_NE(cache().find("c.png"), nullptr);
    EXPECT_LE(cache().bytes(), 2 * one);
    EXPECT_LE(cache().pictureStore().bytes(), 2 * one);
    // Using a texture makes it the newest.
    held.reset();
    // a.png is no longer held, so it can survive only by being used again. That makes c.png the
    // oldest, and loading b.png pushes it out.
    cache().load("a.png");
    cache().load("b.png");
    EXPECT_NE(cache().find("a.png"), nullptr);
    EXPECT_EQ(cache().find("c.png"), nullptr);
}

TEST_F(TextureCacheTest, DecodedPixelsOutliveAnEmptiedCacheUntilTheFileChanges) {
    Texture* first = cache().load("red.png");
    // The buffer is kept here because the texture itself is not used again once the cache is
    // emptied.
    const tv::PixelBuffer pixels = first->pixels();
    cache().removeAll();
    // The same file again: its pixels come from the store, not from a new decode.
    Texture* again = cache().load("red.png");
    ASSERT_NE(again, nullptr);
    // Equal colours would not show where the pixels came from, but the same buffer address does.
    EXPECT_EQ(again->pixels().get(), pixels.get());
    EXPECT_EQ(cache().pictureStore().count(), 1u);

    // A file written anew (as every atomic write does) is decoded again.
    cache().removeAll();
    const std::vector<uint8_t> blue = solidPng(2, 2, 0, 0, 255);
    ASSERT_TRUE(tv::FileUtils::getInstance()->writeBytes(reinterpret_cast<const char*>(blue.data()),
                                                         blue.size(), path("red.png")));
    // The cache had to be emptied first, since a cached red.png would be returned without a look
    // at the changed file. Old and new picture are both 2 x 2, so the buffer address and the
    // colour tell them apart.
    Texture* fresh = cache().load("red.png");
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh->pixels().get(), pixels.get());
    EXPECT_EQ(fresh->rgba()[2], 255);
}

}  // namespace
