#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "desktop/TourCommand.h"
#include "desktop/TourResult.h"
#include "platform/ui/SceneRenderer.h"

namespace tv {
class Node;
}  // namespace tv

class TourClock;

// Plays tour commands against the director: frames of 1/60 s on a tour clock, touches through the
// event dispatcher, text through the input method, screenshots of the running scene at the
// design size. The first failing command ends the tour.
class TourPlayer {
public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;
    static constexpr int kTouchId = 0;
    // Frames a drag takes to cover its way.
    static constexpr int kDragSteps = 10;
    // A login is answered and announced within these frames.
    static constexpr int kLoginFrames = 3;

    // Where widget paths are looked up, in order (default: the running scene).
    using Roots = std::function<std::vector<tv::Node*>()>;
    // Runs before every frame (the program lets the network settle there).
    using BeforeFrame = std::function<void()>;
    // Runs after every frame (a window shows it there); false stops the tour.
    using AfterFrame = std::function<bool()>;
    // Starts the app again in the edition (true: the celebrity edition), with the same servers
    // and files; false when it cannot.
    using Relaunch = std::function<bool(bool celebrity)>;
    // Logs out and logs in on the host's login page as the demo account; false when it cannot.
    using LogIn = std::function<bool(int userId)>;

    explicit TourPlayer(std::string outputDir);
    ~TourPlayer();
    TourPlayer(const TourPlayer&) = delete;
    TourPlayer& operator=(const TourPlayer&) = delete;

    void setRoots(Roots roots) { m_roots = std::move(roots); }
    void setBeforeFrame(BeforeFrame hook) { m_beforeFrame = std::move(hook); }
    void setAfterFrame(AfterFrame hook) { m_afterFrame = std::move(hook); }
    void setRelaunch(Relaunch relaunch) { m_relaunch = std::move(relaunch); }
    void setLogIn(LogIn logIn) { m_logIn = std::move(logIn); }

    TourResult play(const std::vector<TourCommand>& commands);

    // The file a screenshot command writes.
    std::string screenshotPath(const std::string& name) const;

private:
    bool run(const TourCommand& command);
    bool fail(const TourCommand& command, std::string message);
    bool stepFrames(int count);
    bool playWait(const TourCommand& command);
    bool playTap(const TourCommand& command);
    bool playTapAt(const TourCommand& command);
    bool playHold(const TourCommand& command);
    bool playDrag(const TourCommand& command);
    bool playOpen(const TourCommand& command);
    bool playEdition(const TourCommand& command);
    bool playLogin(const TourCommand& command);
    // The shown, on-screen centre of the widget at the command's path, or a failure.
    tv::Node* shownWidget(const TourCommand& command, const char* word, tv::Vec2& centre);
    bool playKey(const TourCommand& command);
    bool playType(const TourCommand& command);
    bool playScreenshot(const TourCommand& command);
    bool playExpect(const TourCommand& command, bool wanted);
    bool touchAt(const TourCommand& command, const tv::Vec2& point, int heldFrames = 1);
    tv::Node* findWidget(const std::vector<std::string>& path) const;

    std::string m_outputDir;
    Roots m_roots;
    BeforeFrame m_beforeFrame;
    AfterFrame m_afterFrame;
    Relaunch m_relaunch;
    LogIn m_logIn;
    tv::SceneRenderer m_renderer;
    std::unique_ptr<TourClock> m_clock;
    TourResult m_result;
};
