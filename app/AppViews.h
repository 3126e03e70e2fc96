#pragma once

#include <functional>

class ViewManger;

// Adds the view creators of one subsystem to the view manager. The app shell registers its own
// screens through registerAppViews; each subsystem above it (wardrobe, account, orders, social,
// business) offers one function of this shape from its own folder, and the program that links
// them all hands them to the application object, so the app shell never includes them.
using ViewRegistrar = std::function<void(ViewManger& views)>;

// The screens, bars and panels of the app shell itself.
void registerAppViews(ViewManger& views);

// Hands view 1 of the user edition to the host's login.
void installHostLogin(ViewManger& views);

// Requests that need a logged-in user open the login screen (view 1) when nobody is.
void installTransportLogin();
