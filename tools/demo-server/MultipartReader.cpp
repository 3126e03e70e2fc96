/*
 * Splits a multipart/form-data body into its parts, after boundaryOf has taken the boundary from
 * the Content-Type header. read finds the first delimiter, then alternates between readHeaders,
 * which leaves the position at the content, and a search for the next delimiter, which ends that
 * content. delimiterEnd confirms each candidate and reports where to go on and whether it was the
 * closing one. The body is scanned through views, and only the finished names and bytes are copied
 * into the parts.
 */
#include "tools/demo-server/MultipartReader.h"

#include <algorithm>
#include <cctype>

namespace tv::demo {
namespace {

constexpr std::string_view kCrlf = "\r\n";

std::string_view trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

bool equalsNoCase(std::string_view a, std::string_view b) {
    // tolower is undefined for negative values other than EOF, hence the casts for bytes above
    // 127.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Splits "a; b=\"c;d\"; e" at the semicolons outside quotes.
std::vector<std::string_view> splitParameters(std::string_view value) {
    // The pieces are views into the given text, so that text must outlive them. There is always at
    // least one piece, possibly empty.
    std::vector<std::string_view> pieces;
    bool quoted = false;
    size_t start = 0;
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '"') quoted = !quoted;
        if (value[i] == ';' && !quoted) {
            pieces.push_back(trim(value.substr(start, i - start)));
            start = i + 1;
        }
    }
    pieces.push_back(trim(value.substr(start)));
    return pieces;
}

std::string unquote(std::string_view text) {
    text = trim(text);
    // The size test keeps a lone quote from counting as both the opening and the closing one,
    // which would make size minus 2 wrap around.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        text = text.substr(1, text.size() - 2);
    return std::string(text);
}

// Unlike string_view::compare, safe for any position.
bool holdsAt(std::string_view body, size_t at, std::string_view text) {
    // substr throws when the position lies past the end. Near the end it gives a shorter piece,
    // which simply compares unequal.
    return at <= body.size() && body.substr(at, text.size()) == text;
}

}  // namespace

// Empty when the type is not multipart/form-data or names no boundary, and read refuses an empty
// boundary. From multipart/form-data; boundary="a;b" it returns a;b, since the quoted semicolon
// does not split.
std::string MultipartReader::boundaryOf(const std::string& contentType) {
    const std::vector<std::string_view> pieces = splitParameters(contentType);
    if (pieces.empty() || !equalsNoCase(pieces.front(), "multipart/form-data")) return {};
    for (size_t i = 1; i < pieces.size(); ++i) {
        const size_t equals = pieces[i].find('=');
        if (equals == std::string_view::npos) continue;
        if (equalsNoCase(trim(pieces[i].substr(0, equals)), "boundary"))
            return unquote(pieces[i].substr(equals + 1));
    }
    return {};
}

// The position must be that of the dashes, after any line break. end and closing are written only
// when the result is true, so a failed try leaves the caller's values as they were.
bool MultipartReader::delimiterEnd(std::string_view body, size_t at,
                                   const std::string& dashBoundary, size_t& end, bool& closing) {
    if (!holdsAt(body, at, dashBoundary)) return false;
    size_t next = at + dashBoundary.size();
    if (holdsAt(body, next, "--")) {
        closing = true;
        end = next + 2;
        return true;
    }
    while (next < body.size() && (body[next] == ' ' || body[next] == '\t')) ++next;
    // Text that merely begins like the boundary is content: with the boundary abc, a line --abcd
    // fails here because d is neither padding nor a line end.
    if (!holdsAt(body, next, kCrlf)) return false;
    closing = false;
    end = next + kCrlf.size();
    return true;
}

bool MultipartReader::readDisposition(std::string_view value, Part& part) {
    const std::vector<std::string_view> pieces = splitParameters(value);
    if (pieces.empty() || !equalsNoCase(pieces.front(), "form-data")) return false;
    // Piece 0 is the "form-data" just checked; parameters without "=" are passed over.
    for (size_t i = 1; i < pieces.size(); ++i) {
        const size_t equals = pieces[i].find('=');
        if (equals == std::string_view::npos) continue;
        const std::string_view key = trim(pieces[i].substr(0, equals));
        if (equalsNoCase(key, "name")) part.name = unquote(pieces[i].substr(equals + 1));
        if (equalsNoCase(key, "filename")) {
            part.fileName = unquote(pieces[i].substr(equals + 1));
            // Kept apart from the name itself, so that an upload field with an empty filename can
            // be told from an ordinary field with none.
            part.hasFileName = true;
        }
    }
    return true;
}

