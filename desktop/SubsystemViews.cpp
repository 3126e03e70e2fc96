#include "desktop/SubsystemViews.h"

#include "social/SocialViews.h"

// Each screen subsystem adds its registrar here when it arrives.
std::vector<ViewRegistrar> subsystemViews() { return {&registerSocialViews}; }
