#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

// The boundary of a multipart upload: a decimal number from 0 to 99999, drawn from a seeded
// generator, that no part of the body contains after "--", so no picture or JSON part can end
// the upload early.
class UploadBoundary {
public:
    static constexpr unsigned kRange = 100000;

    // Yields candidate numbers; taken modulo kRange.
    using Source = std::function<unsigned()>;

    // A boundary that no part contains; empty when every one of the range is contained.
    static std::string choose(std::initializer_list<std::string_view> parts);
    static std::string choose(std::initializer_list<std::string_view> parts, const Source& source);

private:
    static bool fits(const std::string& boundary, std::initializer_list<std::string_view> parts);
    static unsigned drawn();
};
