#include <benchmark/benchmark.h>
#include <rapidjson/document.h>

#include <memory>
#include <string>
#include <vector>

#include "app/EventCenter.h"
#include "platform/engine/EventCustom.h"
#include "platform/engine/Log.h"
#include "protocol/Cmd.h"
#include "protocol/YiGuiRes.h"
#include "protocol/YiguiHandler.h"

namespace {

constexpr int kGarments = 1000;
constexpr int kCategories[] = {800020, 800023, 800024, 800027, 800059, 0};

// A wardrobe page as the server writes it: 1,000 garments and the cabinet's decorations.
std::string wardrobePage() {
    std::string json =
        R"({"responseCode":1,"responseMsg":"成功","nick_name":"小雅",)"
        R"("photo":"http://127.0.0.1:8080/images/avatar-1.png","userWardrobeLlist":[)";
    for (int i = 0; i < kGarments; ++i) {
        if (i > 0) json += ',';
        json += R"({"apparelId":)" + std::to_string(20000 + i) +
                R"(,"imageUrl":"http://127.0.0.1:8080/images/garment-)" + std::to_string(i) +
                R"(.png","type":)" + std::to_string(kCategories[i % 6]) + R"(,"prior":)" +
                std::to_string(i % 50 == 0) + R"(,"isShow":1,"dispose":)" +
                std::to_string(i % 7 != 0) + "}";
    }
    json +=
        R"(],"WardrobeUserConfigList":[{"element":[)"
        R"({"type":4,"url":"http://127.0.0.1:8080/images/cabinet-top.png"},)"
        R"({"type":5,"url":"http://127.0.0.1:8080/images/cabinet-bottom.png"}],)"
        R"("wardrobeAttribute":[[{"type":1,"url":"http://127.0.0.1:8080/images/cabinet-body.png"},)"
        R"({"type":2,"url":"http://127.0.0.1:8080/images/cabinet-door-left.png"},)"
        R"({"type":3,"url":"http://127.0.0.1:8080/images/cabinet-door-right.png"}]]}]})";
    return json;
}

const std::string& pageText() {
    static const std::string text = wardrobePage();
    return text;
}

void setCounters(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(pageText().size()));
    state.counters["garments"] = kGarments;
}

// The parser's whole road: parse, fill the page record, dispatch it to a listener that takes
// it over (and frees it, as the wardrobe screen does with the previous page).
void BM_YiguiHandlerWardrobePage(benchmark::State& state) {
    tv::Log::setSink([](tv::LogLevel, const std::string&) {});
    std::vector<char> body(pageText().begin(), pageText().end());
    size_t items = 0;
    EventCenter::getInstance()->addListener(
        YiguiHandler::kLookMyYiguiResult, [&items](tv::EventCustom* event) {
            std::unique_ptr<YiGuiRes> page(static_cast<YiGuiRes*>(event->userData()));
            items = page->items.size();
        });
    YiguiHandler handler;
    for (auto _ : state) {
        benchmark::DoNotOptimize(handler.doRes(Cmd::kWardrobe, -1, &body, ""));
    }
    if (items != kGarments) state.SkipWithError("the page lost garments");
    EventCenter::release();
    tv::Log::setSink({});
    setCounters(state);
}
BENCHMARK(BM_YiguiHandlerWardrobePage)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

// rapidjson alone on the same bytes, with the flags the parsers use.
void BM_RapidjsonParseSameFlags(benchmark::State& state) {
    const std::string& text = pageText();
    for (auto _ : state) {
        rapidjson::Document doc;
        doc.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag>(
            text.data(), text.size());
        benchmark::DoNotOptimize(doc.IsObject());
    }
    setCounters(state);
}
BENCHMARK(BM_RapidjsonParseSameFlags)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

// rapidjson alone with its default flags.
void BM_RapidjsonParseDefault(benchmark::State& state) {
    const std::string& text = pageText();
    for (auto _ : state) {
        rapidjson::Document doc;
        doc.Parse(text.data(), text.size());
        benchmark::DoNotOptimize(doc.IsObject());
    }
    setCounters(state);
}
BENCHMARK(BM_RapidjsonParseDefault)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
