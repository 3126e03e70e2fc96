#pragma once

#include <string>

// Configuration of the client, set when the library is loaded and changeable at run time (the
// desktop program and the tests switch editions). Further settings join this unit.

// The edition: kUserAppDef (the default) or kMingrenAppDef.
inline constexpr const char* kUserAppDef = "USER_APP_DEF";
inline constexpr const char* kMingrenAppDef = "MINGREN_APP_DEF";
extern std::string APP_DEFINE;

// Non-zero: server failure texts are shown as they come.
extern int APP_DEBUG;

bool isMingrenEdition();

// Puts every setting of this unit back to its configured default.
void resetAppConfig();
