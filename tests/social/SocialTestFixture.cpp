/*
 * Prepares the app's views and response handlers for the social tests and lets them act as user
 * and server: log in, drag, answer a request, read the message box. The helpers search the
 * requests recorded by the base fixture, so a screen must have sent a request before it can be
 * answered.
 */
#include "SocialTestFixture.h"

#include "app/AppViews.h"
#include "app/DataCenter.h"
#include "app/StoreKeys.h"
#include "app/TipsManager.h"
#include "app/ViewManger.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/KeyValueStore.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"
#include "protocol/DataHandler.h"
#include "protocol/NetHttpRequest.h"
#include "protocol/ResponseHandlers.h"
#include "social/SocialViews.h"

namespace socialtest {
namespace {

// The screens the social screens open.
constexpr int kProbed[] = {ViewId::LoginView, ViewId::StarListView,    ViewId::MingRenInfoView,
                           ViewId::DarenView, ViewId::FenSiView,       ViewId::ChuanDaRijiView,
                           ViewId::SearchPageView};

}  // namespace

void SocialTestFixture::SetUp() {
    AppProtocolFixture::SetUp();
    ResponseHandlers::registerAll(*DataHandler::getInstance());
    ViewManger& views = *ViewManger::getInstance();
    registerAppViews(views);
    registerSocialViews(views);
    for (int id : kProbed) views.registerStandIn<ProbeView>(id);
}

void SocialTestFixture::TearDown() {
    tv::Director::getInstance()->reset();
    AppProtocolFixture::TearDown();
}

std::vector<int> SocialTestFixture::commands() const {
    std::vector<int> sentCommands;
    for (size_t i = 0; i < sent().count(); ++i) sentCommands.push_back(sent().request(i).mainCMD());
    return sentCommands;
}

// Counts down from count() and looks at i - 1, because an unsigned index cannot drop below 0. With
// nothing sent the loop is skipped and the result is -1.
int SocialTestFixture::lastIndexOf(int mainCMD) const {
    for (size_t i = sent().count(); i > 0; --i) {
        if (sent().request(i - 1).mainCMD() == mainCMD) return static_cast<int>(i - 1);
    }
    return -1;
}

// Takes the newest request of the command; calling it again answers that same request once more.
bool SocialTestFixture::answer(int mainCMD, const std::string& body) {
    const int index = lastIndexOf(mainCMD);
    if (index < 0) return false;
    sent().answer(static_cast<size_t>(index), body);
    return true;
}

void SocialTestFixture::logIn(int userId) {
    tv::KeyValueStore::getInstance()->setInteger(StoreKeys::kUserId, userId);
    DataCenter* user = DataCenter::getInstance();
    user->m_isLogin = true;
    ASSERT_TRUE(user->checkLogin());
}

// The second argument is a distance, not an end point: from (10, 20) by (0, 100) ends at (10,
// 120).
void SocialTestFixture::drag(const tv::Vec2& from, const tv::Vec2& by) {
    tv::EventDispatcher* dispatcher = tv::Director::getInstance()->eventDispatcher();
    const int id = m_nextTouchId++;
    dispatcher->dispatchTouchBegan(id, from);
    dispatcher->dispatchTouchMoved(id, from + by);
    dispatcher->dispatchTouchEnded(id, from + by);
}

std::string SocialTestFixture::messageText() {
    TipsManager* tips = TipsManager::getInstance();
    tv::Text* text = tips->messageBox() ? tips->messageText() : nullptr;
    return text ? text->getString() : "";
}

}  // namespace socialtest
