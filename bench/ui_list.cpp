// Building a long list the way a screen does with what the server sent: rows added one by one
// to a vertical scroll view, the inner container grown for each, and the first frame drawn.
// The argument is the number of rows; the time per row stays flat when building is linear.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/engine/AutoreleasePool.h"
#include "platform/engine/Director.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/RefPtr.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LinearLayoutParameter.h"
#include "platform/ui/SceneRenderer.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextureCache.h"

namespace {

constexpr float kRowHeight = 120;

const std::string& picturePath() {
    static const std::string path = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "trev-list-bench-XXXXXX").string();
        const std::string folder = std::string(mkdtemp(pattern.data())) + "/";
        tv::Image picture;
        picture.initRgba(96, 96);
        for (size_t i = 0; i < picture.pixels().size(); ++i) picture.data()[i] = uint8_t(i * 7);
        picture.savePng(folder + "avatar.png");
        return folder + "avatar.png";
    }();
    return path;
}

// A row of a fan or follow list: a panel with an avatar and two captions.
tv::Layout* makeRow(int index) {
    tv::Layout* row = tv::Layout::create();
    row->setContentSize(tv::Size(720, kRowHeight));
    row->setBackgroundColorEnabled(true);
    row->setBackgroundColor(index % 2 ? tv::Color3B{255, 255, 255} : tv::Color3B{246, 244, 248});
    tv::LinearLayoutParameter place;
    place.setMargin(tv::Margin(0, 0, 0, 0));
    row->setLayoutParameter(place);
    tv::ImageView* avatar = tv::ImageView::create(picturePath());
    avatar->setPosition(70, kRowHeight / 2);
    row->addChild(avatar);
    tv::Text* name = tv::Text::create("粉丝 " + std::to_string(index), "", 28);
    name->setAnchorPoint(tv::Vec2(0, 0));
    name->setPosition(140, 64);
    row->addChild(name);
    tv::Text* note = tv::Text::create("送了 3 朵花", "", 22);
    note->setAnchorPoint(tv::Vec2(0, 0));
    note->setPosition(140, 20);
    row->addChild(note);
    return row;
}

tv::ScrollView* makeList() {
    tv::ScrollView* list = tv::ScrollView::create();
    list->setContentSize(tv::Size(720, 1180));
    list->setLayoutType(tv::LayoutType::Vertical);
    return list;
}

void BM_AddRowsToScrollView(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    tv::TextureCache::getInstance()->load(picturePath());
    tv::SceneRenderer renderer;
    for (auto _ : state) {
        tv::RefPtr<tv::ScrollView> list(makeList());
        for (int index = 0; index < rows; ++index) {
            list->addChild(makeRow(index));
            list->setInnerContainerSize(tv::Size(720, kRowHeight * float(index + 1)));
        }
        // Screens read where the last row went, then the frame is drawn.
        benchmark::DoNotOptimize(list->getChildren().back()->position());
        renderer.render(*list, tv::Size(720, 1180), tv::Size(720, 1180));
        state.PauseTiming();
        list.reset();
        tv::AutoreleasePool::instance().drain();
        state.ResumeTiming();
    }
    state.SetComplexityN(rows);
    state.counters["us_per_row"] = benchmark::Counter(
        double(rows) * double(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
BENCHMARK(BM_AddRowsToScrollView)
    ->Arg(1000)
    ->Arg(10000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
