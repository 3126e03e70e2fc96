#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Ref.h"

namespace tv {

// Timers and per-frame updates keyed by owner (any Ref) and name, advanced by update(dt).
// A timer is dropped when its owner dies. Callbacks may schedule and unschedule anything,
// themselves included; a timer or update added during update(dt) first runs in the next one.
// Everything but performInMainThread is main-thread only.
class Scheduler : public Ref {
public:
    using Callback = std::function<void(float elapsed)>;
    using Task = std::function<void()>;
    static constexpr unsigned kRepeatForever = 0xffffffffu;

    Scheduler();
    ~Scheduler() override;

    // Calls `callback` first after `delay` seconds, then every `interval` seconds (0: every
    // frame), `repeat` more times (kRepeatForever: until unscheduled); with no delay the first
    // call comes after one interval. A long frame catches up on every interval it spans.
    // `elapsed` is the delay, the interval, or the frame time for per-frame timers. Scheduling a
    // pending key of the owner again replaces that timer. `paused` timers wait for resumeTarget.
    void schedule(Callback callback, Ref* owner, const std::string& key, float interval,
                  unsigned repeat, float delay, bool paused = false);
    void scheduleOnce(Callback callback, Ref* owner, const std::string& key, float delay,
                      bool paused = false);
    void unschedule(const std::string& key, Ref* owner);
    bool isScheduled(const std::string& key, const Ref* owner) const;

    // One per-frame update per owner, called with dt; lower priorities first, then the order of
    // scheduling. Scheduling again replaces the owner's update.
    void scheduleUpdate(Ref* owner, int priority, Callback callback, bool paused = false);
    void unscheduleUpdate(Ref* owner);
    bool hasUpdate(const Ref* owner) const;

    // Drops every timer and the update of the owner.
    void unscheduleAll(Ref* owner);
    // Drops everything, queued main-thread functions included.
    void unscheduleEverything();

    void pauseTarget(Ref* owner);
    void resumeTarget(Ref* owner);

    // Thread-safe: `task` runs on the main thread at the start of the next update, in the order
    // of queuing.
    void performInMainThread(Task task);
    // Runs the queued functions only (the director does this while paused).
    void runMainThreadTasks();
    // Thread-safe: whether functions wait for the next update.
    bool hasMainThreadTasks() const;

    // One frame: queued functions, then per-frame updates, then timers.
    void update(float dt);

    size_t timerCount() const;

private:
    struct Timer;
    struct UpdateEntry;
    struct OwnerWork {
        std::vector<Timer*> timers;
        UpdateEntry* update = nullptr;
    };

    friend class Ref;
    // Called by a dying Ref that once owned timers.
    static void forgetOwner(Ref* owner);

    Timer* findTimer(const std::string& key, const Ref* owner) const;
    void killTimer(Timer* timer);
    void killUpdate(UpdateEntry* entry);
    void addTimer(std::unique_ptr<Timer> timer);
    void addUpdate(std::unique_ptr<UpdateEntry> entry);
    void insertUpdateSorted(std::unique_ptr<UpdateEntry> entry);
    void advanceTimer(Timer& timer, float dt);
    bool fireTimer(Timer& timer, float elapsed);
    void runUpdates(float dt);
    void runTimers(float dt);
    void purgeDead();
    void forgetOwnerIfIdle(Ref* owner);

    std::vector<std::unique_ptr<Timer>> m_timers;
    std::vector<std::unique_ptr<Timer>> m_pendingTimers;
    std::vector<std::unique_ptr<UpdateEntry>> m_updates;
    std::vector<std::unique_ptr<UpdateEntry>> m_pendingUpdates;
    std::unordered_map<const Ref*, OwnerWork> m_owners;
    uint64_t m_nextUpdateOrder = 0;
    bool m_updating = false;
    bool m_hasDead = false;

    mutable std::mutex m_taskMutex;
    std::vector<Task> m_tasks;
};

}  // namespace tv
