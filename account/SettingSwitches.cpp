/*
 * Stateless helpers for switch flags: the caller keeps the flags and passes them in for drawing,
 * flipping or joining.
 */
#include "account/SettingSwitches.h"

#include "app/ViewBase.h"
#include "platform/ui/ImageView.h"

// Flags on, off, on give "1|0|1"; an empty list gives an empty text.
std::string SettingSwitches::settingText(const std::vector<bool>& flags) {
    std::string text;
    for (size_t i = 0; i < flags.size(); ++i) {
        if (i > 0) text += "|";
        text += flags[i] ? "1" : "0";
    }
    return text;
}

std::vector<bool> SettingSwitches::toggled(std::vector<bool> flags, size_t index) {
    // An index past the end returns the flags unchanged.
    if (index < flags.size()) flags[index] = !flags[index];
    return flags;
}

void SettingSwitches::show(const ViewBase& view, const std::vector<const char*>& rows,
                           const std::vector<bool>& flags) {
    // Stops at the shorter list, so surplus rows keep their picture.
    for (size_t i = 0; i < rows.size() && i < flags.size(); ++i) {
        auto* image = view.find<tv::ImageView>(std::string(rows[i]) + "/Image_tubiao");
        if (image) image->loadTexture(flags[i] ? kOn : kOff);
    }
}
