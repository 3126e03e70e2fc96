/*
 * Joins the subsystems' route lists into one table on first use and finds a command in it by a
 * linear scan.
 */
#include "tools/demo-server/CommandTable.h"

#include "tools/demo-server/SubsystemRoutes.h"

namespace tv::demo {

const std::vector<CommandRoute>& CommandTable::routes() {
    static const std::vector<CommandRoute> table = [] {
        std::vector<CommandRoute> rows;
        for (std::span<const CommandRoute> list :
             {appShellRoutes(), wardrobeRoutes(), accountRoutes(), ordersRoutes(), socialRoutes(),
              businessRoutes()})
            rows.insert(rows.end(), list.begin(), list.end());
        return rows;
    }();
    return table;
}

const CommandRoute* CommandTable::find(int command) {
    for (const CommandRoute& route : routes()) {
        // The first match wins, so a command in two lists is answered by the earlier one.
        if (route.command == command) return &route;
    }
    return nullptr;
}

}  // namespace tv::demo
