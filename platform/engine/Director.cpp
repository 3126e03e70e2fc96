/*
 * Owns the parts of the frame loop and runs them in a fixed order: scheduler, actions, then the
 * autorelease pool. It holds one reference to the running scene, taken before onEnter and given up
 * only after onExit and cleanup. A replaced scene hands that reference to the pool, while a
 * dropped one is released directly.
 */
#include "platform/engine/Director.h"

#include "platform/engine/ActionManager.h"
#include "platform/engine/AutoreleasePool.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Scheduler.h"

namespace tv {
namespace {

Director*& instanceSlot() {
    static Director* instance = nullptr;
    return instance;
}

}  // namespace

Director* Director::getInstance() {
    Director*& instance = instanceSlot();
    if (!instance) instance = new Director();
    return instance;
}

bool Director::hasInstance() { return instanceSlot() != nullptr; }

void Director::destroyInstance() {
    Director* instance = instanceSlot();
    if (!instance) return;
    // Torn down while still reachable: leaving nodes may ask the director for its parts.
    instance->reset();
    instanceSlot() = nullptr;
    delete instance;
}

Director::Director()
    : m_scheduler(new Scheduler()),
      m_actionManager(new ActionManager()),
      m_eventDispatcher(std::make_unique<EventDispatcher>()) {}

Director::~Director() {
    m_eventDispatcher.reset();
    m_actionManager->release();
    m_scheduler->release();
}

void Director::runWithScene(Scene* scene) {
    if (!scene) {
        Log::error("Director: no scene to run");
        return;
    }
    if (m_runningScene) {
        replaceScene(scene);
        return;
    }
    // Retained and stored before onEnter, so runningScene() already returns this scene inside it.
    scene->retain();
    m_runningScene = scene;
    scene->onEnter();
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        Log::error("Director: no scene to run");
        return;
    }
    // Going on with the same scene would make it exit and clean up before entering again.
    if (scene == m_runningScene) return;
    // The new scene is retained before the old one's exit code runs, so that code cannot destroy
    // it by giving up other references.
    scene->retain();
    Scene* old = m_runningScene;
    if (old) {
        if (old->isRunning()) old->onExit();
        old->cleanup();
        // A handler of the old scene may be the caller: it lives until the frame ends.
        old->autorelease();
    }
    // Until here runningScene() still returns the old scene, also inside its onExit and cleanup.
    m_runningScene = scene;
    scene->onEnter();
}

void Director::step(float dt) {
    const float frame = dt > 0 ? dt : 0.0f;  // NaN counts as 0 as well
    if (m_paused) {
        m_scheduler->runMainThreadTasks();
    } else {
        m_totalTime += frame;  // callbacks of this frame see its end time
        m_scheduler->update(frame);
        m_actionManager->update(frame);
    }
    // Paused frames count here, though they add nothing to the total time.
    ++m_frameCount;
    // Drained last, so what the frame's callbacks autoreleased stays alive through both updates.
    AutoreleasePool::instance().drain();
}

void Director::setAnimationInterval(double seconds) {
    // Written as a negation so that NaN is rejected too.
    if (!(seconds > 0)) {
        Log::error("Director: frame interval must be positive, got %f", seconds);
        return;
    }
    m_animationInterval = seconds;
}

void Director::setDesignSize(const Size& size) {
    if (!(size.width > 0 && size.height > 0)) {
        Log::error("Director: design size must be positive, got %.1f x %.1f", size.width,
                   size.height);
        return;
    }
    m_designSize = size;
    // A different window size has to be set after this call, or it is overwritten.
    m_frameSize = size;
}

void Director::dropRunningScene() {
    Scene* scene = m_runningScene;
    if (!scene) return;
    if (scene->isRunning()) scene->onExit();
    scene->cleanup();
    // Cleared after cleanup but before the release, so a destructor run by it no longer finds the
    // scene through the director.
    m_runningScene = nullptr;
    scene->release();
}

void Director::reset() {
    // The scene leaves first, while its timers, actions and listeners can still be removed in the
    // normal way.
    dropRunningScene();
    AutoreleasePool::instance().drainAll();
    m_scheduler->unscheduleEverything();
    m_actionManager->removeAllActions();
    m_eventDispatcher->removeAllEventListeners();
    // The second drain takes what clearing the timers, actions and listeners put into the pool.
    AutoreleasePool::instance().drainAll();
    m_animationInterval = 1.0 / 60.0;
    m_designSize = Size(720, 1280);
    m_frameSize = m_designSize;
    m_endRequested = false;
    m_paused = false;
    m_frameCount = 0;
    m_totalTime = 0;
}

}  // namespace tv
