/*
 * Holds the result of reading the command line: one call fills the members, and the getters then
 * hand them out, with defaults for options not given.
 */
#pragma once

#include <string>
#include <vector>

namespace tv::demo {

// The options of trevolune-demo-server.
class DemoCommandLine {
public:
    static constexpr const char* kUsage =
        "usage: trevolune-demo-server [--port N] [--fixtures FOLDER] [--print-urls]\n"
        "  --port N          listen on 127.0.0.1:N (0, the default, takes a free port)\n"
        "  --fixtures FOLDER answer from this fixture folder\n"
        "  --print-urls      print the server addresses, one NAME=URL a line, once listening\n";

    // False with error() set for an unknown option or a bad value.
    bool parse(const std::vector<std::string>& arguments);

    int port() const { return m_port; }
    const std::string& fixtureFolder() const { return m_fixtureFolder; }
    bool printUrls() const { return m_printUrls; }
    // Asking for help does not end the parsing, so a later unknown option still fails.
    bool helpAsked() const { return m_helpAsked; }
    const std::string& error() const { return m_error; }

private:
    // Its result is false in all cases, so a check can record the error and return in one
    // statement.
    bool fail(std::string error);
    bool readPort(const std::string& text);

    int m_port = 0;
    std::string m_fixtureFolder;
    bool m_printUrls = false;
    bool m_helpAsked = false;
    std::string m_error;
};

}  // namespace tv::demo
