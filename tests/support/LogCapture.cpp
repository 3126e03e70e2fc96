/*
 * Collects log lines while a test runs and picks out those nobody announced. begin() empties the
 * lists and takes over the log's sink, and end() gives it back.
 */
#include "support/LogCapture.h"

namespace tvtest {

LogCapture& LogCapture::instance() {
    static LogCapture capture;
    return capture;
}

void LogCapture::begin() {
    m_lines.clear();
    m_expected.clear();
    tv::Log::setSink([this](tv::LogLevel level, const std::string& text) { record(level, text); });
}

// The lines stay, so they can still be examined after the end.
void LogCapture::end() { tv::Log::setSink({}); }

void LogCapture::record(tv::LogLevel level, const std::string& text) {
    m_lines.push_back({level, text});
}

bool LogCapture::contains(const std::string& fragment) const { return count(fragment) > 0; }

int LogCapture::count(const std::string& fragment) const {
    int found = 0;
    for (const Line& line : m_lines) {
        if (line.text.find(fragment) != std::string::npos) ++found;
    }
    return found;
}

// Info lines never count. Any other line is covered when it contains at least one expected
// fragment, however often that fragment appears.
std::vector<LogCapture::Line> LogCapture::unexpected() const {
    std::vector<Line> result;
    for (const Line& line : m_lines) {
        if (line.level == tv::LogLevel::Info) continue;
        bool covered = false;
        for (const std::string& fragment : m_expected) {
            if (line.text.find(fragment) != std::string::npos) covered = true;
        }
        if (!covered) result.push_back(line);
    }
    return result;
}

}  // namespace tvtest
