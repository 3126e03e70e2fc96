/*
 * Grows a header list whose head is replaced only after a successful append, so a failed one loses
 * nothing.
 */
#include "platform/network/CurlSlist.h"

namespace tv {

CurlSlist::~CurlSlist() {
    if (m_list) curl_slist_free_all(m_list);
}

bool CurlSlist::append(const std::string& line) {
    curl_slist* grown = curl_slist_append(m_list, line.c_str());
    if (!grown) return false;
    m_list = grown;
    return true;
}

}  // namespace tv
