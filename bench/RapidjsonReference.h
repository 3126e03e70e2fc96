#pragma once

// rapidjson's own parse of an answer, the yardstick of the parser benchmarks: with the flags that
// give what the parsers guarantee (iterative, UTF-8 checked), with rapidjson's default flags, and
// as the parsers call it (a copy parsed in place, iteratively, after their own UTF-8 check).
#include <benchmark/benchmark.h>
#include <rapidjson/document.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace bench {

inline void parseSameFlags(const std::string& text) {
    rapidjson::Document doc;
    doc.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag>(text.data(),
                                                                                      text.size());
    benchmark::DoNotOptimize(doc.IsObject());
}

inline void parseDefault(const std::string& text) {
    rapidjson::Document doc;
    doc.Parse(text.data(), text.size());
    benchmark::DoNotOptimize(doc.IsObject());
}

inline void parseInPlaceCopy(const std::string& text) {
    rapidjson::Document doc;
    auto* copy = static_cast<char*>(doc.GetAllocator().Malloc(text.size() + 1));
    std::memcpy(copy, text.data(), text.size() + 1);
    doc.ParseInsitu<rapidjson::kParseIterativeFlag>(copy);
    benchmark::DoNotOptimize(doc.IsObject());
}

// Bytes per second, and the size argument under `what` ("garments", "messages").
inline void setCounters(benchmark::State& state, const std::string& text, const char* what) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(text.size()));
    state.counters[what] = static_cast<double>(state.range(0));
}

// One of the parses above on a page of the benchmark's size.
template <const std::string& (*kPage)(int), void (*kParse)(const std::string&)>
void referenceParse(benchmark::State& state, const char* what) {
    const std::string& text = kPage(static_cast<int>(state.range(0)));
    for (auto _ : state) kParse(text);
    setCounters(state, text, what);
}

}  // namespace bench
