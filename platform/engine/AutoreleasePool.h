#pragma once

#include <cstddef>
#include <vector>

namespace tv {

class Ref;

// Objects whose reference was handed over by autorelease(). The director drains the pool at the
// end of every frame, so an object nobody retained lives until then. Main thread only.
class AutoreleasePool {
public:
    static AutoreleasePool& instance();

    void addObject(Ref* object);
    // Releases every object added before the call; objects autoreleased while draining wait for
    // the next drain.
    void drain();
    // Drains until the pool stays empty (tear-down).
    void drainAll();

    bool contains(const Ref* object) const;
    size_t size() const { return m_objects.size(); }

private:
    AutoreleasePool() = default;

    std::vector<Ref*> m_objects;
};

}  // namespace tv
