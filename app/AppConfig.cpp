#include "app/AppConfig.h"

std::string APP_DEFINE = kUserAppDef;
int APP_DEBUG = 1;

bool isMingrenEdition() { return APP_DEFINE == kMingrenAppDef; }

void resetAppConfig() {
    APP_DEFINE = kUserAppDef;
    APP_DEBUG = 1;
}
