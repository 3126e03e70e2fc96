#pragma once

#include <string>
#include <vector>

#include "platform/engine/Log.h"

namespace tvtest {

// Captures every log line of the running test. A warning or error that the test did not announce
// with expectLog fails the test when it ends.
class LogCapture {
public:
    struct Line {
        tv::LogLevel level;
        std::string text;
    };

    static LogCapture& instance();

    void begin();
    void end();
    void record(tv::LogLevel level, const std::string& text);

    const std::vector<Line>& lines() const { return m_lines; }
    bool contains(const std::string& fragment) const;
    int count(const std::string& fragment) const;
    void expect(const std::string& fragment) { m_expected.push_back(fragment); }
    void clear() { m_lines.clear(); }

    // Warnings and errors that no expectation covers.
    std::vector<Line> unexpected() const;

private:
    std::vector<Line> m_lines;
    std::vector<std::string> m_expected;
};

// Shorthands for tests.
inline void expectLog(const std::string& fragment) { LogCapture::instance().expect(fragment); }
inline bool logContains(const std::string& fragment) {
    return LogCapture::instance().contains(fragment);
}

}  // namespace tvtest
