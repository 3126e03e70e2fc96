#include "support/AppFakeHttpSender.h"

#include "platform/network/HttpResponse.h"
#include "protocol/NetHttpRequest.h"

namespace tvtest {

const NetHttpRequest& FakeHttpSender::request(size_t index) const {
    return dynamic_cast<const NetHttpRequest&>(*m_sent.at(index).request);
}

std::string FakeHttpSender::body(size_t index) const {
    const auto& bytes = m_sent.at(index).request->body();
    return std::string(bytes.begin(), bytes.end());
}

void FakeHttpSender::answer(size_t index, const std::string& body, long status) const {
    const Sent& sent = m_sent.at(index);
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
