#pragma once

#include <string>

namespace tv::demo {

// The two answer envelopes: the app server's "responseCode"/"responseMsg" and the account and
// payment platform's "result"/"code"/"message"/"data".
enum class Envelope { App, Platform };

// What the server sends back for one request.
struct Answer {
    int status = 200;
    std::string contentType = "application/json;charset=UTF-8";
    std::string body;

    static Answer json(std::string text);
    // A refusal in the envelope's own terms: responseCode 0 or result 0, with the reason.
    static Answer refusal(Envelope envelope, const std::string& reason, int status = 200);
    // The platform serves the "api/" paths; everything else speaks for the app server.
    static Envelope envelopeOf(const std::string& path);
};

}  // namespace tv::demo
