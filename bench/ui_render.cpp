// The software renderer's hot paths: one full 720 x 1280 frame of a screen-like widget tree
// (about 200 nodes, 20 pictures, 50 labels), and writing the 720 x 800 capture as a PNG.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/AutoreleasePool.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/RefPtr.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RenderTexture.h"
#include "platform/ui/SceneRenderer.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextureCache.h"

namespace {

// This is both the number of PNG files written and the number of cards drawn, so each card's index
// finds a file of the same index.
constexpr int kPictures = 20;

// The static is filled by the first call, so the whole process shares one temporary directory. The
// trailing slash lets callers append a bare file name.
std::string benchDirectory() {
    static const std::string path = [] {
        // mkdtemp writes the generated name over the X characters, so it needs this mutable string
        // and not a literal.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "trev-bench-XXXXXX").string();
        return std::string(mkdtemp(pattern.data())) + "/";
    }();
    return path;
}

// 320 x 408 garment-like pictures: a soft gradient with a transparent margin.
void writePictures() {
    for (int index = 0; index < kPictures; ++index) {
        tv::Image picture;
        picture.initRgba(320, 408);
        uint8_t* pixels = picture.data();
        for (int y = 0; y < 408; ++y) {
            for (int x = 0; x < 320; ++x) {
                // Four bytes per pixel and 320 pixels per row: x = 1, y = 1 gives (320 + 1) * 4 =
                // byte 1284.
                uint8_t* p = pixels + (size_t(y) * 320 + size_t(x)) * 4;
                // The bounds are exclusive, so columns 21 to 299 and rows 17 to 391 are opaque.
                // The rest keeps its colour with alpha 0, which gives the renderer both kinds of
                // pixel to handle.
                const bool inside = x > 20 && x < 300 && y > 16 && y < 392;
                p[0] = uint8_t(x * 255 / 320);
                p[1] = uint8_t(y * 255 / 408);
                // The last picture, index 19, gets 228. From index 22 on the product would pass
                // 255 and wrap in the byte.
                p[2] = uint8_t(index * 12);
                p[3] = inside ? 255 : 0;
            }
        }
        picture.savePng(benchDirectory() + "garment" + std::to_string(index) + ".png");
    }
}

// With the anchor at (0, 0), x and y place the panel's corner and not its centre, which the grid
// arithmetic in buildScreen relies on.
tv::Layout* panel(float x, float y, float width, float height, tv::Color3B colour) {
    tv::Layout* layout = tv::Layout::create();
    layout->setAnchorPoint(tv::Vec2(0, 0));
    layout->setSize(tv::Size(width, height));
    layout->setPosition(x, y);
    layout->setBackgroundColorEnabled(true);
    layout->setBackgroundColor(colour);
    return layout;
}

tv::Text* label(const std::string& text, float size, tv::Color3B colour, float x, float y) {
    tv::Text* caption = tv::Text::create(text, "", size);
    caption->setTextColor(colour);
    caption->setAnchorPoint(tv::Vec2(0, 0));
    caption->setPosition(x, y);
    return caption;
}

// Navigation bar, a 4 x 5 grid of cards (picture, two captions, separator, four tags) and a
// row of captions: 212 nodes, 20 pictures, 50 labels.
tv::Layout* buildScreen() {
    tv::Layout* root = panel(0, 0, 720, 1280, {246, 244, 248});
    tv::Layout* bar = panel(0, 1180, 720, 100, {175, 100, 204});
    bar->addChild(label("我的衣橱", 34, {255, 255, 255}, 290, 30));
    root->addChild(bar);
    for (int index = 0; index < kPictures; ++index) {
        // Integer division and remainder turn the index into row and column. Index 0 lands at (10,
        // 926) and index 19 at (541, 30), so the last column ends at 711 of 720. Steps of 177 and
        // 224 leave gaps of 7 and 10 around the 170 x 214 cards.
        const float x = 10 + float(index % 4) * 177, y = 1150 - float(index / 4 + 1) * 224;
        tv::Layout* card = panel(x, y, 170, 214, {255, 255, 255});
        tv::ImageView* picture =
            tv::ImageView::create(benchDirectory() + "garment" + std::to_string(index) + ".png");
        picture->setAnchorPoint(tv::Vec2(0, 0));
        // The picture gets a fixed 160 x 150 box in place of its own 320 x 408.
        picture->setAdaptSizeToContent(false);
        picture->setSize(tv::Size(160, 150));
        picture->setPosition(5, 60);
        card->addChild(picture);
        card->addChild(label("连衣裙 " + std::to_string(index + 1), 24, {51, 51, 51}, 8, 30));
        card->addChild(label("¥" + std::to_string(199 + index * 10), 20, {230, 70, 110}, 8, 4));
        card->addChild(panel(0, 56, 170, 2, {230, 228, 234}));
        for (int tag = 0; tag < 4; ++tag)
            card->addChild(panel(100 + float(tag) * 16, 8, 12, 12, {175, 100, 204}));
        root->addChild(card);
    }
    // These nine captions bring the labels to 50, after one in the bar and two on each of the 20
    // cards.
    for (int index = 0; index < 9; ++index) {
        root->addChild(
            label("标签" + std::to_string(index), 20, {102, 102, 102}, 10 + float(index) * 78, 20));
    }
    return root;
}

// The order in the constructor matters: the pictures must be on disk before buildScreen creates
// the image views that name them.
struct Screen {
    Screen() {
        tv::FileUtils::getInstance()->setWritablePath(benchDirectory());
        writePictures();
        root = buildScreen();
        // The root is already held by the RefPtr here, so draining the pool drops only the
        // temporary references and the tree survives for later frames.
        tv::AutoreleasePool::instance().drain();
    }
    tv::RefPtr<tv::Layout> root;
};

// Built on first use and then shared, so the benchmarks draw the same tree and the files are
// written once.
Screen& screen() {
    static Screen shared;
    return shared;
}

void BM_RenderFrame720x1280(benchmark::State& state) {
    // Asking for the screen before the loop keeps picture writing and tree building out of the
    // measured time.
    tv::Layout& root = *screen().root;
    // One renderer serves all iterations, so its construction is not timed either.
    tv::SceneRenderer renderer;
    for (auto _ : state) {
        renderer.render(root, tv::Size(720, 1280), tv::Size(720, 1280));
        benchmark::DoNotOptimize(renderer.canvas());
    }
}
BENCHMARK(BM_RenderFrame720x1280)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

// Draws the shared screen into a 720 x 800 target, less than the tree's 1280 height. The drawing
// has to stand between begin and end, and the image is taken after end.
tv::Image capture() {
    tv::RefPtr<tv::RenderTexture> target = tv::RenderTexture::create(720, 800);
    target->begin();
    target->render(*screen().root);
    target->end();
    return target->image();
}

// Argument 0: the fast settings of captures and screenshots; 1: the compact ones of uploads.
void BM_EncodePng720x800(benchmark::State& state) {
    const tv::Image picture = capture();
    const auto compression =
        state.range(0) == 0 ? tv::PngCompression::Fast : tv::PngCompression::Compact;
    // Declared outside the loop so the last size survives for the counter. The same picture is
    // encoded each time, so one size is enough to set against the time.
    size_t bytes = 0;
    for (auto _ : state) {
        const std::vector<uint8_t> png = picture.encodePng(compression);
        bytes = png.size();
        benchmark::DoNotOptimize(png.data());
    }
    state.SetLabel(state.range(0) == 0 ? "fast" : "compact");
    state.counters["png_bytes"] = double(bytes);
}
BENCHMARK(BM_EncodePng720x800)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

// Encoding plus the atomic write (temporary file, fsync, rename) the capture goes through.
void BM_SavePng720x800(benchmark::State& state) {
    const tv::Image picture = capture();
    // Each iteration writes to the same path, so after the first one the save replaces an existing
    // file.
    const std::string path = benchDirectory() + "CaptureScreen.png";
    for (auto _ : state) benchmark::DoNotOptimize(picture.savePng(path));
}
BENCHMARK(BM_SavePng720x800)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

}  // namespace

// Expands to main, so it has to stand outside the unnamed namespace.
BENCHMARK_MAIN();
