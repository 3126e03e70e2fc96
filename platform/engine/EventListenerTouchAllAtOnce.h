#pragma once

#include <functional>
#include <vector>

#include "platform/engine/EventListener.h"

namespace tv {

class Event;
class Touch;

// Sees every finger of a phase at once (except fingers a one-by-one listener swallowed).
class EventListenerTouchAllAtOnce : public EventListener {
public:
    using Callback = std::function<void(const std::vector<Touch*>&, Event*)>;

    static EventListenerTouchAllAtOnce* create();
    EventListenerTouchAllAtOnce() : EventListener(Type::TouchAllAtOnce) {}

    Callback onTouchesBegan;
    Callback onTouchesMoved;
    Callback onTouchesEnded;
    Callback onTouchesCancelled;
};

}  // namespace tv
