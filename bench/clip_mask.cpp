// The cut-out editor on a 4000 x 3000 (12 Mpix) photo: one step of a brush stroke (the discs of
// one finger move, and the overlay brought up to date from what they changed) and one colour
// selection pass after a stroke, over the stroke's box and over the whole photo.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "platform/ui/Image.h"
#include "wardrobe/ClipBrush.h"
#include "wardrobe/ClipColourSelection.h"
#include "wardrobe/ClipMask.h"
#include "wardrobe/ClipOverlay.h"

namespace {

constexpr int kWidth = 4000;
constexpr int kHeight = 3000;
// The photo fitted into the editor's 600-point frame.
constexpr float kFit = 600.0f / kWidth;
// Pen radii on the screen: the size the editor starts with, and the largest.
constexpr float kStartPen = 20;
constexpr float kLargestPen = 44;
// A finger move of a frame, in points on the screen.
constexpr float kMove = 20;

// A garment of one colour on a plain cloth, both with a little grain.
const tv::Image& photo() {
    static const tv::Image image = [] {
        std::vector<uint8_t> pixels(size_t(kWidth) * kHeight * 3);
        std::mt19937 random(7);
        std::uniform_int_distribution<int> grain(-4, 4);
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const bool garment = x > 1200 && x < 2800 && y > 600 && y < 2600;
                const int base[3] = {garment ? 175 : 236, garment ? 100 : 232, garment ? 204 : 225};
                uint8_t* pixel = &pixels[(size_t(y) * kWidth + x) * 3];
                for (int c = 0; c < 3; ++c) pixel[c] = uint8_t(base[c] + grain(random));
            }
        }
        tv::Image result;
        result.initPixels(kWidth, kHeight, tv::PixelFormat::Rgb, std::move(pixels));
        return result;
    }();
    return image;
}

void strokeStep(benchmark::State& state, float pen) {
    ClipMask mask;
    mask.create(kWidth, kHeight);
    ClipOverlay overlay;
    overlay.create(kWidth, kHeight);
    ClipBrush brush;
    const int discRadius = int(pen / kFit);
    const float stepRadius = pen / kFit;
    const int move = int(kMove / kFit);
    int x = 1000;
    for (auto _ : state) {
        const PointColor from{x, 1500};
        x = x + move > 3000 ? 1000 : x + move;
        brush.stroke(mask, from, {x, 1500}, discRadius, stepRadius, ClipBrush::kPen);
        if (state.range(0)) overlay.refresh(mask, mask.takeChanged());
        benchmark::DoNotOptimize(mask.bytes());
    }
    state.counters["disc_radius_px"] = discRadius;
}

void BM_StrokeStepStartPen(benchmark::State& state) { strokeStep(state, kStartPen); }
void BM_StrokeStepLargestPen(benchmark::State& state) { strokeStep(state, kLargestPen); }

// Samples as a pen stroke leaves them: one every sixth disc along a line.
std::vector<PointColor> strokeSamples(int fromX, int toX, int y, int count) {
    std::vector<PointColor> samples;
    for (int i = 0; i < count; ++i) samples.push_back({fromX + (toX - fromX) * i / (count - 1), y});
    return samples;
}

void selection(benchmark::State& state, const std::vector<PointColor>& samples) {
    const tv::Image& image = photo();
    ClipMask mask;
    mask.create(kWidth, kHeight);
    ClipColourSelection selection;
    const MaskRect box = ClipColourSelection::boxOf(samples, kWidth, kHeight);
    for (auto _ : state) {
        selection.select(image, mask, samples, ClipMask::kSelectionColour);
        benchmark::DoNotOptimize(mask.bytes());
    }
    state.counters["box_mpix"] = double(box.width()) * box.height() / 1e6;
    state.counters["samples"] = double(samples.size());
}

// A stroke across the garment: 40 samples over 1600 pixels.
void BM_SelectionStrokeBox(benchmark::State& state) {
    std::vector<PointColor> samples = strokeSamples(1200, 2800, 1600, 20);
    const std::vector<PointColor> second = strokeSamples(1200, 2800, 900, 20);
    samples.insert(samples.end(), second.begin(), second.end());
    selection(state, samples);
}

// Samples in opposite corners: the box is the whole photo.
void BM_SelectionWholePhoto(benchmark::State& state) {
    selection(state, {{0, 0}, {2000, 1500}, {kWidth - 1, kHeight - 1}});
}

}  // namespace

BENCHMARK(BM_StrokeStepStartPen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StrokeStepLargestPen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectionStrokeBox)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectionWholePhoto)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
