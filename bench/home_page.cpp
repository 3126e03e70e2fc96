// The home page entered again, as after coming back to it: from showView to its first full
// frame (the server's banners and fan shows in, every picture shown, the frame drawn), with
// the whole client on the in-process demo server and the pictures already in the file cache.
// The texture cache is emptied whenever a screen leaves; "Warm" keeps the decoded pixels of
// recent files below it, "Decoding" drops them too, as every entry did before.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "app/ViewManger.h"
#include "desktop/DesktopApp.h"
#include "desktop/QuietLog.h"
#include "desktop/SubsystemViews.h"
#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Value.h"
#include "platform/network/HttpClient.h"
#include "platform/ui/SceneRenderer.h"
#include "platform/ui/TextureCache.h"
#include "social/FirstPageView.h"

namespace {

constexpr int kHomePage = 3;
constexpr int kOtherScreen =
    66;  // the test screen: a layout of its own, no pictures of the home page
constexpr float kFrame = 1.0f / 60.0f;

void settleNetwork() {
    const tv::HttpClient* http = tv::HttpClient::getInstance();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (http->pendingCount() > 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
}

// Frames until no request is left: the answers arrive, the pictures they name are shown.
void stepUntilSettled() {
    tv::Director* director = tv::Director::getInstance();
    for (int frame = 0; frame < 120; ++frame) {
        settleNetwork();
        director->step(kFrame);
        if (frame > 0 && tv::HttpClient::getInstance()->pendingCount() == 0) return;
    }
}

struct Program {
    Program() : quiet(true) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "trev-home-bench-XXXXXX").string();
        DesktopSettings settings;
        settings.writableDir = std::string(mkdtemp(pattern.data())) + "/data";
        app = std::make_unique<DesktopApp>(settings, subsystemViews());
        if (!app->boot()) return;
        // Past the splash, with every picture downloaded into the file cache.
        for (int frame = 0; frame < 130; ++frame) {
            settleNetwork();
            tv::Director::getInstance()->step(kFrame);
        }
        stepUntilSettled();
        booted = ViewManger::getInstance()->getCurrViewAs<FirstPageView>() != nullptr;
    }
    QuietLog quiet;
    std::unique_ptr<DesktopApp> app;
    bool booted = false;
};

Program& program() {
    static Program shared;
    return shared;
}

void enterHomePage(benchmark::State& state, bool keepDecoded) {
    if (!program().booted) {
        state.SkipWithError("the program did not reach the home page");
        return;
    }
    tv::SceneRenderer renderer;
    const tv::Size design = tv::Director::getInstance()->designSize();
    size_t textures = 0;
    for (auto _ : state) {
        // Away to another screen first; the home page leaves and empties the texture cache.
        state.PauseTiming();
        ViewManger::getInstance()->showView(kOtherScreen);
        tv::Director::getInstance()->step(kFrame);
        if (!keepDecoded) tv::TextureCache::getInstance()->pictureStore().clear();
        state.ResumeTiming();
        ViewManger::getInstance()->showView(kHomePage, tv::Value(10));
        stepUntilSettled();
        renderer.render(*tv::Director::getInstance()->runningScene(), design, design);
        benchmark::DoNotOptimize(renderer.canvas());
        textures = tv::TextureCache::getInstance()->count();
    }
    state.counters["textures"] = double(textures);
    if (!ViewManger::getInstance()->getCurrViewAs<FirstPageView>())
        state.SkipWithError("the home page did not come back");
}

void BM_HomePageWarm(benchmark::State& state) { enterHomePage(state, true); }
void BM_HomePageDecoding(benchmark::State& state) { enterHomePage(state, false); }

BENCHMARK(BM_HomePageWarm)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_HomePageDecoding)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
