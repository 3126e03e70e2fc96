#pragma once

#include <string>

// Reads a diary's date: "今天", "昨天" or a date whose first three runs of digits are the year,
// the month and the day ("2015-07-09" gives 2015, 07 and 09; leading zeros stay).
class DataHelper {
public:
    static constexpr const char* kToday = "今天";
    static constexpr const char* kYesterday = "昨天";

    DataHelper() = default;
    explicit DataHelper(const char* text) : m_text(text ? text : "") {}
    DataHelper& operator=(const char* text);

    bool IsToday() const { return m_text == kToday; }
    bool IsYestoday() const { return m_text == kYesterday; }
    // The leading run of digits.
    std::string GetYear() const { return digitRun(0); }
    // The run of digits after the first run of non-digits.
    std::string GetMonth() const { return digitRun(1); }
    // The run of digits after the second run of non-digits.
    std::string GetDay() const { return digitRun(2); }

    static bool Isnotnumerchar(char c) { return c < '0' || c > '9'; }

    std::string m_text;

private:
    // The digits that follow the `separators`-th run of non-digits (0: from the start).
    std::string digitRun(int separators) const;
};
