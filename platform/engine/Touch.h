#pragma once

#include "platform/engine/Geometry.h"
#include "platform/engine/Ref.h"

namespace tv {

// One finger on the screen, in world coordinates (y up). The dispatcher keeps the same object
// for a finger from its first contact to its release.
class Touch : public Ref {
public:
    Touch(int id, const Vec2& location);

    int id() const { return m_id; }
    const Vec2& location() const { return m_location; }
    // Where the finger was at the previous event of this touch (the start for the first one).
    const Vec2& previousLocation() const { return m_previousLocation; }
    const Vec2& startLocation() const { return m_startLocation; }
    Vec2 delta() const;

    // The dispatcher moves the finger; the last location becomes the previous one.
    void moveTo(const Vec2& location);

private:
    int m_id = 0;
    Vec2 m_location;
    Vec2 m_previousLocation;
    Vec2 m_startLocation;
};

}  // namespace tv
