/*
 * Holds separate callbacks for key down and key up, which the dispatcher picks between by the
 * pressed flag.
 */
#pragma once

#include <functional>

#include "platform/engine/EventListener.h"
#include "platform/engine/KeyCode.h"

namespace tv {

class Event;

class EventListenerKeyboard : public EventListener {
public:
    using Callback = std::function<void(KeyCode, Event*)>;

    static EventListenerKeyboard* create();
    EventListenerKeyboard() : EventListener(Type::Keyboard) {}

    // Either may stay empty.
    Callback onKeyPressed;
    Callback onKeyReleased;
};

}  // namespace tv
