#pragma once

#include <string>

#include "fuzz/FuzzNullSender.h"
#include "platform/host/RecordingHost.h"

namespace tvfuzz {

// The app as the parsers meet it, built once per process: a writable directory in a fresh temp
// folder, the resources on the search path, a director running a scene with the four layers,
// the event hub, user state and messages, a host that only records and a transport whose
// requests go nowhere. The log is silenced (outside input makes parsers log on every run).
class FuzzAppState {
public:
    // Built on first use; lives until the process ends (the temp folder is removed at exit).
    static FuzzAppState& instance();

    // One frame of the frame interval: timers, actions and the autorelease pool.
    void step();
    // Puts back what one input may have changed: the edition and debug flag, the user state,
    // the stored settings, the host's record and the busy indicator.
    void resetForInput(bool mingrenEdition, bool debug);

    const std::string& writablePath() const { return m_writablePath; }

private:
    FuzzAppState();
    FuzzAppState(const FuzzAppState&) = delete;
    FuzzAppState& operator=(const FuzzAppState&) = delete;

    static std::string makeTempDir();
    static void removeTempDir();
    void buildScene();

    std::string m_writablePath;
    FuzzNullSender m_sender;
    tv::RecordingHost m_host;
};

}  // namespace tvfuzz
