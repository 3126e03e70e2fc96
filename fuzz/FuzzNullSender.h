#pragma once

#include <memory>

#include "protocol/HttpSender.h"

namespace tvfuzz {

// Follow-up requests a parser sends go nowhere: dropped unanswered, so nothing is kept per input.
class FuzzNullSender : public HttpSender {
public:
    void send(std::shared_ptr<tv::HttpRequest> request, bool queued, Completion done) override;

    size_t sentCount() const { return m_sent; }

private:
    size_t m_sent = 0;
};

}  // namespace tvfuzz
