/*
 * Builds form text by appending one encoded pair at a time; each add returns the object, so calls
 * can be chained.
 */
#include "protocol/FormText.h"

namespace {

bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

}  // namespace

FormText& FormText::add(const std::string& name, const std::string& value) {
    if (!m_text.empty()) m_text += '&';
    m_text += name;
    m_text += '=';
    m_text += encode(value);
    return *this;
}

FormText& FormText::add(const std::string& name, int value) {
    // Digits and a minus sign pass the encoding unchanged.
    return add(name, std::to_string(value));
}

std::string FormText::encode(const std::string& value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
    for (const char c : value) {
        // The shift below needs an unsigned value, as bytes of multi-byte characters may be
        // negative chars.
        const auto byte = static_cast<unsigned char>(c);
        if (isUnreserved(byte)) {
            out += c;
            continue;
        }
        out += '%';
        // High half first: '&' is 0x26 and becomes %26, a space becomes %20.
        out += kHex[byte >> 4];
        out += kHex[byte & 0x0F];
    }
    return out;
}
