/*
 * Owns an SDL window with its renderer and one texture, and shows pixel frames through them. The
 * constructor makes window and renderer; the texture waits for the first present(), which knows
 * the frame's size. Each present() uploads the pixels, stretches them over the window and flips.
 * SDL's reason for a failure is kept in error().
 */
#include "desktop/SdlWindow.h"

#include <SDL.h>

void SdlWindow::Deleter::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
void SdlWindow::Deleter::operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
void SdlWindow::Deleter::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

SdlWindow::SdlWindow(const std::string& title, int width, int height) {
    m_window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    width, height, SDL_WINDOW_SHOWN));
    if (!m_window) {
        m_error = SDL_GetError();
        return;
    }
    // Whatever renderer the machine has; SDL falls back to its software one.
    m_renderer.reset(SDL_CreateRenderer(m_window.get(), -1, 0));
    // isOpen() tests the renderer, so a window left without one counts as not open.
    if (!m_renderer) m_error = SDL_GetError();
}

SdlWindow::~SdlWindow() {
    // The texture belongs to the renderer, which belongs to the window.
    m_texture.reset();
    m_renderer.reset();
    m_window.reset();
}

void SdlWindow::size(int& width, int& height) const {
    width = 0;
    height = 0;
    if (m_window) SDL_GetWindowSize(m_window.get(), &width, &height);
}

// Keeps the texture while the frame size stays the same and makes a new one when it changes, since
// an SDL texture cannot be resized.
bool SdlWindow::prepareTexture(int width, int height) {
    if (m_texture && m_textureWidth == width && m_textureHeight == height) return true;
    m_texture.reset(SDL_CreateTexture(m_renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                      SDL_TEXTUREACCESS_STREAMING, width, height));
    if (!m_texture) {
        m_error = SDL_GetError();
        return false;
    }
    // Noted only after success. After a failure m_texture is null, so the next frame tries again
    // whatever sizes are stored here.
    m_textureWidth = width;
    m_textureHeight = height;
    return true;
}

// stride is the length of a row in bytes and may exceed width * 4. A refused argument returns
// false without touching error(), so an older text may still stand there.
bool SdlWindow::present(const uint8_t* argb, int stride, int width, int height) {
    if (!m_renderer || !argb || width <= 0 || height <= 0) return false;
    if (!prepareTexture(width, height)) return false;
    if (SDL_UpdateTexture(m_texture.get(), nullptr, argb, stride) != 0) {
        m_error = SDL_GetError();
        return false;
    }
    SDL_RenderClear(m_renderer.get());
    // The two null rectangles mean the whole texture onto the whole window, which does the
    // scaling.
    SDL_RenderCopy(m_renderer.get(), m_texture.get(), nullptr, nullptr);
    SDL_RenderPresent(m_renderer.get());
    return true;
}
