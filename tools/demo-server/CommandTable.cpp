#include "tools/demo-server/CommandTable.h"

#include "tools/demo-server/AccountRoads.h"
#include "tools/demo-server/HomeRoads.h"

namespace tv::demo {

const std::vector<CommandRoute>& CommandTable::routes() {
    static const std::vector<CommandRoute> table = {
        // start-up
        {164, "164-account", &AccountRoads::checkAccount},
        {602, "602-version"},
        {1251, "1251-login-profile", &AccountRoads::saveLoginProfile},
        // home page
        {219, "219-banners"},
        {220, "220-fan-shows", &HomeRoads::fanShowPage},
        {222, "222-flower", &HomeRoads::giveFlower, HomeRoads::kFanShowFixture},
    };
    return table;
}

const CommandRoute* CommandTable::find(int command) {
    for (const CommandRoute& route : routes()) {
        if (route.command == command) return &route;
    }
    return nullptr;
}

}  // namespace tv::demo
