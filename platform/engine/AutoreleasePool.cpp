/*
 * Holds references to be given up later; an object added twice is released twice, in the order of
 * adding.
 */
#include "platform/engine/AutoreleasePool.h"

#include <algorithm>

#include "platform/engine/Ref.h"

namespace tv {

AutoreleasePool& AutoreleasePool::instance() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::addObject(Ref* object) {
    if (object) m_objects.push_back(object);
}

void AutoreleasePool::drain() {
    // Swapped out first: releasing may destroy objects whose destructors autorelease others.
    std::vector<Ref*> batch;
    batch.swap(m_objects);
    for (Ref* object : batch) object->release();
}

void AutoreleasePool::drainAll() {
    while (!m_objects.empty()) drain();
}

// Objects in the batch that drain is releasing have already left the list, so they are not found.
bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(m_objects.begin(), m_objects.end(), object) != m_objects.end();
}

}  // namespace tv
