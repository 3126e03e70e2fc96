#pragma once

#include <curl/curl.h>

#include <string>

namespace tv {

// Owns a libcurl string list (header lines). Nothing else calls curl_slist_free_all.
class CurlSlist {
public:
    CurlSlist() = default;
    ~CurlSlist();
    CurlSlist(const CurlSlist&) = delete;
    CurlSlist& operator=(const CurlSlist&) = delete;

    // False when out of memory; the list keeps what it had.
    bool append(const std::string& line);
    curl_slist* get() const { return m_list; }

private:
    curl_slist* m_list = nullptr;
};

}  // namespace tv
