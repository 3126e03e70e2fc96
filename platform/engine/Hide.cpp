/*
 * Makes the target node invisible on update, and does nothing without a target.
 */
#include "platform/engine/Hide.h"

#include "platform/engine/Node.h"

namespace tv {

Hide* Hide::create() { return createAutoreleased<Hide>(); }

void Hide::update(float) {
    if (m_target) m_target->setVisible(false);
}

}  // namespace tv
