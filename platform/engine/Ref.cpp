/*
 * Counts references and deletes the object when none is left, after running the optional hook;
 * autorelease passes one reference to the pool, and a process-wide counter tracks live objects.
 */
#include "platform/engine/Ref.h"

#include <atomic>

#include "platform/engine/AutoreleasePool.h"
#include "platform/engine/Scheduler.h"

namespace tv {
namespace {

// A function-local static is built on first use, so Refs created during static initialisation find
// it ready.
Ref::DestructionHook& destructionHook() {
    static Ref::DestructionHook hook;
    return hook;
}

std::atomic<long>& liveObjects() {
    static std::atomic<long> count{0};
    return count;
}

}  // namespace

Ref::Ref() { liveObjects().fetch_add(1, std::memory_order_relaxed); }

Ref::~Ref() {
    if (m_timerOwner) Scheduler::forgetOwner(this);
    liveObjects().fetch_sub(1, std::memory_order_relaxed);
}

void Ref::retain() { ++m_referenceCount; }

void Ref::release() {
    if (--m_referenceCount > 0) return;
    if (destructionHook()) destructionHook()(this);
    delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::instance().addObject(this);
    return this;
}

void Ref::setDestructionHook(DestructionHook hook) { destructionHook() = std::move(hook); }

long Ref::liveCount() { return liveObjects().load(std::memory_order_relaxed); }

}  // namespace tv
