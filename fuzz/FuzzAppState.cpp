/*
 * Builds the app's shared objects once per process and puts back what inputs change. The
 * constructor silences the log, resets the configuration, sets paths, sender and host, then builds
 * the scene and creates the remaining singletons. In a parser run, resetForInput comes before the
 * input and step after it. The temp folder outlives the inputs and is removed by an exit handler.
 */
#include "fuzz/FuzzAppState.h"

#include <cstdlib>
#include <filesystem>

#include "app/AppConfig.h"
#include "app/DataCenter.h"
#include "app/EventCenter.h"
#include "app/LayerManger.h"
#include "app/TipsManager.h"
#include "platform/engine/Director.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/KeyValueStore.h"
#include "platform/engine/Layer.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "protocol/NetHttpBase.h"
#include "protocol/ProtocolConfig.h"

namespace tvfuzz {
namespace {

// Reachable from a global, so the leak checker at exit does not count the app state.
FuzzAppState* g_state = nullptr;
// Global because an atexit handler takes no arguments and the state object is never deleted. The
// handler is registered after this string is constructed, so it runs before the string is
// destroyed.
std::string g_tempDir;

}  // namespace

FuzzAppState& FuzzAppState::instance() {
    if (!g_state) g_state = new FuzzAppState();
    return *g_state;
}

FuzzAppState::FuzzAppState() : m_writablePath(makeTempDir()) {
    tv::Log::setSink([](tv::LogLevel, const std::string&) {});
    resetAppConfig();
    resetProtocolConfig();
    tv::FileUtils* files = tv::FileUtils::getInstance();
    files->setWritablePath(m_writablePath);
    files->setSearchPaths({TREV_RESOURCE_DIR});
    // Sender and host are handed out as pointers to members, which stay valid because the instance
    // lives until the process ends.
    NetHttpBase::setHttpSender(&m_sender);
    tv::HostActivity::setCurrent(&m_host);
    buildScene();
    EventCenter::getInstance();
    DataCenter::getInstance();
    TipsManager::getInstance();
}

std::string FuzzAppState::makeTempDir() {
    // mkdtemp overwrites the XXXXXX in place, so afterwards pattern holds the real folder name.
    std::string pattern = (std::filesystem::temp_directory_path() / "trev-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();  // a fuzzer without a writable folder is useless
    g_tempDir = pattern;
    std::atexit(&FuzzAppState::removeTempDir);
    // The slash is needed because file names are appended directly, as resetForInput does.
    return pattern + "/";
}

void FuzzAppState::removeTempDir() {
    std::error_code error;
    // The error_code overload keeps a failed removal from throwing during exit.
    if (!g_tempDir.empty()) std::filesystem::remove_all(g_tempDir, error);
}

void FuzzAppState::buildScene() {
    tv::Scene* scene = tv::Scene::create();
    tv::Layer* root = tv::Layer::create();
    root->setName("MainScene");
    scene->addChild(root);
    tv::Director::getInstance()->runWithScene(scene);
    if (!LayerManger::getInstance()->init(root)) std::abort();
}

void FuzzAppState::step() {
    tv::Director* director = tv::Director::getInstance();
    // A fixed time step instead of the clock, so an input's outcome does not depend on the
    // machine's speed.
    director->step(static_cast<float>(director->animationInterval()));
}

void FuzzAppState::resetForInput(bool mingrenEdition, bool debug) {
    resetAppConfig();
    // resetAppConfig has just run, so an input without the flag does not inherit the edition of
    // the one before.
    if (mingrenEdition) APP_DEFINE = kMingrenAppDef;
    APP_DEBUG = debug ? 1 : 0;
    // Both instances are dropped before the store file is deleted, and DataCenter is created again
    // only afterwards, so it starts without settings saved by an earlier input.
    DataCenter::release();
    tv::KeyValueStore::destroyInstance();
    tv::FileUtils* files = tv::FileUtils::getInstance();
    const std::string store = m_writablePath + tv::KeyValueStore::kFileName;
    if (files->isFileExist(store)) files->removeFile(store);
    DataCenter::getInstance();
    TipsManager::getInstance()->hideWaiting();
    m_host.clear();
}

}  // namespace tvfuzz
