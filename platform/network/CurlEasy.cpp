/*
 * Creates and frees the easy handle; when curl_easy_init fails, the handle stays null and the
 * status reads 0.
 */
#include "platform/network/CurlEasy.h"

namespace tv {

CurlEasy::CurlEasy() : m_handle(curl_easy_init()) {}

CurlEasy::~CurlEasy() {
    if (m_handle) curl_easy_cleanup(m_handle);
}

long CurlEasy::statusCode() const {
    long status = 0;
    if (!m_handle || curl_easy_getinfo(m_handle, CURLINFO_RESPONSE_CODE, &status) != CURLE_OK)
        return 0;
    return status;
}

}  // namespace tv
