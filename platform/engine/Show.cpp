/*
 * Shows the target on update, ignoring progress; without a target nothing happens.
 */
#include "platform/engine/Show.h"

#include "platform/engine/Node.h"

namespace tv {

Show* Show::create() { return createAutoreleased<Show>(); }

void Show::update(float) {
    if (m_target) m_target->setVisible(true);
}

}  // namespace tv
