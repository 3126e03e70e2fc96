#include "platform/network/HttpTransfer.h"

#include <strings.h>

#include <algorithm>
#include <new>
#include <string>

#include "platform/network/CurlError.h"

namespace tv {

namespace {

bool startsWithName(const std::string& line, const char* name) {
    const size_t length = std::char_traits<char>::length(name);
    return line.size() > length && line[length] == ':' &&
           strncasecmp(line.c_str(), name, length) == 0;
}

}  // namespace

HttpTransfer::HttpTransfer(std::shared_ptr<HttpRequest> request, const Limits& limits)
    : m_request(std::move(request)),
      m_limits(limits),
      m_post(m_request->method() == HttpRequest::Method::Post),
      m_url(m_request->url()),
      m_headerLines(m_request->headers()),
      m_sent(m_post ? m_request->body() : std::vector<unsigned char>()),
      m_maxResponseBytes(m_request->maxResponseBytes() > 0 ? m_request->maxResponseBytes()
                                                           : m_limits.maxResponseBytes) {}

HttpError HttpTransfer::validate() const {
    for (const std::string& line : m_headerLines) {
        if (!isHeaderLine(line)) return HttpError::InvalidRequest;
    }
    return HttpError::None;
}

bool HttpTransfer::setUp() {
    m_easy.emplace();
    return *m_easy && setCommon() && setHeaders() && setMethod();
}

bool HttpTransfer::isHeaderLine(const std::string& line) {
    const size_t colon = line.find(':');
    if (colon == std::string::npos || colon == 0) return false;
    return line.find_first_of(std::string("\r\n\0", 3)) == std::string::npos;
}

bool HttpTransfer::setCommon() {
    // No signals: libcurl runs on worker threads, and a time-out must never raise SIGALRM.
    return m_easy->set(CURLOPT_URL, m_url.c_str()) && m_easy->set(CURLOPT_NOSIGNAL, 1L) &&
           m_easy->set(CURLOPT_PROTOCOLS_STR, "http,https") && m_easy->set(CURLOPT_PROXY, "") &&
           m_easy->set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(m_limits.connect.count())) &&
           m_easy->set(CURLOPT_TIMEOUT_MS, static_cast<long>(m_limits.total.count())) &&
           m_easy->set(CURLOPT_ERRORBUFFER, m_errorBuffer) &&
           m_easy->set(CURLOPT_WRITEFUNCTION, &HttpTransfer::onData) &&
           m_easy->set(CURLOPT_WRITEDATA, this) && setSizeCap();
}

bool HttpTransfer::setSizeCap() {
    if (m_maxResponseBytes == 0) return true;
    // An announced length past the cap fails before any of the body is read.
    return m_easy->set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(m_maxResponseBytes));
}

bool HttpTransfer::setHeaders() {
    bool callerExpects = false;
    bool callerTypes = false;
    for (const std::string& line : m_headerLines) {
        if (!m_headers.append(line)) return false;
        callerExpects = callerExpects || startsWithName(line, "Expect");
        callerTypes = callerTypes || startsWithName(line, "Content-Type");
    }
    // An empty line removes the header libcurl would add: no waiting for "100 Continue", and no
    // form type that would make servers re-parse raw bodies as URL-encoded forms.
    if (!callerExpects && !m_headers.append("Expect:")) return false;
    if (m_post && !callerTypes && !m_headers.append("Content-Type:")) return false;
    return m_easy->set(CURLOPT_HTTPHEADER, m_headers.get());
}

bool HttpTransfer::setMethod() {
    if (!m_post) return m_easy->set(CURLOPT_HTTPGET, 1L);
    // libcurl wants a pointer even for no bytes; it reads none of them.
    static const char empty = 0;
    const void* data = m_sent.empty() ? static_cast<const void*>(&empty) : m_sent.data();
    return m_easy->set(CURLOPT_POST, 1L) &&
           m_easy->set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_sent.size())) &&
           m_easy->set(CURLOPT_POSTFIELDS, data);
}

size_t HttpTransfer::onData(char* data, size_t size, size_t count, void* self) {
    auto* transfer = static_cast<HttpTransfer*>(self);
    const size_t length = size * count;
    // A body without a length (or a false one) ends at the cap, not at the time-out.
    const size_t cap = transfer->m_maxResponseBytes;
    if (cap > 0 && length > cap - std::min(cap, transfer->m_received.size())) {
        transfer->m_tooLarge = true;
        return 0;
    }
    try {
        transfer->m_received.insert(transfer->m_received.end(), data, data + length);
    } catch (const std::bad_alloc&) {
        return 0;  // aborts the transfer; no exception may cross libcurl
    }
    return length;
}

std::shared_ptr<HttpResponse> HttpTransfer::finish(CURLcode result) {
    auto response = std::make_shared<HttpResponse>(std::move(m_request));
    const long status = m_easy ? m_easy->statusCode() : 0;
    response->setStatusCode(status);
    if (m_tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
        // What came is dropped: a capped answer is no answer.
        response->setError(HttpError::TooLarge, "the answer is larger than " +
                                                    std::to_string(m_maxResponseBytes) + " bytes");
        return response;
    }
    response->setBody(std::move(m_received));
    if (result != CURLE_OK) {
        const std::string detail = m_errorBuffer[0] ? m_errorBuffer : curl_easy_strerror(result);
        response->setError(httpErrorFromCurl(result), detail);
    } else if (status < 200 || status > 299) {
        response->setError(HttpError::HttpStatus, "HTTP status " + std::to_string(status));
    }
    return response;
}

std::shared_ptr<HttpResponse> HttpTransfer::fail(HttpError error, std::string text) {
    auto response = std::make_shared<HttpResponse>(std::move(m_request));
    response->setError(error, std::move(text));
    return response;
}

}  // namespace tv
