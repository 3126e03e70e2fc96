#include "BridgeFixture.h"

#include "app/ApiDelegate.h"
#include "app/DataCenter.h"
#include "app/StoreKeys.h"
#include "app/TipsManager.h"
#include "platform/engine/KeyValueStore.h"
#include "platform/network/HttpResponse.h"
#include "platform/ui/Text.h"
#include "protocol/DataHandler.h"
#include "protocol/NetHttp.h"
#include "protocol/NetHttpBase.h"
#include "protocol/NetHttpRequest.h"

namespace bridgetest {

void HeldHttpSender::send(std::shared_ptr<tv::HttpRequest> request, bool, Completion done) {
    m_sent.push_back({std::move(request), std::move(done)});
}

std::vector<int> HeldHttpSender::commands() const {
    std::vector<int> commands;
    for (const Sent& sent : m_sent) {
        const auto* request = dynamic_cast<const NetHttpRequest*>(sent.request.get());
        commands.push_back(request ? request->mainCMD() : -1);
    }
    return commands;
}

const HeldHttpSender::Sent* HeldHttpSender::sentOf(int mainCMD) const {
    for (const Sent& sent : m_sent) {
        const auto* request = dynamic_cast<const NetHttpRequest*>(sent.request.get());
        if (request && request->mainCMD() == mainCMD) return &sent;
    }
    return nullptr;
}

const NetHttpRequest* HeldHttpSender::find(int mainCMD) const {
    const Sent* sent = sentOf(mainCMD);
    return sent ? static_cast<const NetHttpRequest*>(sent->request.get()) : nullptr;
}

std::string HeldHttpSender::body(int mainCMD) const {
    const NetHttpRequest* request = find(mainCMD);
    if (!request) return "";
    const auto& bytes = request->body();
    return std::string(bytes.begin(), bytes.end());
}

bool HeldHttpSender::answer(int mainCMD, const std::string& body) const {
    const Sent* sent = sentOf(mainCMD);
    if (!sent) return false;
    tv::HttpResponse response(sent->request);
    response.setStatusCode(200);
    response.setBody(std::vector<unsigned char>(body.begin(), body.end()));
    sent->done(response);
    return true;
}

void BridgeFixture::SetUp() {
    tvtest::AppTestFixture::SetUp();
    NetHttpBase::setHttpSender(&m_sender);
    tv::HostActivity::setCurrent(&m_host);
}

void BridgeFixture::TearDown() {
    NetHttp::release();
    DataHandler::release();
    ApiDelegate::release();
    NetHttpBase::setHttpSender(nullptr);
    tv::HostActivity::setCurrent(nullptr);
    tvtest::AppTestFixture::TearDown();
}

std::string BridgeFixture::messageText() {
    tv::Text* text = TipsManager::getInstance()->messageText();
    return text && TipsManager::getInstance()->messageBox() ? text->getString() : "";
}

void BridgeFixture::logIn(int userId) {
    tv::KeyValueStore::getInstance()->setInteger(StoreKeys::kUserId, userId);
    DataCenter::getInstance()->m_isLogin = true;
}

}  // namespace bridgetest
