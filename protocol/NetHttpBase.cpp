/*
 * Builds, sends and completes HTTP requests for an app that identifies each one by a numeric main
 * command, an optional sub-command and a tag. The send overloads fill in defaults and end in the
 * one that takes a Method, which builds the request and passes it to start. There it is counted
 * and handed to the current sender, whose callback leads back to onComplete. That method lowers
 * the count, then routes pictures and data to separate handlers. The sender and the picture limit
 * are shared by all transports, while the counts belong to one object.
 */
#include "protocol/NetHttpBase.h"

#include <utility>
#include <vector>

#include "app/AppConfig.h"
#include "app/EventCenter.h"
#include "app/TipsManager.h"
#include "platform/engine/Log.h"
#include "platform/network/HttpResponse.h"
#include "protocol/Cmd.h"
#include "protocol/DataHandler.h"
#include "protocol/HttpClientSender.h"
#include "protocol/NetHttpRequest.h"
#include "protocol/NetRoutes.h"
#include "protocol/ProtocolConfig.h"

namespace {

HttpSender* g_sender = nullptr;
// Read when an image request is built, so a change affects later downloads and not those already
// started.
size_t g_maxPictureBytes = NetHttpBase::kDefaultMaxPictureBytes;

constexpr const char* kBodyPrefix = "BF=";
// "BF=" bodies and form bodies are form fields; uploads name their own multipart type.
constexpr const char* kFormContentType = "Content-Type: application/x-www-form-urlencoded";
constexpr const char* kEmptyObjectBody = "BF={}";

bool hasImageScheme(const std::string& url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

// Returns a pointer into `text` for ordinary commands, so the string must outlive the log call
// that uses it.
const char* loggable(const std::string& text, int mainCMD) {
    return NetRoutes::isSecret(mainCMD) ? "" : text.c_str();
}

}  // namespace

NetHttpBase::NetHttpBase() : m_self(std::make_shared<NetHttpBase*>(this)) {}

// Each pending callback holds its own shared pointer to this slot, so the slot outlives the object
// and reads as null afterwards.
NetHttpBase::~NetHttpBase() { *m_self = nullptr; }

void NetHttpBase::setHttpSender(HttpSender* sender) { g_sender = sender; }

HttpSender* NetHttpBase::httpSender() {
    // Built the first time this runs, even if a replacement sender is already set.
    static HttpClientSender engineClient;
    return g_sender ? g_sender : &engineClient;
}

void NetHttpBase::setMaxPictureBytes(size_t bytes) { g_maxPictureBytes = bytes; }

size_t NetHttpBase::maxPictureBytes() { return g_maxPictureBytes; }

void NetHttpBase::send(const char* data, int mainCMD, const std::string& tag) {
    send(NetRoutes::urlFor(mainCMD), data, mainCMD, -1, tag);
}

void NetHttpBase::send(const char* data, int mainCMD, int subCMD, const std::string& tag) {
    send(SERVER_FACE, data, mainCMD, subCMD, Method::Post, tag);
}

void NetHttpBase::send(const std::string& url, const char* data, int mainCMD,
                       const std::string& tag) {
    send(url, data, mainCMD, -1, Method::Post, tag);
}

void NetHttpBase::send(const std::string& url, const char* data, int mainCMD, int subCMD,
                       const std::string& tag) {
    send(url, data, mainCMD, subCMD, Method::Post, tag);
}

void NetHttpBase::send(const std::string& url, const char* data, int mainCMD, int subCMD,
                       Method method, const std::string& tag) {
    // Building a std::string from a null pointer is undefined, so null becomes empty text here.
    // The original pointer is still needed below to tell null from "".
    const std::string dataText = data ? data : "";
    tv::Log::info("in-------------------mainCMD:%d,subCMD:%d,send_url:%s,data:%s", mainCMD, subCMD,
                  url.c_str(), loggable(dataText, mainCMD));

    auto request = std::make_shared<NetHttpRequest>(method, url);
    const std::string body = formBody(data, mainCMD);
    // Null normally sends no body, while an empty string still sends one: "" becomes "BF=" unless
    // the command takes raw bodies.
    if (data || NetRoutes::sendsEmptyObject(mainCMD)) {
        request->setBody(body);
        tv::Log::info("-------------------mainCMD:%d,subCMD:%d,send_url:%s,data:%s", mainCMD,
                      subCMD, url.c_str(), loggable(body, mainCMD));
    }
    // A main command of -1 means none, so no header is sent, though the request is still counted
    // under -1.
    if (mainCMD != -1) request->addHeader("CMD:" + std::to_string(mainCMD));
    if (method == Method::Post) request->addHeader(kFormContentType);
    request->setMainCMD(mainCMD);
    request->setSubCMD(subCMD);
    request->setTag(tag);

    const bool image = mainCMD == Cmd::kImage;
    if (image) request->setMaxResponseBytes(g_maxPictureBytes);
    start(std::move(request), image);
    if (!image) TipsManager::getInstance()->showWaiting();
}

// The order of the checks matters: an empty-object command ignores `data` altogether, and null is
// ruled out before it could reach a std::string. Text {"id":5} leaves as BF={"id":5}, or unchanged
// for a raw-body command in the user edition.
std::string NetHttpBase::formBody(const char* data, int mainCMD) {
    if (NetRoutes::sendsEmptyObject(mainCMD)) return kEmptyObjectBody;
    if (!data) return {};
    if (APP_DEFINE == kUserAppDef && NetRoutes::isRawBody(mainCMD)) return data;
    return std::string(kBodyPrefix) + data;
}

// Looks up without inserting, so asking about an idle command gives 0 and leaves the map as it
// was.
int NetHttpBase::inFlight(int mainCMD) const {
    const auto found = m_inFlight.find(mainCMD);
    return found == m_inFlight.end() ? 0 : found->second;
}

void NetHttpBase::start(std::shared_ptr<NetHttpRequest> request, bool queued) {
    // Counted before the hand-over, because the request pointer is moved away below and a sender
    // that answers at once must find the entry.
    ++m_inFlight[request->mainCMD()];
    std::shared_ptr<NetHttpBase*> self = m_self;
    httpSender()->send(std::move(request), queued, [self](const tv::HttpResponse& response) {
        if (NetHttpBase* transport = *self) transport->onComplete(response);
    });
}

void NetHttpBase::onComplete(const tv::HttpResponse& response) {
    const auto* request = dynamic_cast<const NetHttpRequest*>(response.request().get());
    if (!request) return;
    // The count drops before any handler runs, so a handler that checks inFlight no longer sees
    // this request. With two of one command running, the first answer leaves 1 and the second
    // erases the entry.
    const auto counted = m_inFlight.find(request->mainCMD());
    if (counted != m_inFlight.end() && --counted->second <= 0) m_inFlight.erase(counted);
    if (request->mainCMD() == Cmd::kImage) {
        completeImage(*request, response);
        return;
    }
    completeData(*request, response);
    // One indicator for all requests: the first answer hides it, even while others still run.
    TipsManager::getInstance()->hideWaiting();
}

void NetHttpBase::completeImage(const NetHttpRequest& request, const tv::HttpResponse& response) {
    const std::string& url = request.url();
    // A picture whose address lacks an http or https prefix is reported as failed even when the
    // transfer succeeded. Only a failed transfer is logged.
    if (!response.succeeded() || !hasImageScheme(url)) {
        if (!response.succeeded())
            tv::Log::info("picture %s failed: %s", url.c_str(), response.errorText().c_str());
        EventCenter::getInstance()->exeImageLoaderr(EventCenter::kLoadImageFail, url);
        return;
    }
    // The handler gets a pointer to this local copy, which is gone once the method returns.
    std::vector<char> body(response.body().begin(), response.body().end());
    DataHandler::getInstance()->doImageRes(url, &body);
}

void NetHttpBase::completeData(const NetHttpRequest& request, const tv::HttpResponse& response) {
    if (!response.succeeded()) {
        tv::Log::info("mainCMD:%d failed: %s", request.mainCMD(), response.errorText().c_str());
        TipsManager::getInstance()->showMessageBox(kNetworkFailText, kNetworkFailSeconds);
        // The event carries the main command alone, so listeners cannot tell apart two requests
        // that differ only in sub-command or tag.
        EventCenter::getInstance()->dispatch(kRequestFailed, request.mainCMD());
        return;
    }
    std::vector<char> body(response.body().begin(), response.body().end());
    DataHandler::getInstance()->doRes(request.mainCMD(), request.subCMD(), &body, request.tag());
}
