/*
 * Sizes a new scene to the director's visible area, read at construction.
 */
#include "platform/engine/Scene.h"

#include "platform/engine/Director.h"

namespace tv {

Scene* Scene::create() { return createAutoreleased<Scene>(); }

Scene::Scene() { setContentSize(Director::getInstance()->visibleSize()); }

}  // namespace tv
