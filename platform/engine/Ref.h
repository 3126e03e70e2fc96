#pragma once

#include <functional>
#include <utility>

namespace tv {

// Intrusive reference count of every engine object. A new object holds one reference; the
// last release() deletes it. Main thread only.
class Ref {
public:
    using DestructionHook = std::function<void(Ref* object)>;

    Ref();
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    void release();
    // Hands one reference to the autorelease pool, which drops it at the end of the frame.
    Ref* autorelease();
    int referenceCount() const { return m_referenceCount; }

    // Called with every Ref that is about to be deleted by its last release (the object is
    // still whole). Tests observe destruction through it; an empty hook removes it.
    static void setDestructionHook(DestructionHook hook);
    // Number of Refs alive in the process.
    static long liveCount();

private:
    friend class Scheduler;

    int m_referenceCount = 1;
    // Set once a scheduler holds timers of this object, so its destruction drops them.
    bool m_timerOwner = false;
};

// Creates a T, hands its first reference to the autorelease pool and returns it.
template <class T, class... Args>
T* createAutoreleased(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    object->autorelease();
    return object;
}

}  // namespace tv
