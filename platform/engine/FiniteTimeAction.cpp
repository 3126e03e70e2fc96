/*
 * Stores negative or NaN durations as 0 when an action is built.
 */
#include "platform/engine/FiniteTimeAction.h"

#include <algorithm>

namespace tv {

FiniteTimeAction::FiniteTimeAction(float duration) : m_duration(std::max(0.0f, duration)) {}

}  // namespace tv
