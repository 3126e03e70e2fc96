#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "tools/demo-server/ReceivedRequest.h"

namespace tv::demo {

struct DemoServerOptions {
    std::string fixtureFolder = TREV_DEMO_FIXTURE_DIR;
    // Larger bodies are refused with 413 before they are read into memory.
    size_t maxBodyBytes = 16 * 1024 * 1024;
    // The journal keeps the latest this many requests.
    size_t journalLimit = 1000;
    // Answers go out at once instead of waiting for the client's delayed ACK (off only to
    // measure what that costs).
    bool tcpNoDelay = true;
    // Told of every request once it is answered, on the server's threads.
    std::function<void(const ReceivedRequest&)> onRequest;
    // The code every SMS carries; empty draws a new six-digit code for each.
    std::string smsCode;
    // Told of every SMS sent (mobile number and code), on the server's threads: the platform's
    // console. Without it the message is written to stderr.
    std::function<void(const std::string& mobile, const std::string& code)> onSms;
};

}  // namespace tv::demo
