#pragma once

#include <functional>
#include <string>

class ViewBase;

namespace tv {
class Widget;
}

// The photo chooser of the order screens ("Panel_main4": camera, album, cancel). A picked
// photo's path is stored as DataCenter's picked-photo path and handed to the screen 1.0 s
// later, once; the host slots and the delay end with the screen (forget).
class OrderPhotoPicker {
public:
    using Picked = std::function<void(const std::string& path)>;
    static constexpr const char* kDelayKey = "onDelayBack";
    static constexpr float kDelaySeconds = 1.0f;

    OrderPhotoPicker(ViewBase& screen, Picked picked);
    ~OrderPhotoPicker();

    void setChooser(tv::Widget* chooser) { m_chooser = chooser; }
    void showChooser(bool shown);
    void takePhoto();
    void pickFromAlbum();
    // Clears the host slots this screen set and the pending delay.
    void forget();

private:
    void onPicked(const std::string& path);

    ViewBase& m_screen;
    Picked m_picked;
    tv::Widget* m_chooser = nullptr;
};
