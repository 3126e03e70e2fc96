/*
 * Issues text-message codes and checks them once. send() stores a code under number and purpose
 * and then delivers it, and use() erases it on a match; one mutex guards all the state.
 */
#include "tools/demo-server/SmsCodes.h"

#include <cstdio>

namespace tv::demo {

void SmsCodes::setFixedCode(std::string code) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_fixedCode = std::move(code);
}

void SmsCodes::setOutbox(Outbox outbox) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_outbox = std::move(outbox);
}

// Needs m_mutex held by the caller, as send() does; std::mutex cannot be locked twice by one
// thread.
std::string SmsCodes::newCode() {
    if (!m_fixedCode.empty()) return m_fixedCode;
    std::uniform_int_distribution<int> digit(0, 9);
    std::string code;
    for (int i = 0; i < kCodeLength; ++i) code += static_cast<char>('0' + digit(m_random));
    return code;
}

void SmsCodes::send(const std::string& mobile, Purpose purpose) {
    Outbox outbox;
    std::string code;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        code = newCode();
        m_codes[{mobile, purpose}] = code;
        outbox = m_outbox;
    }
    // Runs after the lock is released, so a slow outbox, or one that calls back into this object,
    // holds up no other thread here.
    if (outbox) {
        outbox(mobile, code);
        return;
    }
    std::fprintf(stderr, "demo platform: SMS to %s: your code is %s\n", mobile.c_str(),
                 code.c_str());
}

bool SmsCodes::use(const std::string& mobile, const std::string& code, Purpose purpose) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_codes.find({mobile, purpose});
    if (found == m_codes.end() || code.empty() || found->second != code) return false;
    m_codes.erase(found);
    return true;
}

}  // namespace tv::demo
