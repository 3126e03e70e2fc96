/*
 * Wraps a libcurl multi handle so that each call does nothing, or returns false or null, when
 * curl_multi_init() failed.
 */
#include "platform/network/CurlMulti.h"

namespace tv {

CurlMulti::CurlMulti() : m_handle(curl_multi_init()) {}

CurlMulti::~CurlMulti() {
    if (m_handle) curl_multi_cleanup(m_handle);
}

bool CurlMulti::add(CURL* easy) {
    return m_handle && curl_multi_add_handle(m_handle, easy) == CURLM_OK;
}

void CurlMulti::remove(CURL* easy) {
    if (m_handle) curl_multi_remove_handle(m_handle, easy);
}

void CurlMulti::perform() {
    int running = 0;
    if (m_handle) curl_multi_perform(m_handle, &running);
}

void CurlMulti::poll(int timeoutMs) {
    if (m_handle) curl_multi_poll(m_handle, nullptr, 0, timeoutMs, nullptr);
}

void CurlMulti::wakeup() {
    if (m_handle) curl_multi_wakeup(m_handle);
}

// The message belongs to libcurl and dies when its easy handle is removed, so read the result
// before calling remove().
CURLMsg* CurlMulti::nextMessage() {
    int left = 0;
    return m_handle ? curl_multi_info_read(m_handle, &left) : nullptr;
}

}  // namespace tv
