/*
 * Pairs a successful curl_global_init() with one curl_global_cleanup(); after a failed one the
 * destructor does nothing.
 */
#include "platform/network/CurlGlobal.h"

#include <curl/curl.h>

namespace tv {

CurlGlobal::CurlGlobal() : m_ok(curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) {}

CurlGlobal::~CurlGlobal() {
    if (m_ok) curl_global_cleanup();
}

}  // namespace tv
