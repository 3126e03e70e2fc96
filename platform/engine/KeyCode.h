#pragma once

namespace tv {

// Keys the engine reports. Back is the phone's back key; the desktop program sends it for Escape.
enum class KeyCode {
    None,
    Back,
    Menu,
    Enter,
    Space,
    Tab,
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    PageUp,
    PageDown,
};

}  // namespace tv