// Reads header lines from the given position up to the empty line. On success the position stands
// on the first content byte; headers other than the two named here are ignored.
bool MultipartReader::readHeaders(std::string_view body, size_t& at, Part& part,
                                  std::string& error) {
    bool disposition = false;
    while (true) {
        const size_t lineEnd = body.find(kCrlf, at);
        if (lineEnd == std::string_view::npos) {
            error = "multipart part headers do not end";
            return false;
        }
        const std::string_view line = body.substr(at, lineEnd - at);
        // Moved on before the test for an empty line, so that leaving the loop also steps over the
        // line break that ends the headers.
        at = lineEnd + kCrlf.size();
        if (line.empty()) break;
        const size_t colon = line.find(':');
        if (colon == std::string_view::npos) {
            error = "multipart part header without \":\"";
            return false;
        }
        const std::string_view name = trim(line.substr(0, colon));
        const std::string_view value = trim(line.substr(colon + 1));
        if (equalsNoCase(name, "Content-Disposition")) {
            if (!readDisposition(value, part)) {
                error = "multipart part is not form-data";
                return false;
            }
            disposition = true;
        } else if (equalsNoCase(name, "Content-Type")) {
            part.contentType = std::string(value);
        }
    }
    // A part needs both the disposition header and a non-empty name, as the name is what
    // identifies the field.
    if (!disposition || part.name.empty()) {
        error = "multipart part without a name";
        return false;
    }
    return true;
}

bool MultipartReader::read(std::string_view body, const std::string& boundary,
                           std::vector<Part>& parts, std::string& error) {
    if (boundary.empty()) {
        error = "multipart body without a boundary";
        return false;
    }
    const std::string dashBoundary = "--" + boundary;
    const std::string delimiter = std::string(kCrlf) + dashBoundary;
    // The first delimiter may open the body or follow a preamble.
    size_t at = 0;
    size_t end = 0;
    bool closing = false;
    // At the very start of the body the delimiter has no line break before it, so this place is
    // tried without one.
    if (!delimiterEnd(body, 0, dashBoundary, end, closing)) {
        at = body.find(delimiter);
        while (at != std::string_view::npos &&
               !delimiterEnd(body, at + kCrlf.size(), dashBoundary, end, closing)) {
            // A false hit inside the preamble moves the search on by one byte, and the same is
            // done for content below.
            at = body.find(delimiter, at + 1);
        }
        if (at == std::string_view::npos) {
            error = "multipart body does not start with its boundary";
            return false;
        }
    }
    std::vector<Part> found;
    while (!closing) {
        // Tested only when another part follows, so a body with exactly kMaxParts parts still
        // passes and one more is refused.
        if (found.size() == kMaxParts) {
            error = "multipart body has too many parts";
            return false;
        }
        Part part;
        at = end;
        if (!readHeaders(body, at, part, error)) return false;
        // The search includes the line break before the dashes, because that break belongs to the
        // delimiter. It starts after the headers, so nothing in them can end the part.
        size_t next = body.find(delimiter, at);
        while (next != std::string_view::npos &&
               !delimiterEnd(body, next + kCrlf.size(), dashBoundary, end, closing)) {
            next = body.find(delimiter, next + 1);
        }
        if (next == std::string_view::npos) {
            error = "multipart body has no closing boundary";
            return false;
        }
        // The content stops before the delimiter's line break: from hi, a line break and --abc,
        // the part gets the two bytes of hi. Line breaks within the content are kept, which binary
        // uploads need.
        part.bytes = std::string(body.substr(at, next - at));
        found.push_back(std::move(part));
    }
    // Happens when the first delimiter found is already the closing one, as in a body of just
    // --abc--.
    if (found.empty()) {
        error = "multipart body has no parts";
        return false;
    }
    // The caller's list is replaced only here, so after an error it still holds what it held
    // before.
    parts = std::move(found);
    return true;
}

}  // namespace tv::demo
