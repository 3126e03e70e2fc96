#pragma once

#include <vector>

#include "app/AppViews.h"

// The view registrars of the screen subsystems linked into the program (wardrobe, account,
// orders, social, business), in that order; the app shell registers its own views itself.
std::vector<ViewRegistrar> subsystemViews();
