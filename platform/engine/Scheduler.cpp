/*
 * Runs callbacks each frame or at intervals for owners known by plain pointer. Vectors of
 * unique_ptr own the timers and updates, while m_owners maps each owner to raw pointers into them,
 * so both sides must change together. While m_updating is set, new entries go to pending lists and
 * removed ones are only marked dead, which keeps the running callback and the loops intact;
 * update() merges and purges at the end of the frame. Tasks from other threads pass through a
 * queue under m_taskMutex.
 */
#include "platform/engine/Scheduler.h"

#include <algorithm>

#include "platform/engine/Log.h"

namespace tv {
namespace {

// Float frame times summed in double still fall a hair short of round intervals.
constexpr double kEpsilon = 1e-6;

// Built on first use, so the list exists before the first scheduler registers, whatever the order
// of static initialisation.
std::vector<Scheduler*>& liveSchedulers() {
    static std::vector<Scheduler*> schedulers;
    return schedulers;
}

}  // namespace

struct Scheduler::Timer {
    Ref* owner = nullptr;
    std::string key;
    Callback callback;
    double interval = 0;
    // Calls after the first: 2 means three calls in all, unless the value is kRepeatForever.
    unsigned repeat = 0;
    double delay = 0;
    // Counts towards delay while waitingDelay is set, and towards interval afterwards.
    double elapsed = 0;
    unsigned fired = 0;
    bool waitingDelay = false;
    bool paused = false;
    bool dead = false;
};

struct Scheduler::UpdateEntry {
    Ref* owner = nullptr;
    int priority = 0;
    Callback callback;
    bool paused = false;
    bool dead = false;
};

Scheduler::Scheduler() { liveSchedulers().push_back(this); }

Scheduler::~Scheduler() { std::erase(liveSchedulers(), this); }

void Scheduler::forgetOwner(Ref* owner) {
    for (Scheduler* scheduler : liveSchedulers()) scheduler->unscheduleAll(owner);
}

void Scheduler::schedule(Callback callback, Ref* owner, const std::string& key, float interval,
                         unsigned repeat, float delay, bool paused) {
    if (!owner || !callback) {
        Log::error("Scheduler: timer \"%s\" needs an owner and a callback", key.c_str());
        return;
    }
    // Removing the old timer first keeps each key unique per owner, which the first-match search
    // in findTimer() relies on.
    if (Timer* old = findTimer(key, owner)) killTimer(old);
    auto timer = std::make_unique<Timer>();
    timer->owner = owner;
    timer->key = key;
    timer->callback = std::move(callback);
    // Negative values become 0, which advanceTimer() treats as once per frame.
    timer->interval = std::max(0.0f, interval);
    timer->repeat = repeat;
    timer->delay = std::max(0.0f, delay);
    timer->waitingDelay = timer->delay > 0;
    timer->paused = paused;
    owner->m_timerOwner = true;
    m_owners[owner].timers.push_back(timer.get());
    addTimer(std::move(timer));
}

// With repeat 0 the first call is also the last; without a delay it comes in the next timer pass
// and receives the frame time.
void Scheduler::scheduleOnce(Callback callback, Ref* owner, const std::string& key, float delay,
                             bool paused) {
    schedule(std::move(callback), owner, key, 0, 0, delay, paused);
}

void Scheduler::unschedule(const std::string& key, Ref* owner) {
    if (Timer* timer = findTimer(key, owner)) killTimer(timer);
}

bool Scheduler::isScheduled(const std::string& key, const Ref* owner) const {
    return findTimer(key, owner) != nullptr;
}

void Scheduler::scheduleUpdate(Ref* owner, int priority, Callback callback, bool paused) {
    if (!owner || !callback) {
        Log::error("Scheduler: a per-frame update needs an owner and a callback");
        return;
    }
    OwnerWork& work = m_owners[owner];
    if (work.update) killUpdate(work.update);
    auto entry = std::make_unique<UpdateEntry>();
    entry->owner = owner;
    entry->priority = priority;
    entry->callback = std::move(callback);
    entry->paused = paused;
    owner->m_timerOwner = true;
    // Looked up again because killUpdate() may have erased the owner's map entry, leaving the
    // reference above dangling.
    m_owners[owner].update = entry.get();
    addUpdate(std::move(entry));
}

void Scheduler::unscheduleUpdate(Ref* owner) {
    const auto found = m_owners.find(owner);
    if (found == m_owners.end() || !found->second.update) return;
    killUpdate(found->second.update);
}

bool Scheduler::hasUpdate(const Ref* owner) const {
    const auto found = m_owners.find(owner);
    return found != m_owners.end() && found->second.update != nullptr;
}

void Scheduler::unscheduleAll(Ref* owner) {
    const auto found = m_owners.find(owner);
    if (found == m_owners.end()) return;
    // Copied because killTimer() erases from the original vector and may remove the owner's whole
    // map entry during the loop.
    const std::vector<Timer*> timers = found->second.timers;
    UpdateEntry* update = found->second.update;
    for (Timer* timer : timers) killTimer(timer);
    if (update) killUpdate(update);
}

void Scheduler::unscheduleEverything() {
    {
        // Affects only tasks still queued; a batch that runMainThreadTasks() has already taken out
        // runs to its end.
        std::lock_guard<std::mutex> lock(m_taskMutex);
        m_tasks.clear();
    }
    m_owners.clear();
    if (!m_updating) {
        m_timers.clear();
        m_updates.clear();
        return;
    }
    // Inside update() the entries stay allocated until the frame has finished with them.
    for (auto& timer : m_timers) timer->dead = true;
    for (auto& timer : m_pendingTimers) timer->dead = true;
    for (auto& entry : m_updates) entry->dead = true;
    for (auto& entry : m_pendingUpdates) entry->dead = true;
    m_hasDead = true;
}

// A paused timer gathers no time, so it resumes with the wait it had left. Work the owner
// schedules later is not paused by this call.
void Scheduler::pauseTarget(Ref* owner) {
    const auto found = m_owners.find(owner);
    if (found == m_owners.end()) return;
    for (Timer* timer : found->second.timers) timer->paused = true;
    if (found->second.update) found->second.update->paused = true;
}

void Scheduler::resumeTarget(Ref* owner) {
    const auto found = m_owners.find(owner);
    if (found == m_owners.end()) return;
    for (Timer* timer : found->second.timers) timer->paused = false;
    if (found->second.update) found->second.update->paused = false;
}

void Scheduler::performInMainThread(Task task) {
    if (!task) return;
    std::lock_guard<std::mutex> lock(m_taskMutex);
    m_tasks.push_back(std::move(task));
}

bool Scheduler::hasMainThreadTasks() const {
    std::lock_guard<std::mutex> lock(m_taskMutex);
    return !m_tasks.empty();
}

void Scheduler::runMainThreadTasks() {
    std::vector<Task> tasks;
    {
        std::lock_guard<std::mutex> lock(m_taskMutex);
        // Taking the batch out lets tasks run without the lock, so a task can queue another
        // without deadlock. That one waits for the next call.
        tasks.swap(m_tasks);
    }
    for (Task& task : tasks) task();
}

void Scheduler::update(float dt) {
    if (m_updating) {
        Log::error("Scheduler: update called from inside an update");
        return;
    }
    // Comes before m_updating is set, so work scheduled by a task joins the live lists and takes
    // part in this frame.
    runMainThreadTasks();
    const float frame = std::max(0.0f, dt);
    m_updating = true;
    runUpdates(frame);
    runTimers(frame);
    m_updating = false;
    // Merged before the purge, since a pending timer may already have been killed in the frame
    // that added it.
    for (auto& timer : m_pendingTimers) m_timers.push_back(std::move(timer));
    m_pendingTimers.clear();
    for (auto& entry : m_pendingUpdates) insertUpdateSorted(std::move(entry));
    m_pendingUpdates.clear();
    purgeDead();
}

// Counts through the owner map, so pending timers are included and dead ones waiting for the purge
// are not.
size_t Scheduler::timerCount() const {
    size_t count = 0;
    for (const auto& [owner, work] : m_owners) count += work.timers.size();
    return count;
}

Scheduler::Timer* Scheduler::findTimer(const std::string& key, const Ref* owner) const {
    const auto found = m_owners.find(owner);
    if (found == m_owners.end()) return nullptr;
    for (Timer* timer : found->second.timers) {
        if (timer->key == key) return timer;
    }
    return nullptr;
}

// The owner's lookup forgets the timer immediately, so the key is free again. The timer itself is
// freed here only outside update(), because inside it its own callback may be running.
void Scheduler::killTimer(Timer* timer) {
    timer->dead = true;
    Ref* owner = timer->owner;
    const auto found = m_owners.find(owner);
    if (found != m_owners.end()) std::erase(found->second.timers, timer);
    forgetOwnerIfIdle(owner);
    if (m_updating) {
        m_hasDead = true;
        return;
    }
    std::erase_if(m_timers, [timer](const auto& held) { return held.get() == timer; });
}

void Scheduler::killUpdate(UpdateEntry* entry) {
    entry->dead = true;
    Ref* owner = entry->owner;
    const auto found = m_owners.find(owner);
    if (found != m_owners.end() && found->second.update == entry) found->second.update = nullptr;
    forgetOwnerIfIdle(owner);
    if (m_updating) {
        m_hasDead = true;
        return;
    }
    std::erase_if(m_updates, [entry](const auto& held) { return held.get() == entry; });
}

void Scheduler::addTimer(std::unique_ptr<Timer> timer) {
    if (m_updating) {
        m_pendingTimers.push_back(std::move(timer));
        return;
    }
    m_timers.push_back(std::move(timer));
}

void Scheduler::addUpdate(std::unique_ptr<UpdateEntry> entry) {
    if (m_updating) {
        m_pendingUpdates.push_back(std::move(entry));
        return;
    }
    insertUpdateSorted(std::move(entry));
}

void Scheduler::insertUpdateSorted(std::unique_ptr<UpdateEntry> entry) {
    // An update killed while still pending ends here and is freed with the pointer.
    if (entry->dead) return;
    // After every entry of the same priority: ties keep the order of scheduling.
    const auto position =
        std::upper_bound(m_updates.begin(), m_updates.end(), entry->priority,
                         [](int priority, const auto& held) { return priority < held->priority; });
    m_updates.insert(position, std::move(entry));
}

void Scheduler::runUpdates(float dt) {
    // Callbacks cannot resize this list: additions go to the pending list and kills only set a
    // flag. References to entries therefore stay valid.
    for (size_t i = 0; i < m_updates.size(); ++i) {
        UpdateEntry& entry = *m_updates[i];
        if (entry.dead || entry.paused) continue;
        entry.callback(dt);
    }
}

void Scheduler::runTimers(float dt) {
    for (size_t i = 0; i < m_timers.size(); ++i) {
        Timer& timer = *m_timers[i];
        if (timer.dead || timer.paused) continue;
        advanceTimer(timer, dt);
    }
}

// Spends the gathered time on the delay first, then on intervals. With delay 0.5, interval 0.2 and
// one frame of 1.0, the delay call leaves 0.5, two interval calls follow and 0.1 is carried over.
void Scheduler::advanceTimer(Timer& timer, float dt) {
    timer.elapsed += dt;
    if (timer.waitingDelay) {
        if (timer.elapsed + kEpsilon < timer.delay) return;
        timer.elapsed -= timer.delay;
        timer.waitingDelay = false;
        if (!fireTimer(timer, static_cast<float>(timer.delay))) return;
        if (timer.interval <= 0) {
            // A per-frame timer has no interval to catch up on, so the time beyond the delay is
            // discarded.
            timer.elapsed = 0;
            return;
        }
    } else if (timer.interval <= 0) {
        timer.elapsed = 0;
        fireTimer(timer, dt);
        return;
    }
    while (timer.elapsed + kEpsilon >= timer.interval) {
        timer.elapsed -= timer.interval;
        if (!fireTimer(timer, static_cast<float>(timer.interval))) return;
    }
}

bool Scheduler::fireTimer(Timer& timer, float elapsed) {
    ++timer.fired;
    // The last call unschedules first, so the callback may schedule the same key afresh.
    if (timer.repeat != kRepeatForever && timer.fired > timer.repeat) killTimer(&timer);
    timer.callback(elapsed);
    // The timer is still allocated even if its callback unscheduled it. A false result ends the
    // catch-up loop for a timer that was killed or paused.
    return !timer.dead && !timer.paused;
}

void Scheduler::purgeDead() {
    if (!m_hasDead) return;
    m_hasDead = false;
    std::erase_if(m_timers, [](const auto& timer) { return timer->dead; });
    std::erase_if(m_updates, [](const auto& entry) { return entry->dead; });
}

// May invalidate references and iterators to the owner's map entry, so callers must look it up
// again afterwards.
void Scheduler::forgetOwnerIfIdle(Ref* owner) {
    const auto found = m_owners.find(owner);
    if (found == m_owners.end()) return;
    if (found->second.timers.empty() && !found->second.update) m_owners.erase(found);
}

}  // namespace tv
