#include "protocol/Cmd.h"
#include "tools/demo-server/AccountRoads.h"
#include "tools/demo-server/SubsystemRoutes.h"

namespace tv::demo {

// The commands the app shell sends at start-up.
std::span<const CommandRoute> appShellRoutes() {
    static const CommandRoute kRoutes[] = {
        // start-up
        {Cmd::kAccountCheck, "164-account", &AccountRoads::checkAccount},
        {Cmd::kVersion, "602-version"},
        {Cmd::kSaveLoginProfile, "1251-login-profile", &AccountRoads::saveLoginProfile},
    };
    return kRoutes;
}

}  // namespace tv::demo
