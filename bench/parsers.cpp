// The wardrobe page through its parser (parse, records, hand-over to the listener) and through
// rapidjson's own parse of the same bytes, paired by size (garments on the page).
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "RapidjsonReference.h"
#include "app/EventCenter.h"
#include "platform/engine/Log.h"
#include "protocol/Cmd.h"
#include "protocol/YiGuiRes.h"
#include "protocol/YiguiHandler.h"

namespace {

constexpr int kCategories[] = {800020, 800023, 800024, 800027, 800059, 0};

// A wardrobe page as the server writes it: the garments and the cabinet's decorations.
std::string wardrobePage(int garments) {
    std::string json =
        R"({"responseCode":1,"responseMsg":"成功","nick_name":"小雅",)"
        R"("photo":"http://127.0.0.1:8080/images/avatar-1.png","userWardrobeLlist":[)";
    for (int i = 0; i < garments; ++i) {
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

const std::string& pageText(int garments) {
    static std::map<int, std::string> pages;
    auto [page, added] = pages.try_emplace(garments);
    if (added) page->second = wardrobePage(garments);
    return page->second;
}

// The parser's whole road: parse, fill the page record, dispatch it to a listener that takes
// it over (and frees it, as the wardrobe screen does with the previous page).
void BM_YiguiHandlerWardrobePage(benchmark::State& state) {
    const int garments = static_cast<int>(state.range(0));
    const std::string& text = pageText(garments);
    tv::Log::setSink([](tv::LogLevel, const std::string&) {});
    std::vector<char> body(text.begin(), text.end());
    size_t items = 0;
    EventCenter::getInstance()->listen(
        YiguiHandler::kLookMyYiguiResult,
        [&items](std::unique_ptr<YiGuiRes> page) { items = page->items.size(); });
    YiguiHandler handler;
    for (auto _ : state) {
        benchmark::DoNotOptimize(handler.doRes(Cmd::kWardrobe, -1, &body, ""));
    }
    if (items != static_cast<size_t>(garments)) state.SkipWithError("the page lost garments");
    EventCenter::release();
    tv::Log::setSink({});
    bench::setCounters(state, text, "garments");
}

template <void (*kParse)(const std::string&)>
void BM_Rapidjson(benchmark::State& state) {
    bench::referenceParse<&pageText, kParse>(state, "garments");
}

void sizes(benchmark::internal::Benchmark* b) {
    b->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Repetitions(15);
    b->ReportAggregatesOnly(true);
}

BENCHMARK(BM_YiguiHandlerWardrobePage)->Apply(sizes);
// The flags that give what the parser guarantees: iterative, UTF-8 checked.
BENCHMARK(BM_Rapidjson<bench::parseSameFlags>)->Name("BM_RapidjsonParseSameFlags")->Apply(sizes);
BENCHMARK(BM_Rapidjson<bench::parseDefault>)->Name("BM_RapidjsonParseDefault")->Apply(sizes);
BENCHMARK(BM_Rapidjson<bench::parseInPlaceCopy>)
    ->Name("BM_RapidjsonParseAsTheParsersDo")
    ->Apply(sizes);

}  // namespace

BENCHMARK_MAIN();
