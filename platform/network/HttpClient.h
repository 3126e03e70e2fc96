#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/engine/RefPtr.h"
#include "platform/engine/Scheduler.h"
#include "platform/network/CurlGlobal.h"
#include "platform/network/HttpRequest.h"
#include "platform/network/HttpResponse.h"
#include "platform/network/HttpWorker.h"

namespace tv {

// Asynchronous HTTP on two worker threads of its own: immediate requests run in parallel,
// queued ones strictly one at a time in the order queued, each kind independent of the other.
// Completions reach the request's callback on the main thread, through the scheduler of the
// director that was current at the last send, during a frame step; never inside send().
// Main thread only, apart from what the workers do internally.
class HttpClient {
public:
    static constexpr std::chrono::milliseconds kDefaultConnectTimeout{10000};
    static constexpr std::chrono::milliseconds kDefaultTimeout{60000};
    // Data answers are small; a request that expects more (a picture) sets its own cap.
    static constexpr std::size_t kDefaultMaxResponseBytes = std::size_t{4} << 20;

    static HttpClient* getInstance();
    // Cancels running transfers and drops every completion not yet delivered, also those
    // already waiting on the main thread.
    static void destroyInstance();

    void send(std::shared_ptr<HttpRequest> request);
    void sendQueued(std::shared_ptr<HttpRequest> request);

    // Apply to requests sent afterwards.
    void setConnectTimeout(std::chrono::milliseconds timeout) { m_limits.connect = timeout; }
    std::chrono::milliseconds connectTimeout() const { return m_limits.connect; }
    // Whole exchange, connecting included.
    void setTimeout(std::chrono::milliseconds timeout) { m_limits.total = timeout; }
    std::chrono::milliseconds timeout() const { return m_limits.total; }
    // The largest answer body taken from a request without a cap of its own (0: no cap). Past
    // it the request fails with HttpError::TooLarge and no body.
    void setMaxResponseBytes(std::size_t bytes) { m_limits.maxResponseBytes = bytes; }
    std::size_t maxResponseBytes() const { return m_limits.maxResponseBytes; }

    // Requests sent whose completion has not yet been handed to the main thread.
    std::size_t pendingCount() const { return m_pending.load(); }

private:
    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    void dispatch(std::shared_ptr<HttpRequest> request, HttpWorker& worker);
    void bindCurrentScheduler();
    // Any thread.
    void deliver(std::vector<std::shared_ptr<HttpResponse>> responses);

    static HttpClient* s_instance;

    CurlGlobal m_curl;
    HttpTransfer::Limits m_limits{kDefaultConnectTimeout, kDefaultTimeout,
                                  kDefaultMaxResponseBytes};
    // Read on the main thread only, by completions waiting there.
    std::shared_ptr<std::atomic<bool>> m_open = std::make_shared<std::atomic<bool>>(true);
    std::atomic<std::size_t> m_pending{0};
    std::mutex m_schedulerMutex;
    RefPtr<Scheduler> m_scheduler;
    HttpWorker m_immediate;
    HttpWorker m_queued;
};

}  // namespace tv
