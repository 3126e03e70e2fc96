#pragma once

// While it lives and is on, the log keeps only warnings and errors (on stderr, as usual).
class QuietLog {
public:
    explicit QuietLog(bool on);
    ~QuietLog();
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;

private:
    bool m_on = false;
};
