/*
 * Makes the given host current first, then builds the application object from the moved-in
 * registrars and gives the caller ownership of it.
 */
#include "app/AppEntry.h"

#include <utility>

#include "app/TrevApplication.h"
#include "platform/engine/Log.h"
#include "platform/host/HostActivity.h"

std::unique_ptr<TrevApplication> loadTrevLibrary(tv::HostActivity* host,
                                                 std::vector<ViewRegistrar> registrars) {
    tv::Log::info("Trevolune library loaded");
    tv::HostActivity::setCurrent(host);
    return std::make_unique<TrevApplication>(std::move(registrars));
}
