/*
 * Ties one event name to one callback, both fixed at construction. The dispatcher compares the
 * name with that of each custom event and calls a copy of the callback.
 */
#pragma once

#include <functional>
#include <string>

#include "platform/engine/EventListener.h"

namespace tv {

class EventCustom;

// Called for every custom event of its name.
class EventListenerCustom : public EventListener {
public:
    using Callback = std::function<void(EventCustom*)>;

    static EventListenerCustom* create(const std::string& eventName, Callback callback);
    EventListenerCustom(std::string eventName, Callback callback)
        : EventListener(Type::Custom),
          m_eventName(std::move(eventName)),
          m_callback(std::move(callback)) {}

    const std::string& eventName() const { return m_eventName; }
    // May be empty; the dispatcher then skips the call.
    const Callback& callback() const { return m_callback; }

private:
    std::string m_eventName;
    Callback m_callback;
};

}  // namespace tv
