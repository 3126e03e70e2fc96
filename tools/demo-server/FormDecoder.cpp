/*
 * Splits a form body at each "&" and each pair at its first "=", and only then decodes both
 * halves, so an escaped %26 or %3D stays part of its name or value. The pairs gather in a local
 * map that replaces the caller's once the whole text has been read, so a refused body leaves the
 * caller's map as it was.
 */
#include "tools/demo-server/FormDecoder.h"

namespace tv::demo {
namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

bool FormDecoder::decode(const std::string& text, std::string& out) {
    out.clear();
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
            continue;
        }
        if (c != '%') {
            out += c;
            continue;
        }
        // A missing digit counts like a wrong one, so a text ending in "%4" is refused. For %41
        // the digits give 4 * 16 + 1 = 65, the letter A.
        const int high = i + 1 < text.size() ? hexValue(text[i + 1]) : -1;
        const int low = i + 2 < text.size() ? hexValue(text[i + 2]) : -1;
        if (high < 0 || low < 0) return false;
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return true;
}

bool FormDecoder::read(const std::string& text, std::map<std::string, Member>& members,
                       std::string& error) {
    // Refusals name the pair by its place and name, never by its value, which may be a password.
    std::map<std::string, Member> decoded;
    size_t start = 0;
    int place = 0;
    // With no further "&", end is the text's size and start becomes one more, which ends the loop.
    while (start <= text.size()) {
        size_t end = text.find('&', start);
        if (end == std::string::npos) end = text.size();
        const std::string pair = text.substr(start, end - start);
        start = end + 1;
        if (pair.empty()) continue;
        ++place;
        const size_t equals = pair.find('=');
        std::string name;
        std::string value;
        if (equals == std::string::npos || equals == 0) {
            error = "form pair " + std::to_string(place) + " without a name and \"=\"";
            return false;
        }
        if (!decode(pair.substr(0, equals), name)) {
            error = "form pair " + std::to_string(place) + " with a broken %-escape in its name";
            return false;
        }
        if (!decode(pair.substr(equals + 1), value)) {
            error = "form pair " + std::to_string(place) + " (\"" + name.substr(0, 40) +
                    "\") with a broken %-escape in its value";
            return false;
        }
        // A repeated name keeps its last value.
        decoded[name] = Member{std::move(value), MemberKind::Text};
    }
    members = std::move(decoded);
    return true;
}

}  // namespace tv::demo
