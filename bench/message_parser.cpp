// A message page through its parser (parse, records, announcement), and through rapidjson's own
// parse of the same bytes, paired by size (messages on the page: 5,000, and 50,000 to show the
// cost grows linearly).
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "RapidjsonReference.h"
#include "app/EventCenter.h"
#include "platform/engine/Director.h"
#include "platform/engine/Log.h"
#include "protocol/Cmd.h"
#include "protocol/MessageVo.h"
#include "protocol/MyMsgHandler.h"

namespace {

// Builds a synthetic page of messages as JSON text, keeps one copy per size, and times two ways of
// reading it. The app's side hands the bytes to the message handler, whose result reaches a
// listener through the event center; the listener's running total shows whether the messages
// arrived. The other side gives the same cached text to the reference parses, so the two differ in
// the work done and not in the input.
std::string messagePage(int messages) {
    std::string body = R"({"responseCode":1,"responseMsg":"成功","sysInfoList":{"list":[)";
    for (int i = 0; i < messages; ++i) {
        if (i > 0) body += ',';
        // Message 51 gets id 100051, the time 09:11, type 0 and status 1. The minute stays between
        // 10 and 59, so it has two digits without padding.
        body += R"({"id":)" + std::to_string(100000 + i) + R"(,"createDate":"2015-06-01 09:)" +
                std::to_string(10 + i % 50) + R"(","message":"你的搭配订单 DP2015060100)" +
                std::to_string(i) + R"( 已完成，快去看看达人为你准备的搭配吧。","type":)" +
                std::to_string(i % 3) + R"(,"status":)" + std::to_string(i % 2) + "}";
    }
    return body + "]}}";
}

// The text is built only when try_emplace adds the size. References into a std::map stay valid as
// other sizes are added, so a caller may keep the one it got.
const std::string& pageText(int messages) {
    static std::map<int, std::string> pages;
    auto [page, added] = pages.try_emplace(messages);
    if (added) page->second = messagePage(messages);
    return page->second;
}

void BM_MessageParser(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::string& text = pageText(count);
    tv::Log::setSink([](tv::LogLevel, const std::string&) {});
    size_t received = 0;
    // The listener adds to a local by reference, so it must not be called after this function has
    // returned.
    EventCenter::getInstance()->listen(
        MyMsgHandler::kMessagePage,
        [&received](const MyMsgHandler::MessageList& page) { received += page.size(); });
    MyMsgHandler handler;
    std::vector<char> body(text.begin(), text.end());
    for (auto _ : state) {
        benchmark::DoNotOptimize(handler.doRes(Cmd::kMessages, -1, &body, ""));
    }
    // The total over the iterations is compared, not the last page alone: 10 iterations of 5,000
    // must give 50,000, so one short page anywhere shows.
    if (received != static_cast<size_t>(state.iterations()) * static_cast<size_t>(count)) {
        state.SkipWithError("the page did not reach its listener whole");
    }
    EventCenter::release();
    tv::Director::destroyInstance();
    tv::Log::setSink({});
    bench::setCounters(state, text, "messages");
}

template <void (*kParse)(const std::string&)>
void BM_Rapidjson(benchmark::State& state) {
    bench::referenceParse<&pageText, kParse>(state, "messages");
}

void sizes(benchmark::internal::Benchmark* b) {
    b->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond)->Repetitions(9);
    b->ReportAggregatesOnly(true);
}

BENCHMARK(BM_MessageParser)->Apply(sizes);
// The flags that give what the parser guarantees: iterative, UTF-8 checked.
BENCHMARK(BM_Rapidjson<bench::parseSameFlags>)->Name("BM_RapidjsonParseSameFlags")->Apply(sizes);
BENCHMARK(BM_Rapidjson<bench::parseDefault>)->Name("BM_RapidjsonParseDefault")->Apply(sizes);
BENCHMARK(BM_Rapidjson<bench::parseInPlaceCopy>)
    ->Name("BM_RapidjsonParseAsTheParsersDo")
    ->Apply(sizes);

}  // namespace

BENCHMARK_MAIN();
