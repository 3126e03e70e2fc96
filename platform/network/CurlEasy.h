#pragma once

#include <curl/curl.h>

namespace tv {

// Owns one easy handle. Nothing else calls curl_easy_cleanup.
class CurlEasy {
public:
    CurlEasy();
    ~CurlEasy();
    CurlEasy(const CurlEasy&) = delete;
    CurlEasy& operator=(const CurlEasy&) = delete;

    CURL* get() const { return m_handle; }
    explicit operator bool() const { return m_handle != nullptr; }

    template <class T>
    bool set(CURLoption option, T value) {
        return m_handle && curl_easy_setopt(m_handle, option, value) == CURLE_OK;
    }

    // The status of the last answer; 0 when none came.
    long statusCode() const;

private:
    CURL* m_handle = nullptr;
};

}  // namespace tv
