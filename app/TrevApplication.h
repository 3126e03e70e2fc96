#pragma once

#include <vector>

#include "app/AppViews.h"

// The application object: launches the client into the director and, when it is destroyed,
// ends the director and releases the process-wide state (tv::ProcessState).
class TrevApplication {
public:
    static constexpr const char* kWindowTitle = "Trevolune";
    static constexpr double kFrameInterval = 1.0 / 60.0;

    // `registrars` add the screens of the subsystems above the app shell, after its own.
    explicit TrevApplication(std::vector<ViewRegistrar> registrars = {});
    ~TrevApplication();
    TrevApplication(const TrevApplication&) = delete;
    TrevApplication& operator=(const TrevApplication&) = delete;

    // Wires the host, the views and the picture downloads, then runs the main scene. False when
    // the main scene cannot be made.
    bool launch();
    // The frame loop stops while the app is in the background.
    void enterBackground();
    void enterForeground();

    bool isLaunched() const { return m_launched; }

private:
    std::vector<ViewRegistrar> m_registrars;
    bool m_launched = false;
};
