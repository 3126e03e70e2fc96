#pragma once

#include <curl/curl.h>

namespace tv {

// Owns one multi handle. Easy handles must be removed before it goes; nothing else calls
// curl_multi_cleanup.
class CurlMulti {
public:
    CurlMulti();
    ~CurlMulti();
    CurlMulti(const CurlMulti&) = delete;
    CurlMulti& operator=(const CurlMulti&) = delete;

    CURLM* get() const { return m_handle; }
    explicit operator bool() const { return m_handle != nullptr; }

    bool add(CURL* easy);
    void remove(CURL* easy);
    void perform();
    // Waits for socket activity, the time-out or wakeup().
    void poll(int timeoutMs);
    // Thread-safe: ends a poll() in progress, or the next one.
    void wakeup();
    // The next finished transfer, or null.
    CURLMsg* nextMessage();

private:
    CURLM* m_handle = nullptr;
};

}  // namespace tv
