#include "social/DataHelper.h"

DataHelper& DataHelper::operator=(const char* text) {
    m_text = text ? text : "";
    return *this;
}

// A separator is a whole run of non-digits, so the bytes of a character such as "年" count as one.
std::string DataHelper::digitRun(int separators) const {
    size_t at = 0;
    for (int seen = 0; seen < separators; ++seen) {
        while (at < m_text.size() && !Isnotnumerchar(m_text[at])) ++at;
        if (at == m_text.size()) return "";
        while (at < m_text.size() && Isnotnumerchar(m_text[at])) ++at;
    }
    std::string run;
    while (at < m_text.size() && !Isnotnumerchar(m_text[at])) run += m_text[at++];
    return run;
}
