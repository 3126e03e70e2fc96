#pragma once

#include "protocol/HttpSender.h"

// Sends through the engine's HTTP client.
class HttpClientSender : public HttpSender {
public:
    void send(std::shared_ptr<tv::HttpRequest> request, bool queued, Completion done) override;
};
