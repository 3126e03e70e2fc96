/*
 * Replaces the log's sink with one that drops info lines, and sets an empty sink when it ends;
 * switched off, it touches neither.
 */
#include "desktop/QuietLog.h"

#include <cstdio>

#include "platform/engine/Log.h"

QuietLog::QuietLog(bool on) : m_on(on) {
    if (!m_on) return;
    tv::Log::setSink([](tv::LogLevel level, const std::string& line) {
        if (level == tv::LogLevel::Info) return;
        std::fprintf(stderr, "[%s] %s\n", tv::Log::levelName(level), line.c_str());
    });
}

QuietLog::~QuietLog() {
    if (m_on) tv::Log::setSink({});
}
