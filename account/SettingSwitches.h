#pragma once

#include <string>
#include <vector>

class ViewBase;

// The switch pictures and setting text of the settings screens: each switch is one character,
// "1" on and "0" off, joined by "|" in switch order.
class SettingSwitches {
public:
    static constexpr const char* kOn = "switch_on.png";
    static constexpr const char* kOff = "switch_off.png";

    static std::string settingText(const std::vector<bool>& flags);
    // The flags with one inverted.
    static std::vector<bool> toggled(std::vector<bool> flags, size_t index);
    // Each image at "<row>/Image_tubiao" shows its flag.
    static void show(const ViewBase& view, const std::vector<const char*>& rows,
                     const std::vector<bool>& flags);
};
