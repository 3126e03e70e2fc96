#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/network/CurlEasy.h"
#include "platform/network/CurlSlist.h"
#include "platform/network/HttpError.h"
#include "platform/network/HttpRequest.h"
#include "platform/network/HttpResponse.h"

namespace tv {

// One request on its way: a copy of what goes out, then the easy handle, its header list and
// the bytes coming in. Made on the sending thread, which may reuse the request at once; set up
// and run on the worker thread, so libcurl's allocations live and die there.
class HttpTransfer {
public:
    struct Limits {
        std::chrono::milliseconds connect{0};
        std::chrono::milliseconds total{0};
        // Bodies past this fail as TooLarge, unless the request sets a cap of its own.
        std::size_t maxResponseBytes = 0;
    };

    HttpTransfer(std::shared_ptr<HttpRequest> request, const Limits& limits);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    // InvalidRequest when a header line is not "Name: value"; checked before anything is queued.
    HttpError validate() const;
    // Worker thread: creates and configures the handle; false when libcurl refuses.
    bool setUp();
    CURL* handle() const { return m_easy ? m_easy->get() : nullptr; }

    // Both hand the request over to the response.
    std::shared_ptr<HttpResponse> finish(CURLcode result);
    std::shared_ptr<HttpResponse> fail(HttpError error, std::string text);

private:
    static size_t onData(char* data, size_t size, size_t count, void* self);
    static bool isHeaderLine(const std::string& line);
    bool setCommon();
    bool setSizeCap();
    bool setHeaders();
    bool setMethod();

    std::shared_ptr<HttpRequest> m_request;
    const Limits m_limits;
    const bool m_post = false;
    const std::string m_url;
    const std::vector<std::string> m_headerLines;
    const std::vector<unsigned char> m_sent;
    std::optional<CurlEasy> m_easy;
    CurlSlist m_headers;
    const std::size_t m_maxResponseBytes;
    std::vector<unsigned char> m_received;
    bool m_tooLarge = false;
    char m_errorBuffer[CURL_ERROR_SIZE] = {};
};

}  // namespace tv
