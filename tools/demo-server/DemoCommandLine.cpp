/*
 * Reads the arguments once from left to right into the members and stops at the first error, whose
 * text is kept for the caller.
 */
#include "tools/demo-server/DemoCommandLine.h"

#include <charconv>

namespace tv::demo {

bool DemoCommandLine::fail(std::string error) {
    m_error = std::move(error);
    return false;
}

bool DemoCommandLine::readPort(const std::string& text) {
    int port = -1;
    const char* end = text.data() + text.size();
    const auto [next, code] = std::from_chars(text.data(), end, port);
    // The number must fill the whole text: "80x" stops at the x and is refused, and 70000 parses
    // but fails the range. The stored port changes only after these checks.
    if (text.empty() || code != std::errc() || next != end || port < 0 || port > 65535) {
        return fail("--port needs a number from 0 to 65535, not \"" + text + "\"");
    }
    m_port = port;
    return true;
}

bool DemoCommandLine::parse(const std::vector<std::string>& arguments) {
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--print-urls") {
            m_printUrls = true;
        } else if (argument == "--help" || argument == "-h") {
            m_helpAsked = true;
        } else if (argument == "--port") {
            if (!hasValue) return fail("--port needs a value");
            // Moving the index on consumes the value, so the loop does not take it for an option
            // next.
            if (!readPort(arguments[++i])) return false;
        } else if (argument == "--fixtures") {
            if (!hasValue) return fail("--fixtures needs a folder");
            m_fixtureFolder = arguments[++i];
        } else {
            return fail("unknown option \"" + argument + "\"");
        }
    }
    return true;
}

}  // namespace tv::demo
