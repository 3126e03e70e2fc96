#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tv::demo {

// Splits a multipart body by its boundary, byte for byte. A part ends only where CRLF, "--",
// the boundary and then CRLF (or "--") follow, so file bytes that merely look like the
// boundary stay in the part. Bytes after the closing boundary (the client's trailing zero
// byte) are ignored.
class MultipartReader {
public:
    struct Part {
        std::string name;
        std::string fileName;
        bool hasFileName = false;
        std::string contentType;
        std::string bytes;
    };

    static constexpr size_t kMaxParts = 64;

    // The boundary of a "multipart/form-data; boundary=..." type; "" when there is none.
    static std::string boundaryOf(const std::string& contentType);
    // False with `error` set when the body does not follow the boundary.
    static bool read(std::string_view body, const std::string& boundary, std::vector<Part>& parts,
                     std::string& error);

private:
    // Where the delimiter line that starts at `at` ends: past its CRLF, or at the closing "--".
    static bool delimiterEnd(std::string_view body, size_t at, const std::string& dashBoundary,
                             size_t& end, bool& closing);
    static bool readHeaders(std::string_view body, size_t& at, Part& part, std::string& error);
    static bool readDisposition(std::string_view value, Part& part);
};

}  // namespace tv::demo
