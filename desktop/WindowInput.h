#pragma once

#include <SDL.h>

#include "desktop/ScreenMapping.h"

// Turns the window's events into the engine's input: the left mouse button is one finger, typed
// text goes to the text field that has the keyboard (Backspace deletes, Return closes the
// keyboard), Escape is the back key.
class WindowInput {
public:
    static constexpr int kTouchId = 0;

    explicit WindowInput(ScreenMapping mapping) : m_mapping(mapping) {}

    void setMapping(const ScreenMapping& mapping) { m_mapping = mapping; }
    void handle(const SDL_Event& event);

    bool quitRequested() const { return m_quit; }
    bool isFingerDown() const { return m_fingerDown; }

private:
    void handleMouseButton(const SDL_MouseButtonEvent& button);
    void handleKeyDown(const SDL_KeyboardEvent& key);
    void handleWindowEvent(const SDL_WindowEvent& window);
    void cancelFinger();

    ScreenMapping m_mapping;
    bool m_fingerDown = false;
    tv::Vec2 m_lastPoint;
    bool m_quit = false;
};
