/*
 * Routes each non-null request to one of two workers and brings its response back to the main
 * thread. dispatch() binds the current scheduler, counts the request and wraps it in a transfer; a
 * worker, or dispatch() itself for a refused header line, then calls deliver(), which posts the
 * callbacks as one scheduler task. The threads share the scheduler pointer under a mutex and the
 * pending count as an atomic.
 */
#include "platform/network/HttpClient.h"

#include "platform/engine/Director.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/network/HttpTransfer.h"

namespace tv {

HttpClient* HttpClient::s_instance = nullptr;

HttpClient* HttpClient::getInstance() {
    if (!s_instance) {
        s_instance = new HttpClient();
        ProcessState::created("HttpClient", &HttpClient::destroyInstance);
    }
    return s_instance;
}

void HttpClient::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

HttpClient::HttpClient()
    : m_immediate(0,
                  [this](std::vector<std::shared_ptr<HttpResponse>> responses) {
                      deliver(std::move(responses));
                  }),
      m_queued(1, [this](std::vector<std::shared_ptr<HttpResponse>> responses) {
          deliver(std::move(responses));
      }) {
    if (!m_curl.ok()) Log::error("HttpClient: libcurl failed to initialise");
    m_immediate.start();
    m_queued.start();
}

HttpClient::~HttpClient() {
    // Tasks already posted share this flag and may outlive the client; false makes them return
    // before they use the dangling pointer.
    m_open->store(false);
    m_queued.stop();
    m_immediate.stop();
}

void HttpClient::send(std::shared_ptr<HttpRequest> request) {
    dispatch(std::move(request), m_immediate);
}

void HttpClient::sendQueued(std::shared_ptr<HttpRequest> request) {
    dispatch(std::move(request), m_queued);
}

void HttpClient::dispatch(std::shared_ptr<HttpRequest> request, HttpWorker& worker) {
    if (!request) {
        Log::warning("HttpClient: a null request was not sent");
        return;
    }
    bindCurrentScheduler();
    // Counted before the hand-over: deliver() may subtract on the worker thread at once, and an
    // unsigned count below zero would wrap.
    ++m_pending;
    auto transfer = std::make_unique<HttpTransfer>(std::move(request), m_limits);
    if (transfer->validate() != HttpError::None) {
        deliver(
            {transfer->fail(HttpError::InvalidRequest, "a header line is not \"Name: value\"")});
        return;
    }
    worker.add(std::move(transfer));
}

void HttpClient::bindCurrentScheduler() {
    Scheduler* current = Director::getInstance()->scheduler();
    std::lock_guard<std::mutex> lock(m_schedulerMutex);
    // The previous director's scheduler is released here, on the main thread, never by a worker.
    if (m_scheduler.get() != current) m_scheduler.reset(current);
}

void HttpClient::deliver(std::vector<std::shared_ptr<HttpResponse>> responses) {
    const size_t count = responses.size();
    {
        std::lock_guard<std::mutex> lock(m_schedulerMutex);
        if (m_scheduler) {
            // One task for the transfers that finished together: one hop to the main thread.
            m_scheduler->performInMainThread(
                [open = m_open, client = this, responses = std::move(responses)] {
                    for (const auto& response : responses) {
                        // Checked before each callback, since an earlier one in the batch may have
                        // destroyed the client.
                        if (!open->load()) return;
                        // A copy, so a callback that replaces the request's callback keeps
                        // running.
                        const HttpRequest::Callback callback = response->request()->callback();
                        if (callback) callback(*client, *response);
                    }
                });
        }
    }
    // Lowered even when there was no scheduler to take the batch: those responses are dropped, not
    // left pending.
    m_pending -= count;
}

}  // namespace tv
