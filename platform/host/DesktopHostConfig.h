#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/host/HostProfile.h"

namespace tv {

// The button the desktop "user" presses in the update dialog.
enum class UpdateAnswer { NoUpdate, Cancel, Update };

// How the desktop host answers, filled from the desktop program's command line.
struct DesktopHostConfig {
    std::string pictureFolder;           // the camera and the album pick from here, in name order
    std::optional<HostProfile> profile;  // handed over by the login; none: the login is backed out
    int payResult = 0;                   // what the payment page reports when it closes
    // Shows the payment page at the address (the program fetches it, and the server takes the
    // money there) and calls `closed` on the main thread once it has; none: the page closes at
    // once.
    std::function<void(const std::string& url, std::function<void()> closed)> paymentPage;
    UpdateAnswer updateAnswer = UpdateAnswer::NoUpdate;
    float mapX = 0.0f;
    float mapY = 0.0f;
};

}  // namespace tv
