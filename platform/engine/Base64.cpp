/*
 * Converts between bytes and text through 24-bit groups: three bytes on one side, four 6-bit
 * digits on the other.
 */
#include "platform/engine/Base64.h"

namespace tv {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Inverse of kAlphabet. It gives -1 for '=' too, so decode has to set valid padding aside first.
int sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

std::string Base64::encode(const std::vector<unsigned char>& bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t left = bytes.size() - i;
        const unsigned group =
            (bytes[i] << 16) | (left > 1 ? bytes[i + 1] << 8 : 0) | (left > 2 ? bytes[i + 2] : 0);
        // The bytes 77, 97, 110 ("Man") split into 19, 22, 5, 46, which gives "TWFu".
        out += kAlphabet[(group >> 18) & 63];
        out += kAlphabet[(group >> 12) & 63];
        out += left > 1 ? kAlphabet[(group >> 6) & 63] : '=';
        out += left > 2 ? kAlphabet[group & 63] : '=';
    }
    return out;
}

bool Base64::decode(const std::string& text, std::vector<unsigned char>& out) {
    out.clear();
    if (text.size() % 4 != 0) return false;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        // Only the last group may be padded; in earlier ones '=' reaches sextet and fails.
        const int padding = last ? (text[i + 3] == '=') + (text[i + 2] == '=') : 0;
        if (padding == 1 && text[i + 2] == '=') {  // "x=y=" style
            out.clear();
            return false;
        }
        unsigned group = 0;
        for (int k = 0; k < 4; ++k) {
            // Padding adds zero bits to keep the group at 24. An '=' in the first two places is
            // never counted as padding, so it is rejected.
            const int value = k >= 4 - padding ? 0 : sextet(text[i + k]);
            if (value < 0) {
                out.clear();
                return false;
            }
            group = (group << 6) | static_cast<unsigned>(value);
        }
        out.push_back(static_cast<unsigned char>(group >> 16));
        // One '=' leaves two bytes in the group, two leave one.
        if (padding < 2) out.push_back(static_cast<unsigned char>(group >> 8));
        if (padding < 1) out.push_back(static_cast<unsigned char>(group));
    }
    return true;
}

}  // namespace tv
