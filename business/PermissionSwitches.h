#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/RefPtr.h"

class ViewBase;

namespace tv {
class ImageView;
}  // namespace tv

// The permission switches of the sub-account screens, in the order their rights are saved.
// Each is an image whose tag holds its state (0 off, 1 on) and whose action tag holds the id of
// its right; a tap on it turns it over.
class PermissionSwitches {
public:
    static constexpr const char* kOn = "switch_on.png";
    static constexpr const char* kOff = "switch_off.png";

    // A switch's panel (its image is "<panel>/Image_tubiao") and the right it stands for.
    struct Right {
        const char* panel;
        int authority;
    };
    // Every right a sub-account can hold, in the order the rights are read and saved.
    static std::span<const Right> allRights();
    // The rights the stylist's wizard offers: all but the order certification.
    static std::span<const Right> stylistRights();

    // Takes the switch image of each right, below `parent` of the view, as the next switch.
    void addPanels(const ViewBase& view, std::string_view parent, std::span<const Right> rights);

    // Takes the image as the next switch, for the right `authority`, switched off and touchable.
    void add(tv::ImageView* image, int authority);
    // Switches on exactly the rights listed: whole ids, so 1 never matches 10 or 100.
    void showGranted(const std::string& ids);
    // The rights of the switches that are on, in order, joined by "," ("" when none is on).
    std::string grantedText() const;

    size_t size() const { return m_switches.size(); }
    tv::ImageView* at(size_t index) const;

    static void toggle(tv::ImageView* image);
    static void setOn(tv::ImageView* image, bool on);
    static bool isOn(const tv::ImageView* image);

private:
    std::vector<tv::RefPtr<tv::ImageView>> m_switches;
};
