/*
 * Keeps three positions that start out equal, so delta() is zero until moveTo() and then covers
 * the latest move only.
 */
#include "platform/engine/Touch.h"

namespace tv {

Touch::Touch(int id, const Vec2& location)
    : m_id(id), m_location(location), m_previousLocation(location), m_startLocation(location) {}

Vec2 Touch::delta() const {
    return Vec2(m_location.x - m_previousLocation.x, m_location.y - m_previousLocation.y);
}

void Touch::moveTo(const Vec2& location) {
    m_previousLocation = m_location;
    m_location = location;
}

}  // namespace tv
