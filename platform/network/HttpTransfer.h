#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/network/CurlEasy.h"
#include "platform/network/CurlSlist.h"
#include "platform/network/HttpError.h"
#include "platform/network/HttpRequest.h"
#include "platform/network/HttpResponse.h"

namespace tv {

// One request on its way: the easy handle, its header list and the bytes going and coming.
// Everything libcurl reads is copied at prepare(), so the caller may reuse the request at once
// and the worker thread never touches it.
class HttpTransfer {
public:
    struct Limits {
        std::chrono::milliseconds connect{0};
        std::chrono::milliseconds total{0};
    };

    explicit HttpTransfer(std::shared_ptr<HttpRequest> request) : m_request(std::move(request)) {}
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    // Sets the handle up; anything but None means the request cannot go out.
    HttpError prepare(const Limits& limits);
    CURL* handle() const { return m_easy.get(); }

    // Both hand the request over to the response.
    std::shared_ptr<HttpResponse> finish(CURLcode result);
    std::shared_ptr<HttpResponse> fail(HttpError error, std::string text);

private:
    static size_t onData(char* data, size_t size, size_t count, void* self);
    static bool isHeaderLine(const std::string& line);
    bool setHeaders();
    bool setMethod();
    bool setCommon(const Limits& limits);

    std::shared_ptr<HttpRequest> m_request;
    CurlEasy m_easy;
    CurlSlist m_headers;
    std::vector<unsigned char> m_sent;
    std::vector<unsigned char> m_received;
    char m_errorBuffer[CURL_ERROR_SIZE] = {};
};

}  // namespace tv
