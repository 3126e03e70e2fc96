#pragma once

#include <string>

// SDL's video subsystem for the life of the object.
class SdlVideo {
public:
    SdlVideo();
    ~SdlVideo();
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;

    bool isReady() const { return m_ready; }
    const std::string& error() const { return m_error; }
    // Usable size of the first display; zero when unknown.
    void displaySize(int& width, int& height) const;

private:
    bool m_ready = false;
    std::string m_error;
};
