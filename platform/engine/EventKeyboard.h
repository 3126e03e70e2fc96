/*
 * Tells keyboard listeners which key changed and whether it went down or up; both values are fixed
 * at construction.
 */
#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/KeyCode.h"

namespace tv {

class EventKeyboard : public Event {
public:
    EventKeyboard(KeyCode key, bool pressed)
        : Event(Type::Keyboard), m_key(key), m_pressed(pressed) {}

    KeyCode keyCode() const { return m_key; }
    bool isPressed() const { return m_pressed; }

private:
    KeyCode m_key;
    bool m_pressed;
};

}  // namespace tv
