#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/network/CurlMulti.h"
#include "platform/network/HttpResponse.h"
#include "platform/network/HttpTransfer.h"

namespace tv {

// A thread driving one multi handle. Transfers start in the order they were added, at most
// `maxRunning` at a time (0: no limit); the transfers that finish together are handed to
// `finished` in one call, on this thread. Adding work wakes the thread only when it sleeps.
class HttpWorker {
public:
    using Finished = std::function<void(std::vector<std::shared_ptr<HttpResponse>> responses)>;

    HttpWorker(std::size_t maxRunning, Finished finished);
    ~HttpWorker();
    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;

    void start();
    void add(std::unique_ptr<HttpTransfer> transfer);
    // Joins the thread, then drops every transfer, running or waiting, on the calling thread
    // without reporting it.
    void stop();

private:
    void run();
    // False once stopping.
    bool admit();
    // Waits for the sockets or new work, unless work came meanwhile.
    void sleep();
    void begin(std::unique_ptr<HttpTransfer> transfer);
    bool collect();
    bool hasRoom(std::size_t starting) const {
        return m_maxRunning == 0 || m_running.size() + starting < m_maxRunning;
    }

    CurlMulti m_multi;
    const std::size_t m_maxRunning = 0;
    Finished m_finished;
    std::mutex m_mutex;
    std::deque<std::unique_ptr<HttpTransfer>> m_waiting;
    bool m_stopping = false;
    bool m_sleeping = false;       // in poll(), or about to be
    bool m_justDelivered = false;  // worker thread only
    std::unordered_map<CURL*, std::unique_ptr<HttpTransfer>> m_running;
    std::thread m_thread;
};

}  // namespace tv
