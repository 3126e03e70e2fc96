/*
 * Translates SDL events into engine touches, key presses and text edits. handle sorts them by type
 * and passes the larger cases to helpers. The mouse acts as a single touch whose state is
 * m_fingerDown and m_lastPoint: a press begins it, motion moves it, and a release or lost focus
 * finishes it. Moves, ends and cancels are dispatched only while m_fingerDown is set, so they
 * follow a begin.
 */
#include "desktop/WindowInput.h"

#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/ui/ImeDispatcher.h"

namespace {

tv::EventDispatcher* dispatcher() { return tv::Director::getInstance()->eventDispatcher(); }

}  // namespace

void WindowInput::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            // Just a flag for quitRequested(); the engine is not told from here.
            m_quit = true;
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            handleMouseButton(event.button);
            return;
        case SDL_MOUSEMOTION:
            // Motion without a held button is hovering, which has no touch counterpart.
            if (!m_fingerDown) return;
            m_lastPoint = m_mapping.toWorld(float(event.motion.x), float(event.motion.y));
            dispatcher()->dispatchTouchMoved(kTouchId, m_lastPoint);
            return;
        case SDL_TEXTINPUT:
            tv::ImeDispatcher::getInstance()->insertText(event.text.text);
            return;
        case SDL_KEYDOWN:
            handleKeyDown(event.key);
            return;
        case SDL_KEYUP:
            // Only Escape has its release forwarded, as the counterpart of the Back press in
            // handleKeyDown.
            if (event.key.keysym.sym == SDLK_ESCAPE)
                dispatcher()->dispatchKeyReleased(tv::KeyCode::Back);
            return;
        case SDL_WINDOWEVENT:
            handleWindowEvent(event.window);
            return;
        default:
            return;
    }
}

void WindowInput::handleMouseButton(const SDL_MouseButtonEvent& button) {
    if (button.button != SDL_BUTTON_LEFT) return;
    const tv::Vec2 point = m_mapping.toWorld(float(button.x), float(button.y));
    if (button.type == SDL_MOUSEBUTTONDOWN) {
        // A press without its release (lost outside the window) ends the old touch first.
        if (m_fingerDown) cancelFinger();
        m_fingerDown = true;
        m_lastPoint = point;
        dispatcher()->dispatchTouchBegan(kTouchId, point);
        return;
    }
    if (!m_fingerDown) return;
    // Cleared before the dispatch, so code that runs during it already sees isFingerDown() as
    // false.
    m_fingerDown = false;
    dispatcher()->dispatchTouchEnded(kTouchId, point);
}

void WindowInput::handleKeyDown(const SDL_KeyboardEvent& key) {
    // Holding Escape produces repeats, and only the first press may count as Back. Backspace
    // repeats pass through, so holding it keeps deleting.
    if (key.repeat && key.keysym.sym == SDLK_ESCAPE) return;
    switch (key.keysym.sym) {
        case SDLK_ESCAPE:
            dispatcher()->dispatchKeyPressed(tv::KeyCode::Back);
            return;
        case SDLK_BACKSPACE:
            tv::ImeDispatcher::getInstance()->deleteBackward();
            return;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            tv::ImeDispatcher::getInstance()->detach();
            return;
        default:
            return;
    }
}

void WindowInput::handleWindowEvent(const SDL_WindowEvent& window) {
    // Once focus is gone the release may never arrive, so the touch is cancelled instead of
    // staying down.
    if (window.event == SDL_WINDOWEVENT_FOCUS_LOST && m_fingerDown) cancelFinger();
}

void WindowInput::cancelFinger() {
    m_fingerDown = false;
    // A focus event carries no position, so the last press or motion point is used.
    dispatcher()->dispatchTouchCancelled(kTouchId, m_lastPoint);
}
