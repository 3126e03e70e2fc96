/*
 * Sets up the application's root layer and handles the version check. init prepares the layers and
 * the response parsers before it sends a login query or shows the first view. Each onEnter listens
 * for the version answer and requests it; onUpdateVerBack stores the forced flag and passes the
 * answer to ApiDelegate with callbacks that use this layer. onExit withdraws both the listener and
 * those callbacks.
 */
#include "app/MainScene.h"

#include <utility>

#include "app/ApiDelegate.h"
#include "app/AppConfig.h"
#include "app/DataCenter.h"
#include "app/EventCenter.h"
#include "app/GlobalUtils.h"
#include "app/LayerManger.h"
#include "app/StoreKeys.h"
#include "app/TipsManager.h"
#include "app/ViewManger.h"
#include "platform/engine/Director.h"
#include "platform/engine/KeyValueStore.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "protocol/CommonHandler.h"
#include "protocol/DataHandler.h"
#include "protocol/NetHttp.h"
#include "protocol/ResponseHandlers.h"
#include "protocol/UpdateVersionRes.h"

namespace {

constexpr int kUserEditionKind = 1;
constexpr int kMingrenEditionKind = 2;

}  // namespace

tv::Scene* MainScene::createScene() {
    MainScene* layer = create();
    if (!layer) return nullptr;
    tv::Scene* scene = tv::Scene::create();
    scene->addChild(layer);
    return scene;
}

MainScene* MainScene::create() {
    auto* layer = new MainScene();
    if (!layer->init()) {
        // The layer is not autoreleased yet, so the reference from `new` has to be dropped by
        // hand.
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool MainScene::init() {
    m_forceUpdate = "N";
    setName("MainScene");
    // Must come before showView, because views go on screen through these layers. It fails if the
    // manager was set up already, and then no main scene is made.
    if (!LayerManger::getInstance()->init(this)) return false;
    ResponseHandlers::registerAll(*DataHandler::getInstance());
    DataCenter::getInstance()->checkLogin();
    checkStoredLogin();
    ViewManger::getInstance()->showView(ViewId::WelcomeView);
    return true;
}

// The answer sets the logged-in flag; the id becomes current at the next login check.
void MainScene::checkStoredLogin() {
    int userId = DataCenter::getInstance()->m_userId;
    // The id in memory wins over the stored one. With 0 in memory and 57 stored, 57 is queried;
    // with neither, 0 remains and no request is sent.
    if (userId <= 0) userId = tv::KeyValueStore::getInstance()->getInteger(StoreKeys::kUserId, 0);
    if (userId > 0) NetHttp::getInstance()->queryAccount(userId);
}

void MainScene::onEnter() {
    tv::Layer::onEnter();
    // Listening starts before the request goes out, so the answer cannot arrive unheard.
    m_versionListener = EventCenter::getInstance()->listen(
        CommonHandler::kUpdateVersionRes,
        [this](const UpdateVersionRes& answer) { onUpdateVerBack(answer); });
    NetHttp::getInstance()->updateVersion(isMingrenEdition() ? kMingrenEditionKind
                                                             : kUserEditionKind);
}

void MainScene::onExit() {
    EventCenter::getInstance()->removeListener(std::exchange(m_versionListener, nullptr));
    // Matches the `this` given to CheckUpdate as its last argument: its callbacks capture the
    // layer and must not run once it has left.
    ApiDelegate::clearCallbacksOf(this);
    tv::Layer::onExit();
}

void MainScene::onUpdateVerBack(const UpdateVersionRes& answer) {
    // Stored first, because the second callback below reads the member to decide whether to end
    // the application.
    m_forceUpdate = answer.isForcedUpdates;
    ApiDelegate::getInstance()->CheckUpdate(
        std::to_string(answer.version), answer.updateUrl,
        [this](const std::string&) {
            scheduleOnce([this](float elapsed) { delayShowTips(elapsed); }, kTipTimerKey,
                         kDownloadTipDelay);
        },
        [this](const std::string&) {
            tv::Log::info("======%s", m_forceUpdate.c_str());
            if (m_forceUpdate == kForcedUpdate) tv::Director::getInstance()->end();
        },
        [](const std::string&) {}, this);
}

void MainScene::delayShowTips(float) {
    // Drops a tip still waiting on the timer, so a direct call does not lead to a second one.
    unschedule(kTipTimerKey);
    TipsManager::getInstance()->showFloatMsg(a2u(kDownloadStartedText));
}
