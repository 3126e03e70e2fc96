#pragma once

#include <string>
#include <vector>

#include "desktop/DesktopSettings.h"
#include "desktop/TourResult.h"
#include "desktop/TourScript.h"

class DesktopApp;
class SdlVideo;
class WindowLoop;

// The trevolune program: reads the command line, picks the window or headless mode, boots the
// app and runs it (or plays the tour) until it ends.
class DesktopProgram {
public:
    static constexpr int kExitOk = 0;
    static constexpr int kExitFailed = 1;  // the app could not start, or the tour failed
    static constexpr int kExitUsage = 2;   // a bad command line or tour file

    int run(const std::vector<std::string>& arguments);

    // A window needs an X11 or Wayland display.
    static bool hasDisplay();

private:
    int start(const DesktopSettings& settings, const TourScript* tour);
    int runWindow(const SdlVideo& video, const DesktopSettings& settings, const TourScript* tour,
                  DesktopApp& app);
    int playTour(const DesktopSettings& settings, const TourScript& tour, WindowLoop* window,
                 DesktopApp& app);
    static int report(const DesktopSettings& settings, const TourResult& result);
};
