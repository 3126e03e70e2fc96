/*
 * Checks how an image address becomes a cache file name: short ones only have characters replaced,
 * long ones are cut and closed with a digest so that they stay distinct.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/ImageCachePath.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/Sha256.h"

namespace {

TEST(ImageCachePathTest, ShortNamesStayAndLongOnesEndInADigestOfTheAddress) {
    EXPECT_EQ(ImageCachePath::nameFor("http://img.test/pics/a1.png"),
              "http___img.test_pics_a1.png");
    EXPECT_EQ(ImageCachePath::pathFor("plain"),
              tv::FileUtils::getInstance()->writablePath() + "plain");
    const std::string fits = "http://x/" + std::string(ImageCachePath::kMaxNameBytes - 9, 'f');
    EXPECT_EQ(ImageCachePath::nameFor(fits).size(), ImageCachePath::kMaxNameBytes);

    const std::string url = "http://127.0.0.1:9/long/" + std::string(400, 'q') + ".png";
    const std::string name = ImageCachePath::nameFor(url);
    // The remaining byte is the dash before the digest.
    const size_t prefix = ImageCachePath::kMaxNameBytes - ImageCachePath::kDigestChars - 1;
    EXPECT_EQ(name.size(), ImageCachePath::kMaxNameBytes);
    EXPECT_EQ(name.substr(0, prefix),
              std::string("http___127.0.0.1_9_long_") + std::string(prefix - 24, 'q'));
    EXPECT_EQ(name.substr(prefix), "-" + tv::Sha256::hex(url).substr(0, 32));
    // Addresses that differ only past the prefix keep apart.
    EXPECT_NE(ImageCachePath::nameFor(url + "?v=2"), name);

    // The prefix is never cut inside a character: here its last byte would be the second of "图".
    const std::string ascii = "http___x_" + std::string(157, 'a');
    // Fixes the arithmetic: 166 ASCII bytes in a prefix of 167 leave one byte for a three-byte
    // character, so the cut must fall back to 166.
    ASSERT_EQ(ascii.size() + 1, prefix);
    std::string pictures;
    for (int i = 0; i < 20; ++i) pictures += "图片";
    const std::string cut = ImageCachePath::nameFor("http://x/" + std::string(157, 'a') + pictures);
    EXPECT_EQ(cut.substr(0, cut.rfind('-')), ascii);
}

}  // namespace
