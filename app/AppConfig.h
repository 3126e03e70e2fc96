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

// The share kit's keys of one edition.
struct ShareKeys {
    std::string appKey;
    std::string weChatAppId;
    std::string weChatAppSecret;
    std::string qqAppId;
    std::string qqAppKey;
};
// Keys of the user and the celebrity edition. They are secrets: never write them to the log.
extern ShareKeys SHARE_KEYS_USER;
extern ShareKeys SHARE_KEYS_MINGREN;
// The link every share points to (the service's home page) and the text it carries (the app's
// display title).
extern std::string SHARE_TARGET_URL;
extern std::string SHARE_TEXT;
// The keys of the edition in force.
const ShareKeys& shareKeys();

// Puts every setting of this unit back to its configured default.
void resetAppConfig();
