/*
 * Gives each new layer the director's visible size as its content size.
 */
#include "platform/engine/Layer.h"

#include "platform/engine/Director.h"

namespace tv {

Layer* Layer::create() { return createAutoreleased<Layer>(); }

Layer::Layer() { setContentSize(Director::getInstance()->visibleSize()); }

}  // namespace tv
