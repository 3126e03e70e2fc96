/*
 * Pairs one switching off with one switching on: a second take() changes nothing while the first
 * holds, and give() clears its state before it touches the screen.
 */
#include "app/ScreenKeysOff.h"

#include "app/ViewBase.h"
#include "app/ViewManger.h"

void ScreenKeysOff::take() {
    if (m_taken) return;
    ViewBase* screen = ViewManger::getInstance()->getCurrView();
    if (!screen || !screen->isKeyboardEnabled()) return;
    m_screen = screen;
    m_taken = true;
    screen->setKeyboardEnable(false);
}

void ScreenKeysOff::give() {
    if (!m_taken) return;
    m_taken = false;
    tv::RefPtr<ViewBase> screen = std::move(m_screen);
    m_screen.reset();
    if (screen && screen->isRunning()) screen->setKeyboardEnable(true);
}
