#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/network/HttpError.h"
#include "platform/network/HttpRequest.h"

namespace tv {

// The outcome of one request. Success means the transfer finished with a 2xx status; a failure
// still carries whatever status and body came before it.
class HttpResponse {
public:
    explicit HttpResponse(std::shared_ptr<HttpRequest> request) : m_request(std::move(request)) {}

    const std::shared_ptr<HttpRequest>& request() const { return m_request; }

    bool succeeded() const { return m_error == HttpError::None; }
    // 0 when no answer came.
    long statusCode() const { return m_statusCode; }
    void setStatusCode(long status) { m_statusCode = status; }

    const std::vector<unsigned char>& body() const { return m_body; }
    std::string bodyText() const { return std::string(m_body.begin(), m_body.end()); }
    void setBody(std::vector<unsigned char> body) { m_body = std::move(body); }

    HttpError error() const { return m_error; }
    const std::string& errorText() const { return m_errorText; }
    void setError(HttpError error, std::string text);

private:
    std::shared_ptr<HttpRequest> m_request;
    long m_statusCode = 0;
    std::vector<unsigned char> m_body;
    HttpError m_error = HttpError::None;
    std::string m_errorText;
};

}  // namespace tv
