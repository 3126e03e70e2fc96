#pragma once

#include <string>

#include "platform/engine/Layer.h"

namespace tv {
class EventListenerCustom;
class Scene;
}  // namespace tv

class UpdateVersionRes;

// The root layer of the only scene. Creating it puts up the four layers, registers the response
// parsers, checks a stored login with the server and shows the splash; while it runs it asks the
// server for the newest version and drives the host's update dialog.
class MainScene : public tv::Layer {
public:
    static constexpr const char* kForcedUpdate = "Y";
    static constexpr const char* kDownloadStartedText = "已经开始下载最新版本";
    static constexpr float kDownloadTipDelay = 1.0f;
    static constexpr const char* kTipTimerKey = "delayShowTips";

    // A scene holding a new main scene layer, or null when the layer cannot be made.
    static tv::Scene* createScene();
    // Autoreleased; null when the set-up fails.
    static MainScene* create();

    // The listener of the version answer.
    void onUpdateVerBack(const UpdateVersionRes& answer);
    void delayShowTips(float elapsed);

    const std::string& forceUpdate() const { return m_forceUpdate; }

    void onEnter() override;
    void onExit() override;

private:
    MainScene() = default;
    bool init();
    static void checkStoredLogin();

    std::string m_forceUpdate;
    tv::EventListenerCustom* m_versionListener = nullptr;
};
