/*
 * Requests the payment page with a GET and calls closed when the response arrives. A failed answer
 * is only logged: closed gets no argument, so its owner cannot learn the outcome from it.
 */
#include "desktop/PaymentPage.h"

#include <memory>

#include "platform/engine/Log.h"
#include "platform/network/HttpClient.h"
#include "platform/network/HttpRequest.h"
#include "platform/network/HttpResponse.h"

void PaymentPage::open(const std::string& url, std::function<void()> closed) {
    auto request = std::make_shared<tv::HttpRequest>(tv::HttpRequest::Method::Get, url);
    request->setCallback(
        [closed = std::move(closed)](tv::HttpClient&, const tv::HttpResponse& response) {
            if (!response.succeeded()) {
                tv::Log::info("desktop: the payment page answered %ld", response.statusCode());
            }
            if (closed) closed();
        });
    tv::HttpClient::getInstance()->send(std::move(request));
}
