/*
 * Keeps the target as a plain pointer between start and stop, without retaining it.
 */
#include "platform/engine/Action.h"

namespace tv {

void Action::startWithTarget(Node* target) { m_target = target; }

void Action::stop() { m_target = nullptr; }

}  // namespace tv
