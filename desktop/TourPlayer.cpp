/*
 * Plays a list of commands against the running app. play() sets up a fresh tour clock and passes
 * the commands one by one to run(), whose handlers look up widgets, send input or check the scene,
 * and mostly step frames so the app can react. Time moves in stepFrames(), which needs the clock
 * that exists during play(). fail() stores line and message in the shared result and returns
 * false, and that false travels back to end the loop.
 */
#include "desktop/TourPlayer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "app/ApiDelegate.h"
#include "app/AppConfig.h"
#include "app/ViewBase.h"
#include "app/ViewManger.h"
#include "app/ViewTable.h"
#include "desktop/TourClock.h"
#include "desktop/WidgetPathFinder.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImeDispatcher.h"

namespace {

using Kind = TourCommand::Kind;

tv::Director* director() { return tv::Director::getInstance(); }

// A node under a hidden parent is not drawn even if its own flag is on, so the walk goes up to the
// root. A null node counts as shown; shownWidget rules it out before the call.
bool isShown(const tv::Node* node) {
    for (; node; node = node->parent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

std::string pointText(const tv::Vec2& point) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.1f, %.1f)", double(point.x), double(point.y));
    return text;
}

// A whole number opens with an integer, anything else with the text.
tv::Value valueOf(const std::string& text) {
    // The whole text must read as an int: "12" gives the number 12, while "12a", an empty text and
    // a number beyond the int range stay text.
    int number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, status] = std::from_chars(text.data(), end, number);
    if (status == std::errc() && stop == end) return tv::Value(number);
    return tv::Value(text);
}

bool isOnScreen(const tv::Vec2& point) {
    const tv::Size& size = director()->designSize();
    return point.x >= 0 && point.y >= 0 && point.x <= size.width && point.y <= size.height;
}

}  // namespace

TourPlayer::TourPlayer(std::string outputDir) : m_outputDir(std::move(outputDir)) {}

TourPlayer::~TourPlayer() = default;

TourResult TourPlayer::play(const std::vector<TourCommand>& commands) {
    m_result = {};
    m_clock = std::make_unique<TourClock>();
    for (size_t i = 0; i < commands.size(); ++i) {
        if (!run(commands[i])) break;
        ++m_result.commandsPlayed;
        // An end request after the last command is a normal finish. With commands left it fails
        // the tour, though the command it followed is already counted as played.
        const bool more = i + 1 < commands.size();
        if (more && director()->isEndRequested()) {
            fail(commands[i], "the app ended here, before the tour was over");
            break;
        }
    }
    m_clock.reset();
    return m_result;
}

bool TourPlayer::run(const TourCommand& command) {
    switch (command.kind) {
        case Kind::Wait:
            return playWait(command);
        case Kind::Tap:
            return playTap(command);
        case Kind::TapAt:
            return playTapAt(command);
        case Kind::Hold:
            return playHold(command);
        case Kind::Drag:
            return playDrag(command);
        case Kind::Open:
            return playOpen(command);
        case Kind::Key:
            return playKey(command);
        case Kind::Type:
            return playType(command);
        case Kind::Screenshot:
            return playScreenshot(command);
        case Kind::Expect:
            return playExpect(command, true);
        case Kind::ExpectNot:
            return playExpect(command, false);
        case Kind::Edition:
            return playEdition(command);
        case Kind::Login:
            return playLogin(command);
    }
    return fail(command, "unknown command");
}

// Returns false so that a handler can record a failure and leave in one statement.
bool TourPlayer::fail(const TourCommand& command, std::string message) {
    m_result.ok = false;
    m_result.line = command.line;
    m_result.message = std::move(message);
    return false;
}

// Stops early when the app ends or the window closes; a window that closes fails the tour.
bool TourPlayer::stepFrames(int count) {
    // The before hook runs first, then the clock, then the director, so the app already sees the
    // new time during the step. An end request also stops the loop but returns true: it is not a
    // closed window, and play() looks for it after the command.
    for (int i = 0; i < count && !director()->isEndRequested(); ++i) {
        if (m_beforeFrame) m_beforeFrame();
        m_clock->advance(kFrameSeconds);
        director()->step(kFrameSeconds);
        if (m_afterFrame && !m_afterFrame()) return false;
    }
    return true;
}

bool TourPlayer::playWait(const TourCommand& command) {
    // Rounds to the nearest frame: 0.5 s is 30 frames, while 0.008 s is 0.48 of a frame and so
    // none.
    const int frames = int(std::lround(command.seconds / kFrameSeconds));
    if (!stepFrames(frames)) return fail(command, "the window was closed");
    return true;
}

