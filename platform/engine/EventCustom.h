#pragma once

#include <string>

#include "platform/engine/Event.h"

namespace tv {

// A named event carrying an untyped pointer the sender and the listeners agree on.
class EventCustom : public Event {
public:
    EventCustom(std::string name, void* userData)
        : Event(Type::Custom), m_name(std::move(name)), m_userData(userData) {}

    const std::string& eventName() const { return m_name; }
    void* userData() const { return m_userData; }
    void setUserData(void* data) { m_userData = data; }

private:
    std::string m_name;
    void* m_userData = nullptr;
};

}  // namespace tv
