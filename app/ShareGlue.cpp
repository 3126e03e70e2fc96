/*
 * Sets up the share kit with the configured keys to offer a picture, and turns the kit's later
 * answer into a short message.
 */
#include "app/ShareGlue.h"

#include <iterator>
#include <vector>

#include "app/AppConfig.h"
#include "app/TipsManager.h"
#include "platform/engine/Log.h"
#include "platform/share/ShareKit.h"

void shareButtonClick(const std::string& image) {
    const ShareKeys& keys = shareKeys();
    tv::ShareKit* kit = tv::ShareKit::create(keys.appKey);
    // Without a kit no board opens, and the caller is not told.
    if (!kit) return;
    kit->setWeChatAppId(keys.weChatAppId, keys.weChatAppSecret);
    kit->setQQAppIdAndAppKey(keys.qqAppId, keys.qqAppKey);
    kit->setLogEnable(true);
    kit->setTargetUrl(SHARE_TARGET_URL);
    // The constant array is copied into the vector the kit takes, in the same order.
    kit->setPlatforms(std::vector<int>(std::begin(kSharePlatforms), std::end(kSharePlatforms)));
    kit->openShare(SHARE_TEXT, image, &shareCallBack);
}

void shareCallBack(int platform, int stCode, const std::string& errorMsg) {
    tv::Log::info("share callback info: platform=%d,  stCode=%d,  errorMsg=%s", platform, stCode,
                  errorMsg.c_str());
    if (platform == tv::ShareKit::kPlatformNone && stCode == tv::ShareKit::kShareStart) return;
    // Any other status leaves only the log line above.
    if (stCode != tv::ShareKit::kShareSuccess) return;
    TipsManager::getInstance()->showMessageBox(kShareSuccessText, kShareSuccessSeconds);
}
