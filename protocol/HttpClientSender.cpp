/*
 * Wraps the caller's completion in the client's callback form and picks the queued or the parallel
 * way of sending.
 */
#include "protocol/HttpClientSender.h"

#include "platform/network/HttpClient.h"
#include "platform/network/HttpResponse.h"

void HttpClientSender::send(std::shared_ptr<tv::HttpRequest> request, bool queued,
                            Completion done) {
    // Set before the request is moved away below. An empty completion is allowed and skipped.
    request->setCallback(
        [done = std::move(done)](tv::HttpClient&, const tv::HttpResponse& response) {
            if (done) done(response);
        });
    tv::HttpClient* client = tv::HttpClient::getInstance();
    if (queued) {
        client->sendQueued(std::move(request));
    } else {
        client->send(std::move(request));
    }
}
