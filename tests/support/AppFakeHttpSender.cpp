/*
 * Finds recorded requests by index or by main command and completes them on the test's demand.
 * Completing one builds a response and runs the stored completion within the same call, so its
 * effects are there on return.
 */
#include "support/AppFakeHttpSender.h"

#include "platform/network/HttpResponse.h"
#include "protocol/NetHttpRequest.h"

namespace tvtest {

// A bad index throws, and so does a request that isn't a NetHttpRequest, because the cast is to a
// reference.
const NetHttpRequest& FakeHttpSender::request(size_t index) const {
    return dynamic_cast<const NetHttpRequest&>(*m_sent.at(index).request);
}

std::string FakeHttpSender::body(size_t index) const {
    const auto& bytes = m_sent.at(index).request->body();
    return std::string(bytes.begin(), bytes.end());
}

std::vector<int> FakeHttpSender::commands() const {
    std::vector<int> mainCommands;
    for (size_t i = 0; i < m_sent.size(); ++i) mainCommands.push_back(request(i).mainCMD());
    return mainCommands;
}

const NetHttpRequest* FakeHttpSender::firstOf(int mainCMD) const {
    for (size_t i = 0; i < m_sent.size(); ++i)
        if (request(i).mainCMD() == mainCMD) return &request(i);
    return nullptr;
}

// "" can also mean that the request was sent with an empty body.
std::string FakeHttpSender::firstBodyOf(int mainCMD) const {
    const NetHttpRequest* found = firstOf(mainCMD);
    if (!found) return "";
    const auto& bytes = found->body();
    return std::string(bytes.begin(), bytes.end());
}

// Completed requests are not skipped: a second call reaches the same request again. Use answer()
// with an index for a later one.
bool FakeHttpSender::answerFirstOf(int mainCMD, const std::string& body) const {
    for (size_t i = 0; i < m_sent.size(); ++i) {
        if (request(i).mainCMD() != mainCMD) continue;
        answer(i, body);
        return true;
    }
    return false;
}

void FakeHttpSender::answer(size_t index, const std::string& body, long status) const {
    const Sent& sent = m_sent.at(index);
    // Marked before the completion runs, so a callback already sees the request as completed.
    m_completed.at(index) = true;
    tv::HttpResponse response(sent.request);
    response.setStatusCode(status);
    response.setBody(std::vector<unsigned char>(body.begin(), body.end()));
    sent.done(response);
}

void FakeHttpSender::fail(size_t index, tv::HttpError error) const {
    const Sent& sent = m_sent.at(index);
    m_completed.at(index) = true;
    tv::HttpResponse response(sent.request);
    response.setError(error, "failed by the test");
    sent.done(response);
}

}  // namespace tvtest
