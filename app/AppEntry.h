#pragma once

#include <memory>
#include <vector>

#include "app/AppViews.h"

namespace tv {
class HostActivity;
}  // namespace tv

class TrevApplication;

// What the host runs when it loads the library: the host becomes the one the library calls, and
// the application object is made (launch it to start the client).
std::unique_ptr<TrevApplication> loadTrevLibrary(tv::HostActivity* host,
                                                 std::vector<ViewRegistrar> registrars = {});
