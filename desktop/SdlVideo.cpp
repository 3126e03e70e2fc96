/*
 * Starts SDL's video with the object and ends it with the object, if the start worked. Windows
 * must be gone before it is destroyed.
 */
#include "desktop/SdlVideo.h"

#include <SDL.h>

SdlVideo::SdlVideo() {
    m_ready = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!m_ready) m_error = SDL_GetError();
}

SdlVideo::~SdlVideo() {
    if (!m_ready) return;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Quit();
}

void SdlVideo::displaySize(int& width, int& height) const {
    width = 0;
    // Set first, so each early return reports an unknown size as 0x0.
    height = 0;
    SDL_Rect bounds;
    if (!m_ready || SDL_GetDisplayUsableBounds(0, &bounds) != 0) return;
    width = bounds.w;
    height = bounds.h;
}
