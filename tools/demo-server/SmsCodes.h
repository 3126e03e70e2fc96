#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <utility>

namespace tv::demo {

// The text messages the platform "sends": a six-digit code per mobile number and purpose, good
// for one successful check. Each message goes to the outbox (the server's console), never into
// an answer or the journal. Shared by the server's threads.
class SmsCodes {
public:
    enum class Purpose { Register, ResetPassword, PayPassword };
    using Outbox = std::function<void(const std::string& mobile, const std::string& code)>;

    static constexpr int kCodeLength = 6;

    // A fixed code makes every message carry it (the desktop program's tours type it); empty
    // draws a new code for every message.
    void setFixedCode(std::string code);
    // Without an outbox the message is written to stderr.
    void setOutbox(Outbox outbox);

    // Sends a new code, replacing the one sent before for the number and purpose.
    void send(const std::string& mobile, Purpose purpose);
    // True once for the code last sent; a wrong code leaves it valid.
    bool use(const std::string& mobile, const std::string& code, Purpose purpose);

private:
    std::string newCode();

    std::mutex m_mutex;
    std::string m_fixedCode;
    Outbox m_outbox;
    std::map<std::pair<std::string, Purpose>, std::string> m_codes;
    std::mt19937 m_random{std::random_device{}()};
};

}  // namespace tv::demo
