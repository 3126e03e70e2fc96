#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

// A window that shows frames of premultiplied ARGB32 pixels, stretched over the whole window.
class SdlWindow {
public:
    SdlWindow(const std::string& title, int width, int height);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    bool isOpen() const { return m_renderer != nullptr; }
    const std::string& error() const { return m_error; }
    // The window's size in the units of mouse events.
    void size(int& width, int& height) const;

    bool present(const uint8_t* argb, int stride, int width, int height);

private:
    struct Deleter {
        void operator()(SDL_Window* window) const;
        void operator()(SDL_Renderer* renderer) const;
        void operator()(SDL_Texture* texture) const;
    };

    bool prepareTexture(int width, int height);

    std::unique_ptr<SDL_Window, Deleter> m_window;
    std::unique_ptr<SDL_Renderer, Deleter> m_renderer;
    std::unique_ptr<SDL_Texture, Deleter> m_texture;
    int m_textureWidth = 0;
    int m_textureHeight = 0;
    std::string m_error;
};
