#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/network/HttpError.h"
#include "protocol/HttpSender.h"

class NetHttpRequest;

namespace tvtest {

// Keeps what the transport sends; the test answers each request when it likes.
class FakeHttpSender : public HttpSender {
public:
    struct Sent {
        std::shared_ptr<tv::HttpRequest> request;
        bool queued = false;
        Completion done;
    };

    void send(std::shared_ptr<tv::HttpRequest> request, bool queued, Completion done) override {
        m_sent.push_back({std::move(request), queued, std::move(done)});
        m_completed.push_back(false);
    }

    size_t count() const { return m_sent.size(); }
    const Sent& at(size_t index) const { return m_sent.at(index); }
    const NetHttpRequest& request(size_t index) const;
    std::string body(size_t index) const;
    const NetHttpRequest& last() const { return request(m_sent.size() - 1); }
    // By command: the main commands sent so far in order, and the first request of a command
    // (null, "" or false when none was sent).
    std::vector<int> commands() const;
    const NetHttpRequest* firstOf(int mainCMD) const;
    std::string firstBodyOf(int mainCMD) const;
    bool answerFirstOf(int mainCMD, const std::string& body) const;

    // Completes a request with a 2xx answer, or as failed.
    void answer(size_t index, const std::string& body, long status = 200) const;
    void fail(size_t index, tv::HttpError error = tv::HttpError::ConnectFailed) const;
    bool isCompleted(size_t index) const { return m_completed.at(index); }
    void clear() {
        m_sent.clear();
        m_completed.clear();
    }

private:
    std::vector<Sent> m_sent;
    mutable std::vector<bool> m_completed;
};

}  // namespace tvtest
