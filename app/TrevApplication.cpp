#include "app/TrevApplication.h"

#include <utility>

#include "app/ApiDelegate.h"
#include "app/DataCenter.h"
#include "app/EventCenter.h"
#include "app/ImageDownloader.h"
#include "app/LayerManger.h"
#include "app/MainScene.h"
#include "app/TipsManager.h"
#include "app/ViewManger.h"
#include "platform/engine/Director.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Scene.h"
#include "platform/network/HttpClient.h"
#include "protocol/DataHandler.h"
#include "protocol/NetHttp.h"

TrevApplication::TrevApplication(std::vector<ViewRegistrar> registrars)
    : m_registrars(std::move(registrars)) {}

// The director goes first, so the screens leave while the managers they call on still exist;
// then every singleton goes, the last made first.
TrevApplication::~TrevApplication() {
    if (m_launched) tv::Director::destroyInstance();
    tv::ProcessState::releaseAll();
}

bool TrevApplication::launch() {
    if (m_launched) return true;
    tv::Director* director = tv::Director::getInstance();
    director->setAnimationInterval(kFrameInterval);
    // Host answers may arrive from the first frame on.
    ApiDelegate::getInstance();
    ImageDownloader::install(NetHttp::getInstance());
    ViewManger* views = ViewManger::getInstance();
    registerAppViews(*views);
    for (const ViewRegistrar& registrar : m_registrars) {
        if (registrar) registrar(*views);
    }
    installHostLogin(*views);
    installTransportLogin();
    tv::Scene* scene = MainScene::createScene();
    if (!scene) return false;
    director->runWithScene(scene);
    m_launched = true;
    return true;
}

void TrevApplication::enterBackground() { tv::Director::getInstance()->pause(); }

void TrevApplication::enterForeground() { tv::Director::getInstance()->resume(); }
