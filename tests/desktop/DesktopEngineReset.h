#pragma once

#include "platform/engine/AutoreleasePool.h"
#include "platform/engine/Director.h"
#include "platform/engine/KeyValueStore.h"
#include "platform/ui/ImeDispatcher.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/TextureCache.h"

namespace desktoptest {

// Drops what a run of the whole program leaves in the engine: the scene, the input method, the
// layout and texture caches, the store and the objects waiting for the pool.
inline void resetEngineAfterProgram() {
    tv::Director::getInstance()->reset();
    tv::ImeDispatcher::getInstance()->reset();
    tv::LayoutReader::destroyInstance();
    tv::TextureCache::destroyInstance();
    tv::KeyValueStore::destroyInstance();
    tv::AutoreleasePool::instance().drainAll();
}

}  // namespace desktoptest
