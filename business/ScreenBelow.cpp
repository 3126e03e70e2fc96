/*
 * Notes in mute() whether the screen's keyboard was on, so unmute() doesn't switch on one that was
 * already off.
 */
#include "business/ScreenBelow.h"

#include "app/ViewManger.h"

void ScreenBelow::mute() {
    ViewBase* screen = ViewManger::getInstance()->getCurrView();
    m_screen = screen;
    m_muted = screen && screen->isKeyboardEnabled();
    if (m_muted) screen->setKeyboardEnable(false);
}

void ScreenBelow::unmute() {
    if (m_muted && m_screen && m_screen->isRunning()) m_screen->setKeyboardEnable(true);
    m_muted = false;
    m_screen.reset();
}
