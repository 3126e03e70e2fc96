// A message page of 5,000 messages: through its parser (parse, records, announcement), and
// through rapidjson's own parse of the same bytes, with default flags and with the flags the
// parsers read answers with (iterative, UTF-8 checked).
#include <benchmark/benchmark.h>
#include <rapidjson/document.h>

#include <string>
#include <vector>

#include "app/EventCenter.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventCustom.h"
#include "platform/engine/Log.h"
#include "protocol/Cmd.h"
#include "protocol/MessageVo.h"
#include "protocol/MyMsgHandler.h"

namespace {

constexpr int kMessages = 5000;

std::string messagePage() {
    std::string body = R"({"responseCode":1,"responseMsg":"成功","sysInfoList":{"list":[)";
    for (int i = 0; i < kMessages; ++i) {
        if (i > 0) body += ',';
        body += R"({"id":)" + std::to_string(100000 + i) + R"(,"createDate":"2015-06-01 09:)" +
                std::to_string(10 + i % 50) + R"(","message":"你的搭配订单 DP2015060100)" +
                std::to_string(i) + R"( 已完成，快去看看达人为你准备的搭配吧。","type":)" +
                std::to_string(i % 3) + R"(,"status":)" + std::to_string(i % 2) + "}";
    }
    return body + "]}}";
}

const std::vector<char>& pageBytes() {
    static const std::string text = messagePage();
    static const std::vector<char> bytes(text.begin(), text.end());
    return bytes;
}

void BM_MessageParser(benchmark::State& state) {
    tv::Log::setSink([](tv::LogLevel, const std::string&) {});
    size_t received = 0;
    EventCenter::getInstance()->addListener(
        MyMsgHandler::kMyAllMsg, [&received](tv::EventCustom* e) {
            received += static_cast<MyMsgHandler::MessageList*>(e->userData())->size();
        });
    MyMsgHandler handler;
    std::vector<char> body = pageBytes();
    for (auto _ : state) {
        benchmark::DoNotOptimize(handler.doRes(Cmd::kMessages, -1, &body, ""));
    }
    if (received != static_cast<size_t>(state.iterations()) * kMessages) {
        state.SkipWithError("the page did not reach its listener whole");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * body.size());
    EventCenter::release();
    tv::Director::destroyInstance();
    tv::Log::setSink({});
}

template <unsigned kFlags>
void BM_RapidjsonParse(benchmark::State& state) {
    const std::vector<char>& bytes = pageBytes();
    for (auto _ : state) {
        rapidjson::Document doc;
        doc.Parse<kFlags>(bytes.data(), bytes.size());
        benchmark::DoNotOptimize(doc.HasParseError());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bytes.size());
}

BENCHMARK(BM_MessageParser)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RapidjsonParse<rapidjson::kParseDefaultFlags>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RapidjsonParse<rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag>)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
