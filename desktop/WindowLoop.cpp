/*
 * Drives the window frame by frame. run empties the SDL queue, steps the director, draws the
 * running scene and sleeps for what is left of the interval. showTourFrame shares the event,
 * drawing and pacing helpers but neither steps the director nor forwards input. Drawing and input
 * mapping both read the window's current size, so they agree after a resize.
 */
#include "desktop/WindowLoop.h"

#include <SDL.h>

#include <algorithm>

#include "desktop/SdlWindow.h"
#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"
#include "platform/ui/CairoCanvas.h"

namespace {

tv::Director* director() { return tv::Director::getInstance(); }

}  // namespace

WindowLoop::WindowLoop(SdlWindow& window, const tv::Size& design)
    : m_window(window), m_design(design), m_input(ScreenMapping(design, design)) {
    // Replaces the design-to-design mapping of the initialiser with one for the window's real
    // size.
    m_input.setMapping(mapping());
}

ScreenMapping WindowLoop::mapping() const {
    int width = 0;
    int height = 0;
    m_window.size(width, height);
    return ScreenMapping(tv::Size(float(width), float(height)), m_design);
}

double WindowLoop::secondsSince(uint64_t counter) const {
    return double(SDL_GetPerformanceCounter() - counter) / double(SDL_GetPerformanceFrequency());
}

void WindowLoop::run() {
    SDL_StartTextInput();
    uint64_t last = SDL_GetPerformanceCounter();
    while (pumpEvents(true) && !director()->isEndRequested()) {
        const uint64_t frameStart = SDL_GetPerformanceCounter();
        // Measured from frame start to frame start, so drawing and sleeping count too. A stall of
        // 1 s is passed on as 0.25 s.
        const float dt = std::min(float(secondsSince(last)), kMaxFrameSeconds);
        last = frameStart;
        director()->step(dt);
        // The step itself may ask to end; then no further frame is drawn or waited for.
        if (director()->isEndRequested()) break;
        show();
        keepFrameInterval(frameStart);
    }
    SDL_StopTextInput();
}

bool WindowLoop::showTourFrame() {
    if (!pumpEvents(false)) return false;
    show();
    // Zero marks the first tour frame, which has no predecessor to wait for. Later the time runs
    // from the end of the previous call, so work done between calls shortens the pause.
    if (m_tourFrameStart != 0) keepFrameInterval(m_tourFrameStart);
    m_tourFrameStart = SDL_GetPerformanceCounter();
    return true;
}

bool WindowLoop::pumpEvents(bool forwardInput) {
    SDL_Event event;
    bool open = true;
    while (SDL_PollEvent(&event)) {
        // Closing does not stop the draining: the rest of the queue is still handled before false
        // is returned.
        if (event.type == SDL_QUIT) open = false;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            // Done before the following events are handled, so clicks later in the queue use the
            // new size.
            m_input.setMapping(mapping());
        }
        if (forwardInput) m_input.handle(event);
    }
    return open;
}

void WindowLoop::show() {
    tv::Scene* scene = director()->runningScene();
    int width = 0;
    int height = 0;
    m_window.size(width, height);
    if (!scene || !m_renderer.render(*scene, tv::Size(float(width), float(height)), m_design))
        return;
    const tv::CairoCanvas* canvas = m_renderer.canvas();
    m_window.present(canvas->argbData(), canvas->stride(), canvas->width(), canvas->height());
}

void WindowLoop::keepFrameInterval(uint64_t frameStart) const {
    const double left = director()->animationInterval() - secondsSince(frameStart);
    // SDL_Delay takes whole milliseconds and the fraction is dropped: 0.0107 s left sleeps 10 ms.
    // A late frame has a negative rest and goes on at once.
    if (left > 0.001) SDL_Delay(uint32_t(left * 1000.0));
}
