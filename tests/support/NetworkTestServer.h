#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace tvtest {

// A real HTTP server on 127.0.0.1 and a free port, recording every request it handles.
// Built-in routes (GET and POST):
//   /echo          200 with the request body as the answer
//   /status/<n>    status n with the body "status <n>" (none for 204)
//   /sleep/<ms>    waits that long (stop() cuts the wait short), then 200 "slept"
//   /cut           promises 100 bytes, sends "0123456789" and drops the connection
class NetworkTestServer {
public:
    using Clock = std::chrono::steady_clock;

    struct Record {
        std::string method;
        std::string path;
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;
        Clock::time_point start;
        Clock::time_point end;
        bool finished = false;

        bool hasHeader(const std::string& name) const;
        // The first value of the header (names compared without case); "" when absent.
        std::string header(const std::string& name) const;
    };

    enum class Method { Get, Post };

    NetworkTestServer();
    ~NetworkTestServer();
    NetworkTestServer(const NetworkTestServer&) = delete;
    NetworkTestServer& operator=(const NetworkTestServer&) = delete;

    // Before start(): a route of the test's own, recorded like the built-in ones.
    void handle(Method method, const std::string& pattern, httplib::Server::Handler handler);

    bool start();
    void stop();

    int port() const { return m_port; }
    std::string url(const std::string& path) const;

    std::vector<Record> records() const;
    // Waits at most `timeout` until `count` requests have been handled to the end.
    bool waitForFinished(size_t count, std::chrono::milliseconds timeout) const;

private:
    // httplib listens with a backlog of 5; a burst of parallel connects would overflow it and
    // wait a second for the SYN to be sent again.
    struct Server : httplib::Server {
        void widenBacklog();
    };

    void addBuiltInRoutes();
    size_t begin(const httplib::Request& request);
    void finish(size_t index);
    // False when stop() cut the wait short.
    bool sleepFor(std::chrono::milliseconds duration);

    Server m_server;
    std::thread m_thread;
    int m_port = -1;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::vector<Record> m_records;
    bool m_stopping = false;
};

}  // namespace tvtest
