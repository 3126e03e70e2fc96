// The pictures of a screen fetched one after the other from the demo server, as the client's
// queue fetches them, over one kept-alive connection: with TCP_NODELAY on the server's sockets,
// and without, when every answer after the first waits for the client's delayed ACK.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <thread>

#include "platform/engine/Director.h"
#include "platform/network/HttpClient.h"
#include "tools/demo-server/DemoServer.h"

namespace {

constexpr const char* kPictures[] = {"banner-1.png", "banner-2.png", "banner-3.png", "outfit-1.jpg",
                                     "avatar-1.png", "outfit-2.jpg", "avatar-2.png", "outfit-3.jpg",
                                     "avatar-3.png", "outfit-4.jpg", "avatar-4.png"};

void BM_PicturesOneAfterAnother(benchmark::State& state) {
    tv::demo::DemoServerOptions options;
    options.tcpNoDelay = state.range(0) != 0;
    tv::demo::DemoServer server(options);
    if (!server.start(0)) {
        state.SkipWithError("the demo server did not start");
        return;
    }
    tv::HttpClient* client = tv::HttpClient::getInstance();
    tv::Director* director = tv::Director::getInstance();
    for (auto _ : state) {
        size_t done = 0;
        for (const char* name : kPictures) {
            auto request = std::make_shared<tv::HttpRequest>(tv::HttpRequest::Method::Get,
                                                             server.pictureUrl(name));
            request->setCallback([&done](tv::HttpClient&, const tv::HttpResponse&) { ++done; });
            client->sendQueued(request);
        }
        while (done < std::size(kPictures)) {
            director->step(0);
            std::this_thread::yield();
        }
    }
    tv::HttpClient::destroyInstance();
    server.stop();
    state.SetLabel(options.tcpNoDelay ? "TCP_NODELAY" : "Nagle");
}
BENCHMARK(BM_PicturesOneAfterAnother)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
