// 1,000 small POSTs over loopback: through tv::HttpClient, and through the same loop written
// directly on libcurl's multi interface against the same server. The argument is the number of
// requests kept in flight (1: strictly one after the other). BM_Ratio runs both in turn and
// reports our time over the direct loop's.
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <httplib.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Director.h"
#include "platform/network/HttpClient.h"

namespace {

constexpr int kRequests = 1000;
const std::string kBody = "BF={\"userId\":\"1001\",\"page\":1}";

class LoopbackServer {
    // httplib listens with a backlog of 5: a burst of connects would wait a second for a SYN
    // to be sent again, which would measure the kernel, not the clients.
    struct Server : httplib::Server {
        void widenBacklog() { ::listen(svr_sock_, 128); }
    };

public:
    LoopbackServer() {
        m_server.set_keep_alive_max_count(1000000);
        m_server.set_tcp_nodelay(true);
        m_server.Post("/post", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content("{\"ok\":" + std::to_string(request.body.size()) + "}",
                                 "application/json");
        });
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_server.widenBacklog();
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
    }
    ~LoopbackServer() {
        m_server.stop();
        m_thread.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/post"; }

private:
    Server m_server;
    std::thread m_thread;
    int m_port = -1;
};

LoopbackServer& server() {
    static LoopbackServer instance;
    return instance;
}

// Our client: a window of immediate requests, each completion sending the next one; a window
// of 1 uses the queue instead, which runs them one after the other by itself. The main loop
// steps frames as fast as it can, like a frame loop that is always ready. False when a request
// failed.
bool clientRound(int window, const std::string& url) {
    tv::HttpClient* client = tv::HttpClient::getInstance();
    tv::Director* director = tv::Director::getInstance();
    int sent = 0;
    int done = 0;
    int failed = 0;
    std::function<void()> sendOne;
    sendOne = [&] {
        auto request = std::make_shared<tv::HttpRequest>(tv::HttpRequest::Method::Post, url);
        request->setBody(kBody);
        request->addHeader("CMD:139");
        request->setCallback([&](tv::HttpClient&, const tv::HttpResponse& response) {
            ++done;
            if (!response.succeeded()) ++failed;
            if (window > 1 && sent < kRequests) sendOne();
        });
        ++sent;
        if (window == 1) {
            client->sendQueued(request);
        } else {
            client->send(request);
        }
    };
    const int first = window == 1 ? kRequests : window;
    for (int i = 0; i < first; ++i) sendOne();
    while (done < kRequests) {
        director->step(0);
        if (done < kRequests) std::this_thread::yield();
    }
    return failed == 0;
}

void BM_HttpClient(benchmark::State& state) {
    const int window = static_cast<int>(state.range(0));
    const std::string url = server().url();
    for (auto _ : state) {
        if (!clientRound(window, url)) state.SkipWithError("a request failed");
    }
    tv::HttpClient::destroyInstance();
    state.SetItemsProcessed(state.iterations() * kRequests);
}

// The same exchange by hand: one easy handle per request, the options our client sets.
struct Direct {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string received;
};

size_t collect(char* data, size_t size, size_t count, void* user) {
    static_cast<Direct*>(user)->received.append(data, size * count);
    return size * count;
}

void startDirect(CURLM* multi, const std::string& url,
                 std::vector<std::unique_ptr<Direct>>& running) {
    auto direct = std::make_unique<Direct>();
    direct->easy = curl_easy_init();
    direct->headers = curl_slist_append(curl_slist_append(nullptr, "CMD:139"), "Expect:");
    curl_easy_setopt(direct->easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(direct->easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(direct->easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(direct->easy, CURLOPT_PROXY, "");
    curl_easy_setopt(direct->easy, CURLOPT_CONNECTTIMEOUT_MS, 10000L);
    curl_easy_setopt(direct->easy, CURLOPT_TIMEOUT_MS, 60000L);
    curl_easy_setopt(direct->easy, CURLOPT_HTTPHEADER, direct->headers);
    curl_easy_setopt(direct->easy, CURLOPT_POST, 1L);
    curl_easy_setopt(direct->easy, CURLOPT_POSTFIELDSIZE_LARGE,
                     static_cast<curl_off_t>(kBody.size()));
    curl_easy_setopt(direct->easy, CURLOPT_POSTFIELDS, kBody.data());
    curl_easy_setopt(direct->easy, CURLOPT_WRITEFUNCTION, &collect);
    curl_easy_setopt(direct->easy, CURLOPT_WRITEDATA, direct.get());
    curl_easy_setopt(direct->easy, CURLOPT_PRIVATE, direct.get());
    curl_multi_add_handle(multi, direct->easy);
    running.push_back(std::move(direct));
}

void finishDirect(CURLM* multi, CURL* easy, std::vector<std::unique_ptr<Direct>>& running) {
    for (auto it = running.begin(); it != running.end(); ++it) {
        if ((*it)->easy != easy) continue;
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all((*it)->headers);
        running.erase(it);
        return;
    }
}

bool directRound(CURLM* multi, int window, const std::string& url) {
    std::vector<std::unique_ptr<Direct>> running;
    int sent = 0;
    int done = 0;
    int failed = 0;
    for (; sent < window; ++sent) startDirect(multi, url, running);
    while (done < kRequests) {
        int active = 0;
        curl_multi_perform(multi, &active);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            long status = 0;
            curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
            if (message->data.result != CURLE_OK || status != 200) ++failed;
            finishDirect(multi, message->easy_handle, running);
            ++done;
            if (sent < kRequests) {
                startDirect(multi, url, running);
                ++sent;
            }
        }
        if (done < kRequests) curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    return failed == 0;
}

void BM_CurlMulti(benchmark::State& state) {
    const int window = static_cast<int>(state.range(0));
    const std::string url = server().url();
    curl_global_init(CURL_GLOBAL_DEFAULT);
    CURLM* multi = curl_multi_init();
    for (auto _ : state) {
        if (!directRound(multi, window, url)) state.SkipWithError("a request failed");
    }
    curl_multi_cleanup(multi);
    curl_global_cleanup();
    state.SetItemsProcessed(state.iterations() * kRequests);
}

// Both loops in turn, round after round, so that whatever else the machine does weighs on both
// alike; the counters give each one's median round and the ratio of the medians.
void BM_Ratio(benchmark::State& state) {
    const int window = static_cast<int>(state.range(0));
    const std::string url = server().url();
    curl_global_init(CURL_GLOBAL_DEFAULT);
    CURLM* multi = curl_multi_init();
    std::vector<double> ours;
    std::vector<double> direct;
    const auto timed = [](const std::function<bool()>& round, std::vector<double>& into) {
        const auto start = std::chrono::steady_clock::now();
        const bool ok = round();
        into.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
        return ok;
    };
    for (auto _ : state) {
        // Each round opens its own connections and closes them after, so that idle keep-alive
        // connections of one loop never hold the server's threads while the other runs.
        const bool ok = timed([&] { return clientRound(window, url); }, ours);
        tv::HttpClient::destroyInstance();
        const bool directOk = timed([&] { return directRound(multi, window, url); }, direct);
        curl_multi_cleanup(multi);
        multi = curl_multi_init();
        if (!ok || !directOk) state.SkipWithError("a request failed");
    }
    curl_multi_cleanup(multi);
    curl_global_cleanup();
    const auto median = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        return values.empty() ? 0.0 : values[values.size() / 2];
    };
    state.counters["client_ms"] = median(ours);
    state.counters["direct_ms"] = median(direct);
    state.counters["ratio"] = median(direct) > 0 ? median(ours) / median(direct) : 0;
}

}  // namespace

BENCHMARK(BM_HttpClient)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CurlMulti)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Ratio)->Arg(1)->Arg(8)->Iterations(21)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