tv::Node* TourPlayer::findWidget(const std::vector<std::string>& path) const {
    if (m_roots) return WidgetPathFinder::find(m_roots(), path);
    return WidgetPathFinder::findBelow(director()->runningScene(), path);
}

tv::Node* TourPlayer::shownWidget(const TourCommand& command, const char* word, tv::Vec2& centre) {
    const std::string name = WidgetPathFinder::join(command.path);
    tv::Node* widget = findWidget(command.path);
    // The failure is recorded here under the command's own word, so callers just return false on
    // null.
    if (!widget) {
        fail(command, std::string(word) + ": no widget '" + name + "' on the screen");
        return nullptr;
    }
    if (!isShown(widget)) {
        fail(command, std::string(word) + ": widget '" + name + "' is hidden");
        return nullptr;
    }
    const tv::Size& size = widget->contentSize();
    // The centre is half the content size in the widget's own coordinates, (50, 20) for a widget
    // of 100 by 40. It is converted to world coordinates because the touches and the screen check
    // use those.
    centre = widget->convertToWorldSpace(tv::Vec2(size.width / 2, size.height / 2));
    if (!isOnScreen(centre)) {
        fail(command, std::string(word) + ": the centre of '" + name + "' lies off the screen at " +
                          pointText(centre));
        return nullptr;
    }
    return widget;
}

bool TourPlayer::playTap(const TourCommand& command) {
    tv::Vec2 centre;
    if (!shownWidget(command, "tap", centre)) return false;
    return touchAt(command, centre);
}

// The finger stays down for the time given, then lifts where it was.
bool TourPlayer::playHold(const TourCommand& command) {
    tv::Vec2 centre;
    if (!shownWidget(command, "hold", centre)) return false;
    // At least one frame has to lie between touch down and lift: 0.005 s rounds to 0 and is raised
    // to 1, while 2 s gives 120.
    const int frames = std::max(1, int(std::lround(command.seconds / kFrameSeconds)));
    return touchAt(command, centre, frames);
}

// The finger goes down on the widget, moves the way given in even steps, one a frame, and lifts
// at the end; one more frame passes.
bool TourPlayer::playDrag(const TourCommand& command) {
    tv::Vec2 start;
    if (!shownWidget(command, "drag", start)) return false;
    tv::EventDispatcher* touches = director()->eventDispatcher();
    touches->dispatchTouchBegan(kTouchId, start);
    bool open = stepFrames(1);
    for (int i = 1; open && i <= kDragSteps; ++i) {
        // The command's point is the way, not the end point: with a way of (100, 0), step 3 moves
        // to start + (30, 0) and step 10 covers it in full. The cast to float matters, as an int
        // division would give 0 until the last step.
        touches->dispatchTouchMoved(kTouchId, start + command.point * (float(i) / kDragSteps));
        open = stepFrames(1);
    }
    // Sent even when the window closed midway, so the touch that began is not left down.
    touches->dispatchTouchEnded(kTouchId, start + command.point);
    if (!open || !stepFrames(1)) return fail(command, "the window was closed");
    return true;
}

// As the screens open views: a screen with showView, the bar with showMenu, a panel with
// showPanel; then one frame.
bool TourPlayer::playOpen(const TourCommand& command) {
    const ViewTableEntry* entry = ViewTable::find(command.viewId);
    if (!entry) return fail(command, "open: no view " + std::to_string(command.viewId));
    // Left empty, it selects the call without a value, which is a different overload from passing
    // an empty text.
    std::optional<tv::Value> value;
    if (command.hasValue) value = valueOf(command.text);
    ViewManger* views = ViewManger::getInstance();
    ViewBase* view = nullptr;
    switch (entry->kind) {
        case ViewKind::Screen:
            view =
                value ? views->showView(command.viewId, *value) : views->showView(command.viewId);
            break;
        case ViewKind::Menu:
            view = views->showMenu(command.viewId);
            break;
        case ViewKind::Panel:
            view =
                value ? views->showPanel(command.viewId, *value) : views->showPanel(command.viewId);
            break;
    }
    if (!view)
        return fail(command, "open: view " + std::to_string(command.viewId) + " (" +
                                 ViewTable::className(command.viewId, isMingrenEdition()) +
                                 ") builds nothing");
    if (!stepFrames(1)) return fail(command, "the window was closed");
    return true;
}

