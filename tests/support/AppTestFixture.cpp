/*
 * Builds and takes down the headless app around each test and gives tests the means to drive it.
 * SetUp makes the director, directories, scene and managers ready in that order; tests then step
 * frames, send touches through the event dispatcher and play the end of picture downloads.
 * TearDown releases everything and then checks for views left alive. Destroyed objects report
 * through a static hook that finds the fixture in g_running.
 */
#include "support/AppTestFixture.h"

#include <cmath>
#include <sstream>

#include "app/AppConfig.h"
#include "app/DataCenter.h"
#include "app/EventCenter.h"
#include "app/LayerManger.h"
#include "app/TipsManager.h"
#include "app/ViewBase.h"
#include "app/ViewManger.h"
#include "platform/engine/AutoreleasePool.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/KeyValueStore.h"
#include "platform/engine/Layer.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Scheduler.h"
#include "platform/network/HttpClient.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImeDispatcher.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/TextureCache.h"
#include "platform/ui/Widget.h"
#include "support/EngineTempDir.h"

namespace tvtest {
namespace {

// The destruction hook has no object of its own, so it reaches the fixture through this pointer.
// Null outside a test.
AppTestFixture* g_running = nullptr;

std::string joinIds(const std::vector<int>& ids) {
    std::ostringstream out;
    for (size_t i = 0; i < ids.size(); ++i) out << (i ? ", " : "") << ids[i];
    return out.str();
}

}  // namespace

AppTestFixture::AppTestFixture() = default;
AppTestFixture::~AppTestFixture() = default;

void AppTestFixture::SetUp() {
    tv::Director::getInstance()->reset();
    resetAppConfig();
    m_tempDir = std::make_unique<EngineTempDir>();
    // Stops SetUp here when no directory could be made, before an empty path is set as the
    // writable one.
    ASSERT_FALSE(m_tempDir->path().empty());
    tv::FileUtils* files = tv::FileUtils::getInstance();
    files->setWritablePath(m_tempDir->path());
    // Kept so that TearDown can put them back; the search paths belong to a singleton that
    // outlives the fixture.
    m_savedSearchPaths = files->searchPaths();
    files->setSearchPaths({TREV_RESOURCE_DIR, TREV_SOURCE_DIR "/tests/app/fixtures"});
    tv::KeyValueStore::destroyInstance();

    // Counted before the test opens anything, so that TearDown can compare against it.
    m_liveViewsAtStart = ViewBase::liveViewIds().size();
    g_running = this;
    tv::Ref::setDestructionHook(&AppTestFixture::onDestroyed);

    tv::Scene* scene = tv::Scene::create();
    m_root = tv::Layer::create();
    m_root->setName("MainScene");
    scene->addChild(m_root);
    tv::Director::getInstance()->runWithScene(scene);
    ASSERT_TRUE(LayerManger::getInstance()->init(m_root));

    ImageDownloader::install(&m_downloads);
    // A login request is only counted; no login screen opens.
    ViewManger::getInstance()->setLoginRequest([this] { ++m_loginRequests; });
}

void AppTestFixture::TearDown() {
    // The scene leaves first, while the managers its views call on are still there.
    tv::Director::getInstance()->reset();
    tv::ProcessState::releaseAll();
    // Autoreleased objects live until the pool is drained, so this has to come before the views
    // are counted.
    tv::AutoreleasePool::instance().drainAll();
    m_root = nullptr;

    const std::vector<int> live = ViewBase::liveViewIds();
    if (live.size() > m_liveViewsAtStart)
        ADD_FAILURE() << "views still alive after the test: " << joinIds(live);

    ImageDownloader::install(nullptr);
    tv::ImeDispatcher::getInstance()->reset();
    tv::FileUtils::getInstance()->setSearchPaths(m_savedSearchPaths);
    // Taken out before g_running and the watched set are cleared, so later destructions no longer
    // reach this fixture.
    tv::Ref::setDestructionHook({});
    g_running = nullptr;
    m_watched.clear();
    resetAppConfig();
    m_tempDir.reset();
}

void AppTestFixture::step(float dt) {
    tv::Director* director = tv::Director::getInstance();
    // Any negative value stands for one frame interval; 0 is passed on as a step of no time.
    director->step(dt < 0 ? static_cast<float>(director->animationInterval()) : dt);
}

bool AppTestFixture::networkAtRest() {
    // The count first: a completion is queued before it leaves the count.
    return tv::HttpClient::getInstance()->pendingCount() == 0 &&
           !tv::Director::getInstance()->scheduler()->hasMainThreadTasks();
}

void AppTestFixture::stepFor(float seconds) {
    // Part of a frame is rounded up. At 60 frames a second, 0.02 s is 1.2 frames and runs 2.
    const double interval = tv::Director::getInstance()->animationInterval();
    // A hair under whole frames still counts as whole, so 1.0 s is 60 frames, not 61.
    const int frames = static_cast<int>(std::ceil(seconds / interval - 1e-4));
    for (int i = 0; i < frames; ++i) step();
}

// Each name is looked up among the direct children of the node before it. An empty path gives
// `from` itself. Nodes on the way may be of any kind, but the last must be a widget or the result
// is null.
tv::Widget* AppTestFixture::findWidget(tv::Node* from, const std::string& path) {
    tv::Node* node = from;
    std::istringstream names(path);
    std::string name;
    while (node && std::getline(names, name, '/')) node = node->getChildByName(name);
    return dynamic_cast<tv::Widget*>(node);
}

// True only says that the touch was sent. It goes through the dispatcher by position, so a widget
// lying on top may take it. Each tap has a new touch id.
bool AppTestFixture::tap(tv::Widget* widget) {
    if (!widget) return false;
    const tv::Size size = widget->contentSize();
    const tv::Vec2 centre = widget->convertToWorldSpace(tv::Vec2(size.width / 2, size.height / 2));
    tv::EventDispatcher* dispatcher = tv::Director::getInstance()->eventDispatcher();
    const int id = m_nextTouchId++;
    dispatcher->dispatchTouchBegan(id, centre);
    dispatcher->dispatchTouchEnded(id, centre);
    return true;
}

bool AppTestFixture::tap(ViewBase* view, const std::string& path) {
    tv::Widget* widget = view ? findWidget(view->rootWidget(), path) : nullptr;
    // A missing widget fails the test here, with its path, while the overload above just returns
    // false.
    if (!widget) ADD_FAILURE() << "no widget " << path << " to tap";
    return tap(widget);
}

void AppTestFixture::pressBack() {
    tv::EventDispatcher* dispatcher = tv::Director::getInstance()->eventDispatcher();
    dispatcher->dispatchKeyPressed(tv::KeyCode::Back);
    dispatcher->dispatchKeyReleased(tv::KeyCode::Back);
}

tv::Layout* AppTestFixture::addPanel(const tv::Size& size, const tv::Vec2& position) {
    tv::Layout* panel = tv::Layout::create();
    panel->setContentSize(size);
    panel->setPosition(position);
    LayerManger::getInstance()->addNodeToLayer(panel, LayerManger::kMain);
    return panel;
}

// The set holds plain addresses and doesn't keep the objects alive.
void AppTestFixture::watch(tv::Ref* object) {
    if (object) m_watched.insert(object);
}

// Also false for an object that was never watched.
bool AppTestFixture::isAlive(tv::Ref* object) const { return m_watched.count(object) > 0; }

void AppTestFixture::onDestroyed(tv::Ref* object) {
    if (g_running) g_running->m_watched.erase(object);
}

void AppTestFixture::completeDownload(const std::string& url, int width, int height) {
    // The file must be in place before the event, so that a view told of the picture can find it
    // at its cache path.
    ASSERT_TRUE(writePicture(ViewBase::imageCachePath(url), width, height));
    EventCenter::getInstance()->exeImageLoaded(EventCenter::kLoadImageSuccess, url);
}

void AppTestFixture::failDownload(const std::string& url) {
    EventCenter::getInstance()->exeImageLoaderr(EventCenter::kLoadImageFail, url);
}

bool AppTestFixture::writePicture(const std::string& path, int width, int height) {
    tv::Image image;
    if (!image.initRgba(width, height)) return false;
    return image.savePng(path);
}

// Valid only between SetUp and TearDown, as the directory object exists only then.
const std::string& AppTestFixture::writablePath() const { return m_tempDir->path(); }

}  // namespace tvtest
