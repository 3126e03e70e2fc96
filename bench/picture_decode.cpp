// A 4000 x 3000 photo shown in a 160 x 204 wardrobe cell: decoded for the cell (libjpeg's
// scaling, then a box filter) and drawn, against decoding every pixel and drawing that.
// Every round starts with empty caches, as a picture seen for the first time.
#include <benchmark/benchmark.h>
#include <jpeglib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/AutoreleasePool.h"
#include "platform/engine/Director.h"
#include "platform/engine/RefPtr.h"
#include "platform/ui/CairoCanvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Texture.h"
#include "platform/ui/TextureCache.h"

namespace {

// Writes one large JPEG to a temporary directory, then times two ways of getting it onto a small
// canvas. One way asks the texture cache for the picture with the cell's size as a hint; the other
// loads the whole image and makes a texture of it. Both end in the same draw call and report the
// bytes their texture takes, so time and memory can be compared.
constexpr int kWidth = 4000;
constexpr int kHeight = 3000;
const tv::Size kCell(160, 204);

// A photo-like picture: smooth gradients with some texture, quality 90.
std::string writePhoto() {
    // mkdtemp replaces the trailing X's in place, so it needs a string it may write to.
    std::string pattern = (std::filesystem::temp_directory_path() / "trev-photo-XXXXXX").string();
    const std::string path = std::string(mkdtemp(pattern.data())) + "/photo.jpg";
    FILE* file = std::fopen(path.c_str(), "wb");
    jpeg_compress_struct info{};
    jpeg_error_mgr error{};
    // The error manager goes in before jpeg_create_compress, which already reports its own
    // failures through it.
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = kWidth;
    info.image_height = kHeight;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so that is set first; the quality comes after them
    // because they would overwrite it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<uint8_t> row(size_t(kWidth) * 3);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            row[size_t(x) * 3] = uint8_t(x * 255 / kWidth);
            row[size_t(x) * 3 + 1] = uint8_t(y * 255 / kHeight);
            // The blue value repeats in a diagonal pattern from 96 to 159: x = 10, y = 20 gives
            // 330 % 64 + 96 = 106. Red and green stop at 254, so the three fit a byte.
            row[size_t(x) * 3 + 2] = uint8_t((x * 7 + y * 13) % 64 + 96);
        }
        JSAMPROW line = row.data();
        jpeg_write_scanlines(&info, &line, 1);
    }
    // Finishing writes out what the compressor still buffers, so it must come before the file is
    // closed.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::fclose(file);
    return path;
}

const std::string& photo() {
    static const std::string path = writePhoto();
    return path;
}

// The source rectangle is the whole texture, whatever its size, so a reduced and a full-size
// texture fill the same cell.
void drawInCell(tv::CairoCanvas& canvas, const tv::Texture& texture) {
    canvas.drawTexture(tv::AffineTransform(), texture,
                       tv::Rect(0, 0, float(texture.width()), float(texture.height())),
                       tv::Rect(0, 0, kCell.width, kCell.height), {255, 255, 255}, 1);
}

void BM_PhotoIntoCellReduced(benchmark::State& state) {
    tv::CairoCanvas canvas(160, 204);
    tv::TextureCache* cache = tv::TextureCache::getInstance();
    size_t bytes = 0;
    for (auto _ : state) {
        cache->removeAll();
        // The picture store is emptied as well as the textures, or a later round could start from
        // what an earlier one left there. Both calls run inside the timed loop.
        cache->pictureStore().clear();
        const tv::Texture* texture = cache->load(photo(), kCell);
        if (!texture) {
            state.SkipWithError("the photo did not decode");
            break;
        }
        drawInCell(canvas, *texture);
        bytes = texture->byteSize();
    }
    state.counters["texture_bytes"] = double(bytes);
}
BENCHMARK(BM_PhotoIntoCellReduced)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

void BM_PhotoIntoCellWhole(benchmark::State& state) {
    tv::CairoCanvas canvas(160, 204);
    size_t bytes = 0;
    for (auto _ : state) {
        tv::Image image;
        if (!image.loadFile(photo())) {
            state.SkipWithError("the photo did not decode");
            break;
        }
        tv::RefPtr<tv::Texture> texture(tv::Texture::create(image));
        drawInCell(canvas, *texture);
        bytes = texture->byteSize();
        // Draining in each round keeps autoreleased objects from piling up over the rounds, which
        // matters with pictures of 12 million pixels.
        tv::AutoreleasePool::instance().drain();
    }
    state.counters["texture_bytes"] = double(bytes);
}
BENCHMARK(BM_PhotoIntoCellWhole)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
