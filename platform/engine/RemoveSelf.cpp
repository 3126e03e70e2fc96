#include "platform/engine/RemoveSelf.h"

#include "platform/engine/Node.h"

namespace tv {

// Removes the target on update, whatever the progress value, and does nothing without a target.
RemoveSelf* RemoveSelf::create() { return createAutoreleased<RemoveSelf>(); }

void RemoveSelf::update(float) {
    if (m_target) m_target->removeFromParent(true);
}

}  // namespace tv
