/*
 * Remembers the screen whose back key was switched off, so that a repeated mute() first gives it
 * back before taking the current screen's.
 */
#include "app/ScreenKeyMute.h"

#include "app/ViewBase.h"
#include "app/ViewManger.h"

void ScreenKeyMute::mute() {
    unmute();
    ViewBase* screen = ViewManger::getInstance()->getCurrView();
    m_screen = screen;
    m_muted = screen && screen->isKeyboardEnabled();
    if (m_muted) screen->setKeyboardEnable(false);
}

void ScreenKeyMute::unmute() {
    if (m_muted && m_screen && m_screen->isRunning()) m_screen->setKeyboardEnable(true);
    m_muted = false;
    m_screen.reset();
}
