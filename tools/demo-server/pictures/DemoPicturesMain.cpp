// trevolune-demo-pictures FOLDER: draws the demo server's fixture pictures into FOLDER.
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tools/cairo/CairoPicture.h"
#include "tools/demo-server/pictures/FixturePainter.h"
#include "tools/demo-server/pictures/GarmentPhotoPainter.h"
#include "tools/demo-server/pictures/JpegWriter.h"
#include "tools/demo-server/pictures/ModelFixturePainter.h"
#include "tools/demo-server/pictures/WardrobePainter.h"

namespace {

using tv::demo::FixturePainter;
using tv::demo::JpegWriter;
using tv::tools::CairoPicture;

constexpr int kOutfits = 16;
constexpr int kAvatars = 12;
constexpr int kJpegQuality = 82;

// Hands the result back unchanged, so a caller can print the failure and test it in one
// expression.
bool report(bool written, const std::string& path) {
    if (!written) std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return written;
}

bool writeOutfits(const std::string& folder) {
    for (int i = 0; i < kOutfits; ++i) {
        CairoPicture picture(FixturePainter::kOutfitWidth, FixturePainter::kOutfitHeight,
                             CairoPicture::Format::kOpaque);
        FixturePainter::paintOutfit(picture, i);
        // File names count from 1 and painter indexes from 0: index 0 becomes outfit-1.jpg and
        // index 15 outfit-16.jpg.
        const std::string path = folder + "/outfit-" + std::to_string(i + 1) + ".jpg";
        // Validity is asked after painting, and the && keeps the writer away from a picture that
        // is not valid.
        const bool written = picture.isValid() && JpegWriter::write(path, picture, kJpegQuality);
        if (!report(written, path)) return false;
    }
    return true;
}

bool writeAvatars(const std::string& folder) {
    for (int i = 0; i < kAvatars; ++i) {
        CairoPicture picture(FixturePainter::kAvatarSize, FixturePainter::kAvatarSize,
                             CairoPicture::Format::kOpaque);
        FixturePainter::paintAvatar(picture, i);
        const std::string path = folder + "/avatar-" + std::to_string(i + 1) + ".png";
        // The first failure ends the loop; avatars written before it stay in the folder.
        if (!report(picture.isValid() && picture.writePng(path), path)) return false;
    }
    return true;
}

bool writeBanners(const std::string& folder) {
    // The list also sets the number of banners: three titles give banner-1.png to banner-3.png.
    const std::vector<std::string> titles = {"春季新品", "达人搭配", "名人衣橱"};
    for (size_t i = 0; i < titles.size(); ++i) {
        CairoPicture picture(FixturePainter::kBannerWidth, FixturePainter::kBannerHeight,
                             CairoPicture::Format::kOpaque);
        FixturePainter::paintBanner(picture, static_cast<int>(i), titles[i]);
        const std::string path = folder + "/banner-" + std::to_string(i + 1) + ".png";
        if (!report(picture.isValid() && picture.writePng(path), path)) return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: trevolune-demo-pictures FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    // The && chain stops at the first writer that fails, so later groups are not drawn. The result
    // is kept in a variable instead of returned at once, so that the cleanup below runs after a
    // failure as well.
    const bool written = writeOutfits(folder) && writeAvatars(folder) && writeBanners(folder) &&
                         tv::demo::WardrobePainter::writeAll(folder) &&
                         tv::demo::GarmentPhotoPainter::writeAll(folder) &&
                         tv::demo::ModelFixturePainter::writeAll(folder);
    // Drops the font caches, so a leak checker sees only what this program leaked.
    cairo_debug_reset_static_data();
    // Cairo's font caches can hold Fontconfig objects, so they are dropped before Fontconfig shuts
    // down. Both calls need all pictures to be gone, which holds for the ones above because each
    // lives inside its loop body.
    FcFini();
    return written ? 0 : 1;
}
