/*
 * Copies raw bytes into the optional body, and reads an absent body as one shared empty vector.
 */
#include "platform/network/HttpRequest.h"

namespace tv {

void HttpRequest::setBody(const void* data, std::size_t length) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    m_body.emplace(bytes, bytes + length);
}

const std::vector<unsigned char>& HttpRequest::body() const {
    static const std::vector<unsigned char> none;
    return m_body ? *m_body : none;
}

}  // namespace tv
