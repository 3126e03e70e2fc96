#include "platform/network/HttpWorker.h"

#include <chrono>

namespace tv {

namespace {

// An upper bound only: new work and shutdown wake the poll at once.
constexpr int kIdlePollMs = 1000;
constexpr std::chrono::microseconds kLinger{50};

}  // namespace

HttpWorker::HttpWorker(std::size_t maxRunning, Finished finished)
    : m_maxRunning(maxRunning), m_finished(std::move(finished)) {}

HttpWorker::~HttpWorker() { stop(); }

void HttpWorker::start() {
    if (m_thread.joinable()) return;
    m_thread = std::thread([this] { run(); });
}

void HttpWorker::add(std::unique_ptr<HttpTransfer> transfer) {
    bool wake = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_waiting.push_back(std::move(transfer));
        wake = m_sleeping;
    }
    // A busy worker admits it before it sleeps again; only a sleeping one costs a wake-up.
    if (wake) m_multi.wakeup();
}

void HttpWorker::stop() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_multi.wakeup();
    if (m_thread.joinable()) m_thread.join();
    for (auto& [handle, transfer] : m_running) m_multi.remove(handle);
    m_running.clear();
    m_waiting.clear();
}

void HttpWorker::run() {
    while (admit()) {
        m_multi.perform();
        // A finished transfer may make room for the next one: admit it before waiting.
        if (collect()) continue;
        sleep();
    }
}

void HttpWorker::sleep() {
    // Right after handing over completions, the main thread often answers with new requests
    // within microseconds: look for them briefly before paying for a sleep and a wake-up.
    if (m_justDelivered) {
        m_justDelivered = false;
        const auto until = std::chrono::steady_clock::now() + kLinger;
        while (std::chrono::steady_clock::now() < until) {
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                if (m_stopping || (!m_waiting.empty() && hasRoom(0))) return;
            }
            std::this_thread::yield();
        }
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stopping || (!m_waiting.empty() && hasRoom(0))) return;
        m_sleeping = true;
    }
    // A wake-up sent between here and the poll is kept by libcurl and ends the poll at once.
    m_multi.poll(kIdlePollMs);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sleeping = false;
}

bool HttpWorker::admit() {
    std::vector<std::unique_ptr<HttpTransfer>> starting;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stopping) return false;
        while (!m_waiting.empty() && hasRoom(starting.size())) {
            starting.push_back(std::move(m_waiting.front()));
            m_waiting.pop_front();
        }
    }
    for (auto& transfer : starting) begin(std::move(transfer));
    return true;
}

void HttpWorker::begin(std::unique_ptr<HttpTransfer> transfer) {
    if (!transfer->setUp() || !m_multi.add(transfer->handle())) {
        m_finished({transfer->fail(HttpError::Internal, "transfer set-up failed")});
        return;
    }
    CURL* handle = transfer->handle();
    m_running.emplace(handle, std::move(transfer));
}

bool HttpWorker::collect() {
    std::vector<std::shared_ptr<HttpResponse>> done;
    while (CURLMsg* message = m_multi.nextMessage()) {
        if (message->msg != CURLMSG_DONE) continue;
        CURL* handle = message->easy_handle;
        const CURLcode result = message->data.result;
        auto found = m_running.find(handle);
        if (found == m_running.end()) continue;
        std::unique_ptr<HttpTransfer> transfer = std::move(found->second);
        m_running.erase(found);
        m_multi.remove(handle);
        done.push_back(transfer->finish(result));
    }
    if (done.empty()) return false;
    m_finished(std::move(done));
    m_justDelivered = true;
    return true;
}

}  // namespace tv
