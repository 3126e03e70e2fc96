#include "desktop/SubsystemViews.h"

// No screen subsystem is part of the tree yet: each one adds its registrar here when it arrives.
std::vector<ViewRegistrar> subsystemViews() { return {}; }
