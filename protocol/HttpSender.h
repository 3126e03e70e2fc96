#pragma once

#include <functional>
#include <memory>

namespace tv {
class HttpRequest;
class HttpResponse;
}  // namespace tv

// How the transport hands requests to an HTTP client; tests put a fake in its place.
class HttpSender {
public:
    // Runs on the main thread, never inside send().
    using Completion = std::function<void(const tv::HttpResponse& response)>;

    virtual ~HttpSender();

    // Queued requests run one at a time in order; the others at once, in parallel.
    virtual void send(std::shared_ptr<tv::HttpRequest> request, bool queued, Completion done) = 0;
};
