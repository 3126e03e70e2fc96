#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>

#include "app/EventKey.h"
#include "platform/network/HttpRequest.h"

namespace tv {
class HttpResponse;
}  // namespace tv

class HttpSender;
class NetHttpRequest;

// The transport of every request: picks the address by command and edition, forms the body,
// sets the "CMD:" header (and the form content type on a POST), logs the request (secret bodies
// left out), starts it and hands the answer to the response dispatch. Data requests start at once
// and show the waiting indicator; image downloads and uploads are queued without it. Main thread
// only.
class NetHttpBase {
public:
    using Method = tv::HttpRequest::Method;

    static constexpr const char* kNetworkFailText = "网络延时，请检查网络环境";
    static constexpr float kNetworkFailSeconds = 1.0f;
    // A data request whose transfer failed (no answer reaches any parser), with its main
    // command, after the failure message: a screen that waits for the answer gets going again.
    static constexpr EventKey<int> kRequestFailed{"REQUEST_FAILED"};
    // Pictures may be larger than data answers, whose cap is the HTTP client's own.
    static constexpr size_t kDefaultMaxPictureBytes = size_t{16} << 20;

    NetHttpBase();
    virtual ~NetHttpBase();

    // `data` is a text or null; null sends no body (except for the commands that always send
    // "BF={}").
    void send(const char* data, int mainCMD, const std::string& tag);
    // To the app server, whatever the command.
    void send(const char* data, int mainCMD, int subCMD, const std::string& tag);
    void send(const std::string& url, const char* data, int mainCMD, const std::string& tag);
    void send(const std::string& url, const char* data, int mainCMD, int subCMD,
              const std::string& tag);
    void send(const std::string& url, const char* data, int mainCMD, int subCMD, Method method,
              const std::string& tag);

    // The completion of every request.
    void onComplete(const tv::HttpResponse& response);

    // Requests of the main command started and not yet completed, so a screen can refuse to
    // send a payment or a form a second time while the first is on its way.
    int inFlight(int mainCMD) const;

    // Replaces the HTTP client the transport sends through (not owned); null restores the
    // engine's client.
    static void setHttpSender(HttpSender* sender);
    static HttpSender* httpSender();

    // The largest picture a download takes; past it the download fails.
    static void setMaxPictureBytes(size_t bytes);
    static size_t maxPictureBytes();

protected:
    // Starts a request built by the caller; the completion reaches onComplete while this
    // transport lives.
    void start(std::shared_ptr<NetHttpRequest> request, bool queued);

private:
    static std::string formBody(const char* data, int mainCMD);
    void completeImage(const NetHttpRequest& request, const tv::HttpResponse& response);
    void completeData(const NetHttpRequest& request, const tv::HttpResponse& response);

    // Cleared when the transport goes, so late completions find nobody.
    std::shared_ptr<NetHttpBase*> m_self;
    std::map<int, int> m_inFlight;
};
