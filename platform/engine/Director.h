#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/Geometry.h"

namespace tv {

class ActionManager;
class EventDispatcher;
class Scene;
class Scheduler;

// The frame loop: the running scene, the scheduler, the action manager and the event
// dispatcher. step(dt) is one frame. Main thread only.
class Director {
public:
    static Director* getInstance();
    // Whether a director exists, without making one.
    static bool hasInstance();
    // Drops the running scene and everything the director owns; the next getInstance() makes
    // a fresh director.
    static void destroyInstance();

    // The scene enters at once (onEnter runs inside the call); a running scene is replaced.
    void runWithScene(Scene* scene);
    // The old scene exits and is cleaned up at once; it is released at the end of the frame.
    void replaceScene(Scene* scene);
    Scene* runningScene() const { return m_runningScene; }

    // One frame: main-thread tasks, per-frame updates, timers, actions, then the autorelease
    // pool drains. While paused only the tasks run and the pool drains. Negative dt counts as 0.
    void step(float dt);
    uint64_t frameCount() const { return m_frameCount; }
    // Seconds of unpaused frames stepped so far.
    double totalTime() const { return m_totalTime; }

    void setAnimationInterval(double seconds);
    double animationInterval() const { return m_animationInterval; }

    // The design size is the coordinate space of the scene; setting it sets the frame size too.
    void setDesignSize(const Size& size);
    const Size& designSize() const { return m_designSize; }
    // Pixel size of the window showing the scene.
    void setFrameSize(const Size& size) { m_frameSize = size; }
    const Size& frameSize() const { return m_frameSize; }
    const Size& visibleSize() const { return m_designSize; }
    Vec2 visibleOrigin() const { return {}; }

    // Asks the program to quit; the loop that drives step() watches for it.
    void end() { m_endRequested = true; }
    bool isEndRequested() const { return m_endRequested; }

    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    bool isPaused() const { return m_paused; }

    Scheduler* scheduler() const { return m_scheduler; }
    ActionManager* actionManager() const { return m_actionManager; }
    EventDispatcher* eventDispatcher() const { return m_eventDispatcher.get(); }

    // For tests: drops the running scene, clears timers, actions, listeners and queued tasks,
    // drains the pool and restores the defaults (sizes, interval, end request, pause).
    void reset();

private:
    Director();
    ~Director();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    void dropRunningScene();

    Scene* m_runningScene = nullptr;
    Scheduler* m_scheduler = nullptr;
    ActionManager* m_actionManager = nullptr;
    std::unique_ptr<EventDispatcher> m_eventDispatcher;
    double m_animationInterval = 1.0 / 60.0;
    Size m_designSize{720, 1280};
    Size m_frameSize{720, 1280};
    bool m_endRequested = false;
    bool m_paused = false;
    uint64_t m_frameCount = 0;
    double m_totalTime = 0;
};

}  // namespace tv
