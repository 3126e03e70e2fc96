#pragma once

#include "tools/demo-server/Answer.h"
#include "tools/demo-server/RoadCall.h"

namespace tv::demo {

// The switch settings, answered for the kind of switches asked about.
class SettingsRoads {
public:
    // The answer file of the notification switches (type 2); the command's own file holds the
    // privacy switches (type 1).
    static constexpr const char* kSystemFixture = "114-system-settings";

    // 114: the answer of the requested type; a submission is kept for the user and answered
    // back, a question gets the user's last submission (the answer file's status before one).
    static Answer switches(const RoadCall& call);
};

}  // namespace tv::demo
