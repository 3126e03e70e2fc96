#pragma once

#include <vector>

#include "platform/engine/Event.h"

namespace tv {

class Touch;

// One phase of one or more fingers.
class EventTouch : public Event {
public:
    enum class Code { Began, Moved, Ended, Cancelled };

    EventTouch(Code code, std::vector<Touch*> touches)
        : Event(Type::Touch), m_code(code), m_touches(std::move(touches)) {}

    Code code() const { return m_code; }
    // Every finger of this phase, in the order they were reported.
    const std::vector<Touch*>& touches() const { return m_touches; }

private:
    Code m_code;
    std::vector<Touch*> m_touches;
};

}  // namespace tv