// The app starts again in the edition; the tour's clock goes on where it was.
bool TourPlayer::playEdition(const TourCommand& command) {
    if (!m_relaunch) return fail(command, "edition: the app cannot be started again here");
    if (!m_relaunch(command.text == "celebrity"))
        return fail(command, "edition: the app did not start in the " + command.text + " edition");
    // The engine's clock source has to be put back after a restart and before the next frame. The
    // elapsed seconds live in the TourClock, so they carry on.
    m_clock->install();
    if (!stepFrames(1)) return fail(command, "the window was closed");
    return true;
}

// The host answers its login page on a later frame.
bool TourPlayer::playLogin(const TourCommand& command) {
    if (command.userId == 0) {
        // As the login screen of the user edition does: the host answers on a later frame.
        ApiDelegate::getInstance()->doLogin();
        return stepFrames(1);
    }
    const std::string who = std::to_string(command.userId);
    if (!m_logIn) return fail(command, "login: there is no host login page here");
    if (!m_logIn(command.userId)) return fail(command, "login: no demo account " + who);
    // The hook starts the login; these frames give the app time to receive and announce the answer
    // before the next command.
    if (!stepFrames(kLoginFrames)) return fail(command, "the window was closed");
    return true;
}

bool TourPlayer::playTapAt(const TourCommand& command) {
    if (!isOnScreen(command.point))
        return fail(command, "tap-at: " + pointText(command.point) + " lies off the screen");
    return touchAt(command, command.point);
}

// A finger goes down, stays for the frames given, and lifts at the same place.
bool TourPlayer::touchAt(const TourCommand& command, const tv::Vec2& point, int heldFrames) {
    director()->eventDispatcher()->dispatchTouchBegan(kTouchId, point);
    // The result is kept until the lift has been sent, so the touch is ended even if the window
    // closed. One further frame lets the app react, which makes an ordinary tap two frames long.
    const bool held = stepFrames(heldFrames);
    director()->eventDispatcher()->dispatchTouchEnded(kTouchId, point);
    if (!held || !stepFrames(1)) return fail(command, "the window was closed");
    return true;
}

bool TourPlayer::playKey(const TourCommand& command) {
    tv::ImeDispatcher* ime = tv::ImeDispatcher::getInstance();
    switch (command.key) {
        case TourCommand::Key::Back:
            director()->eventDispatcher()->dispatchKeyPressed(tv::KeyCode::Back);
            director()->eventDispatcher()->dispatchKeyReleased(tv::KeyCode::Back);
            break;
        case TourCommand::Key::Backspace:
            // Backspace needs a field to delete from and fails without one; return just lets go of
            // the keyboard and has no such condition.
            if (!ime->attachedField())
                return fail(command, "key backspace: no text field has the keyboard");
            ime->deleteBackward();
            break;
        case TourCommand::Key::Return:
            ime->detach();
            break;
    }
    if (!stepFrames(1)) return fail(command, "the window was closed");
    return true;
}

bool TourPlayer::playType(const TourCommand& command) {
    tv::ImeDispatcher* ime = tv::ImeDispatcher::getInstance();
    if (!ime->attachedField())
        return fail(command, "type: no text field has the keyboard (tap one first)");
    if (!ime->insertText(command.text))
        return fail(command, "type: the text field refused '" + command.text + "'");
    if (!stepFrames(1)) return fail(command, "the window was closed");
    return true;
}

std::string TourPlayer::screenshotPath(const std::string& name) const {
    return (std::filesystem::path(m_outputDir) / name).string();
}

bool TourPlayer::playScreenshot(const TourCommand& command) {
    tv::Scene* scene = director()->runningScene();
    if (!scene) return fail(command, "screenshot: no scene is running");
    const std::string path = screenshotPath(command.text);
    std::error_code error;
    // The name may hold subfolders. The error code keeps a file system error from throwing here; a
    // folder that could not be made shows up as a failed savePng below.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    const tv::Size& design = director()->designSize();
    // No frame is stepped here, so the picture shows the scene as the commands before left it.
    if (!m_renderer.render(*scene, design, design) || !m_renderer.image().savePng(path)) {
        return fail(command, "screenshot: cannot write '" + path + "'");
    }
    ++m_result.screenshots;
    tv::Log::info("tour: screenshot %s", path.c_str());
    return true;
}

bool TourPlayer::playExpect(const TourCommand& command, bool wanted) {
    const std::string name = WidgetPathFinder::join(command.path);
    // Existence is what counts: unlike shownWidget, this checks neither visibility nor position,
    // and no frame passes. One comparison serves both commands, with wanted telling them apart.
    const bool found = findWidget(command.path) != nullptr;
    if (found == wanted) return true;
    return fail(command, wanted ? "expect: no widget '" + name + "' on the screen"
                                : "expect-not: widget '" + name + "' is on the screen");
}
