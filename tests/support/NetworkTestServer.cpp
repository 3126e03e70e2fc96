/*
 * Runs an HTTP server on loopback inside the test process and logs each request that reaches a
 * route. A route's handler is wrapped so that begin() stores the request before it runs and
 * finish() marks the same record after it. Handlers run on the server's worker threads while the
 * test reads from its own, so m_mutex guards m_records and m_stopping, and m_changed wakes the
 * waiters of both. Routes go in before start(); stop() also runs from the destructor.
 */
#include "support/NetworkTestServer.h"

#include <strings.h>
#include <sys/socket.h>

namespace tvtest {

namespace {

// Keeps idle keep-alive connections from holding the server's threads for long at shutdown.
constexpr time_t kKeepAliveSeconds = 1;

}  // namespace

// A second listen() on a socket that already listens only changes its backlog, so this must run
// after bind_to_any_port() has made the socket.
void NetworkTestServer::Server::widenBacklog() { ::listen(svr_sock_, 128); }

bool NetworkTestServer::Record::hasHeader(const std::string& name) const {
    for (const auto& [key, value] : headers) {
        if (strcasecmp(key.c_str(), name.c_str()) == 0) return true;
    }
    return false;
}

std::string NetworkTestServer::Record::header(const std::string& name) const {
    for (const auto& [key, value] : headers) {
        if (strcasecmp(key.c_str(), name.c_str()) == 0) return value;
    }
    // Also the answer for a header sent with an empty value; hasHeader() tells the two apart.
    return "";
}

NetworkTestServer::NetworkTestServer() {
    m_server.set_keep_alive_timeout(kKeepAliveSeconds);
    m_server.set_keep_alive_max_count(1000000);
    m_server.set_tcp_nodelay(true);
    m_server.set_payload_max_length(64 * 1024 * 1024);
    addBuiltInRoutes();
}

NetworkTestServer::~NetworkTestServer() { stop(); }

void NetworkTestServer::handle(Method method, const std::string& pattern,
                               httplib::Server::Handler handler) {
    // The handler is captured by copy, as httplib keeps the lambda after this call returns. A
    // record counts as finished once the handler returns, which is before httplib writes the
    // response, so the client may still be waiting for its bytes.
    auto recorded = [this, handler](const httplib::Request& request, httplib::Response& response) {
        const size_t index = begin(request);
        handler(request, response);
        finish(index);
    };
    if (method == Method::Get) {
        m_server.Get(pattern, recorded);
    } else {
        m_server.Post(pattern, recorded);
    }
}

void NetworkTestServer::addBuiltInRoutes() {
    auto echo = [](const httplib::Request& request, httplib::Response& response) {
        response.set_content(request.body, "application/octet-stream");
    };
    auto status = [](const httplib::Request& request, httplib::Response& response) {
        response.status = std::stoi(request.matches[1]);
        if (response.status != 204)
            response.set_content("status " + std::string(request.matches[1]), "text/plain");
    };
    auto sleep = [this](const httplib::Request& request, httplib::Response& response) {
        sleepFor(std::chrono::milliseconds(std::stoi(request.matches[1])));
        response.set_content("slept", "text/plain");
    };
    auto cut = [](const httplib::Request&, httplib::Response& response) {
        // Returning false after 10 of the announced 100 bytes makes httplib give up the response,
        // so the client sees a body that ends too soon.
        response.set_content_provider(100, "text/plain",
                                      [](size_t, size_t, httplib::DataSink& sink) {
                                          sink.write("0123456789", 10);
                                          return false;
                                      });
    };
    for (Method method : {Method::Get, Method::Post}) {
        handle(method, "/echo", echo);
        handle(method, R"(/status/(\d+))", status);
        handle(method, R"(/sleep/(\d+))", sleep);
        handle(method, "/cut", cut);
    }
}

bool NetworkTestServer::start() {
    m_port = m_server.bind_to_any_port("127.0.0.1");
    if (m_port <= 0) return false;
    m_server.widenBacklog();
    m_thread = std::thread([this] { m_server.listen_after_bind(); });
    // The listen backlog is small: a burst of connections must find the accept loop running.
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    while (!m_server.is_running() && Clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return m_server.is_running();
}

void NetworkTestServer::stop() {
    {
        // Set under the mutex so that a handler in sleepFor() cannot check the flag and then miss
        // the notification. Sleepers are woken before the join, which would otherwise last until
        // the longest /sleep is over.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_server.stop();
    if (m_thread.joinable()) m_thread.join();
}

std::string NetworkTestServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

std::vector<NetworkTestServer::Record> NetworkTestServer::records() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_records;
}

bool NetworkTestServer::waitForFinished(size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, timeout, [&] {
        size_t finished = 0;
        for (const Record& record : m_records) finished += record.finished ? 1 : 0;
        return finished >= count;
    });
}

size_t NetworkTestServer::begin(const httplib::Request& request) {
    Record record;
    record.method = request.method;
    record.path = request.path;
    record.headers.assign(request.headers.begin(), request.headers.end());
    record.body = request.body;
    record.start = Clock::now();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_records.push_back(std::move(record));
    // Records are only appended, so the index stays right for finish() even when parallel requests
    // make the vector move its elements.
    return m_records.size() - 1;
}

void NetworkTestServer::finish(size_t index) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_records[index].end = Clock::now();
        m_records[index].finished = true;
    }
    m_changed.notify_all();
}

bool NetworkTestServer::sleepFor(std::chrono::milliseconds duration) {
    std::unique_lock<std::mutex> lock(m_mutex);
    // finish() signals the same condition, so the predicate sends the sleeper back to wait until
    // its time is up or m_stopping is set. wait_for() returns the predicate's last value, hence
    // the negation.
    return !m_changed.wait_for(lock, duration, [this] { return m_stopping; });
}

}  // namespace tvtest
