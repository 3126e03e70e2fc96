#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tv {

class HttpClient;
class HttpResponse;

// One HTTP exchange as the caller describes it. A transport may derive from it to carry fields
// of its own; the very object comes back through HttpResponse::request().
//
// On the wire: header lines go out exactly as given, in order. libcurl adds by itself "Host",
// "Accept: */*" and, for POST, "Content-Length". A given line replaces the header of the same
// name libcurl would add; "Name:" with nothing after the colon removes it instead. Suppressed
// unless the caller gives the line: "Expect: 100-continue", and for POST libcurl's
// "Content-Type: application/x-www-form-urlencoded" (a body is raw bytes; that type would make
// servers re-parse it as a URL-encoded form), so a POST without a Content-Type line has none.
// No User-Agent, no Accept-Encoding, no cookies, no redirects followed, no proxy from the
// environment.
class HttpRequest {
public:
    enum class Method { Get, Post };
    // Runs on the main thread during the director's frame step.
    using Callback = std::function<void(HttpClient& client, const HttpResponse& response)>;

    HttpRequest() = default;
    HttpRequest(Method method, std::string url) : m_method(method), m_url(std::move(url)) {}
    virtual ~HttpRequest() = default;

    void setMethod(Method method) { m_method = method; }
    Method method() const { return m_method; }
    void setUrl(std::string url) { m_url = std::move(url); }
    const std::string& url() const { return m_url; }

    // The body is sent with POST only. Absent and empty both go out as "Content-Length: 0".
    void setBody(std::vector<unsigned char> bytes) { m_body = std::move(bytes); }
    void setBody(const void* data, std::size_t length);
    void setBody(std::string_view text) { setBody(text.data(), text.size()); }
    void clearBody() { m_body.reset(); }
    bool hasBody() const { return m_body.has_value(); }
    // Empty when absent.
    const std::vector<unsigned char>& body() const;

    // Raw lines such as "CMD:139". A line needs a name and a colon and no CR, LF or NUL;
    // otherwise the request fails with HttpError::InvalidRequest.
    void setHeaders(std::vector<std::string> lines) { m_headers = std::move(lines); }
    void addHeader(std::string line) { m_headers.push_back(std::move(line)); }
    const std::vector<std::string>& headers() const { return m_headers; }

    // Caller's fields; the client never reads them. The user data is not owned.
    void setTag(std::string tag) { m_tag = std::move(tag); }
    const std::string& tag() const { return m_tag; }
    void setUserData(void* data) { m_userData = data; }
    void* userData() const { return m_userData; }

    // The largest answer body taken for this request; 0 leaves it to the client's default.
    void setMaxResponseBytes(std::size_t bytes) { m_maxResponseBytes = bytes; }
    std::size_t maxResponseBytes() const { return m_maxResponseBytes; }

    void setCallback(Callback callback) { m_callback = std::move(callback); }
    const Callback& callback() const { return m_callback; }

private:
    Method m_method = Method::Get;
    std::string m_url;
    std::optional<std::vector<unsigned char>> m_body;
    std::vector<std::string> m_headers;
    std::string m_tag;
    void* m_userData = nullptr;
    std::size_t m_maxResponseBytes = 0;
    Callback m_callback;
};

}  // namespace tv
