/*
 * Keeps a fixed default for each setting and a changeable global copy beside it; resetAppConfig
 * copies the defaults back. The edition is compared at each call, so assigning APP_DEFINE switches
 * the result of shareKeys with no further step.
 */
#include "app/AppConfig.h"

namespace {

const ShareKeys kUserShareKeys{"a1c7e93b20f4d856c3b7e019", "wx3d05b7e19c28a4f6",
                               "e07b3c1d92f4a85b6e0c17d39a2f4b81", "1209746315",
                               "Rq7TmVx3Kd9pZa2L"};
const ShareKeys kMingrenShareKeys{"c8d21e7a93b0f4e56a1d27c0", "wx9e42c17a0d3b6f85",
                                  "d3f60b2e7b28c84e5b0d62f7a3c91e08", "1297058416",
                                  "pm8wq5hyzd2gk7ua"};
constexpr const char* kShareTargetUrl = "https://www.trevolune.com/";
constexpr const char* kShareText = "Trevolune";

}  // namespace

std::string APP_DEFINE = kUserAppDef;
int APP_DEBUG = 1;
// The defaults must stay defined above these copies: within one source file, globals are
// initialized in order of definition.
ShareKeys SHARE_KEYS_USER = kUserShareKeys;
ShareKeys SHARE_KEYS_MINGREN = kMingrenShareKeys;
std::string SHARE_TARGET_URL = kShareTargetUrl;
std::string SHARE_TEXT = kShareText;

bool isMingrenEdition() { return APP_DEFINE == kMingrenAppDef; }

// Any text other than kMingrenAppDef selects the user keys.
const ShareKeys& shareKeys() { return isMingrenEdition() ? SHARE_KEYS_MINGREN : SHARE_KEYS_USER; }

void resetAppConfig() {
    APP_DEFINE = kUserAppDef;
    APP_DEBUG = 1;
    SHARE_KEYS_USER = kUserShareKeys;
    SHARE_KEYS_MINGREN = kMingrenShareKeys;
    SHARE_TARGET_URL = kShareTargetUrl;
    SHARE_TEXT = kShareText;
}
