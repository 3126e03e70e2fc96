/*
 * Carries the program from its arguments to an exit code. run() parses the command line, loads the
 * tour if one is named and hands both to start(), which chooses window or headless, boots the app
 * and shuts it down after use. runWindow() opens the window and either runs its loop or passes
 * that loop to playTour(), which also serves headless tours with a null window. A bad command line
 * or tour file ends with kExitUsage before the app is built; a failing display, boot, window or
 * tour ends with kExitFailed.
 */
#include "desktop/DesktopProgram.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/TrevApplication.h"
#include "desktop/DesktopApp.h"
#include "desktop/DesktopCommandLine.h"
#include "desktop/QuietLog.h"
#include "desktop/ScreenMapping.h"
#include "desktop/SdlVideo.h"
#include "desktop/SdlWindow.h"
#include "desktop/SubsystemViews.h"
#include "desktop/TourParser.h"
#include "desktop/TourPlayer.h"
#include "desktop/WindowLoop.h"

namespace {

// A variable that is set but empty counts as absent, so DISPLAY="" does not pass for a display.
bool hasText(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

const tv::Size kDesign(DesktopApp::kDesignWidth, DesktopApp::kDesignHeight);

}  // namespace

bool DesktopProgram::hasDisplay() { return hasText("DISPLAY") || hasText("WAYLAND_DISPLAY"); }

int DesktopProgram::run(const std::vector<std::string>& arguments) {
    DesktopCommandLine commandLine;
    if (!commandLine.parse(arguments)) {
        std::fprintf(stderr, "trevolune: %s\n\n%s", commandLine.error().c_str(),
                     DesktopCommandLine::kUsage);
        return kExitUsage;
    }
    if (commandLine.helpAsked()) {
        std::printf("%s", DesktopCommandLine::kUsage);
        return kExitOk;
    }
    // Lives until run() returns, so the log stays quiet through boot, play and shutdown.
    QuietLog quiet(commandLine.settings().quiet);
    if (commandLine.settings().tourFile.empty()) return start(commandLine.settings(), nullptr);
    // A copy, because settings() refers into commandLine and the second parse below may rewrite
    // it, while the messages still need the name of the file that was read.
    const std::string tourFile = commandLine.settings().tourFile;
    const TourScript tour = TourParser::parseFile(tourFile);
    if (!tour.ok()) {
        std::fprintf(stderr, "trevolune: tour %s:\n%s", tourFile.c_str(), tour.errorText().c_str());
        return kExitUsage;
    }
    // The tour's own options come first, so the command line still decides.
    std::vector<std::string> merged = tour.options;
    merged.insert(merged.end(), arguments.begin(), arguments.end());
    // Without options of its own the tour adds nothing to the arguments already parsed, so the
    // second parse is skipped. An error found here is reported against the tour, since the typed
    // arguments passed on their own.
    if (!tour.options.empty() && !commandLine.parse(merged)) {
        std::fprintf(stderr, "trevolune: tour %s: %s\n", tourFile.c_str(),
                     commandLine.error().c_str());
        return kExitUsage;
    }
    return start(commandLine.settings(), &tour);
}

// A null tour means none was given. Auto opens a window only without a tour and with a display;
// Window is taken at its word, and a missing display then shows up as an SDL error.
int DesktopProgram::start(const DesktopSettings& settings, const TourScript* tour) {
    // A tour plays headless unless a window is asked for.
    const bool window = settings.mode == RunMode::Window ||
                        (settings.mode == RunMode::Auto && !tour && hasDisplay());
    // From here on a headless run is sure to have a tour, which the *tour in the call to
    // playTour() below relies on.
    if (!window && !tour) {
        std::fprintf(stderr, "trevolune: %sheadless, the program plays a tour: give --tour FILE\n",
                     settings.mode == RunMode::Headless ? "" : "no display found; ");
        return kExitUsage;
    }
    // Declared before the app so that it is destroyed after it: SDL's video outlasts both the app
    // and the window that runWindow() opens. It stays null in a headless run, which never starts
    // SDL video.
    std::unique_ptr<SdlVideo> video;
    if (window) {
        video = std::make_unique<SdlVideo>();
        if (!video->isReady()) {
            std::fprintf(stderr, "trevolune: no window: %s\n", video->error().c_str());
            return kExitFailed;
        }
    }
    DesktopApp app(settings, subsystemViews());
    if (!app.boot()) {
        std::fprintf(stderr, "trevolune: %s\n", app.error().c_str());
        return kExitFailed;
    }
    const int code =
        window ? runWindow(*video, settings, tour, app) : playTour(settings, *tour, nullptr, app);
    // Reached on failure as well as success once boot() has worked. The window is closed by then,
    // as it is local to runWindow().
    app.shutdown();
    return code;
}

int DesktopProgram::runWindow(const SdlVideo& video, const DesktopSettings& settings,
                              const TourScript* tour, DesktopApp& app) {
    float scale = settings.scale;
    // No scale was asked for, so one is derived from the display. If SDL cannot tell the size,
    // width and height stay 0 and fitScale() answers 1.
    if (scale <= 0) {
        int width = 0;
        int height = 0;
        video.displaySize(width, height);
        scale = ScreenMapping::fitScale(kDesign, tv::Size(float(width), float(height)));
    }
    const tv::Size size = ScreenMapping::windowSize(kDesign, scale);
    SdlWindow window(TrevApplication::kWindowTitle, int(size.width), int(size.height));
    if (!window.isOpen()) {
        std::fprintf(stderr, "trevolune: cannot open the window: %s\n", window.error().c_str());
        return kExitFailed;
    }
    // The loop refers to the window and is declared after it, so it goes first.
    WindowLoop loop(window, kDesign);
    if (tour) return playTour(settings, *tour, &loop, app);
    loop.run();
    return kExitOk;
}

// Sets every hook on the player before play() starts. The lambdas hold the app by reference and
// the window by pointer, which is sound because the player ends with this call and both outlive
// it.
int DesktopProgram::playTour(const DesktopSettings& settings, const TourScript& tour,
                             WindowLoop* window, DesktopApp& app) {
    TourPlayer player(settings.outputDir);
    player.setRoots(&DesktopApp::widgetRoots);
    player.setBeforeFrame(&DesktopApp::settleNetwork);
    // Without this hook a headless tour plays its frames with nothing to show them in. The result
    // of showTourFrame() is passed back to the player.
    if (window) player.setAfterFrame([window] { return window->showTourFrame(); });
    player.setLogIn([&app](int userId) { return app.logInAs(userId); });
    player.setRelaunch([&app](bool celebrity) {
        return app.relaunch(celebrity ? Edition::Celebrity : Edition::User);
    });
    return report(settings, player.play(tour.commands));
}

// Turns the tour's result into the exit code: a failure goes to stderr with the line of the tour,
// a success to stdout with the counts.
int DesktopProgram::report(const DesktopSettings& settings, const TourResult& result) {
    if (!result.ok) {
        std::fprintf(stderr, "trevolune: tour %s failed at line %d: %s\n",
                     settings.tourFile.c_str(), result.line, result.message.c_str());
        return kExitFailed;
    }
    std::printf("tour %s: %d commands played, %d screenshots in %s\n", settings.tourFile.c_str(),
                result.commandsPlayed, result.screenshots, settings.outputDir.c_str());
    return kExitOk;
}
