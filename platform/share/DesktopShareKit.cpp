/*
 * Setters store their values in members, and openShare copies the link and platform list held at
 * that moment into a record, logs it and queues two answers: the start, then the outcome. A link,
 * platform list or outcome must therefore be set before the share it is meant for, and stays in
 * force for later shares until it is set again.
 */
#include "platform/share/DesktopShareKit.h"

#include <functional>

#include "platform/engine/Director.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scheduler.h"

namespace tv {
namespace {

// Queuing keeps the callback from running inside openShare, so the caller finishes its own work
// before it hears an answer.
void answerLater(std::function<void()> answer) {
    Director::getInstance()->scheduler()->performInMainThread(std::move(answer));
}

// {1, 5} becomes "1,5" and an empty list an empty text. The comma test can look at the text
// because to_string never yields an empty string.
std::string joined(const std::vector<int>& platforms) {
    std::string text;
    for (int platform : platforms) {
        if (!text.empty()) text += ",";
        text += std::to_string(platform);
    }
    return text;
}

}  // namespace

// Key values stay out of the log: it only says which keys are set.
void DesktopShareKit::setAppKey(const std::string& appKey) {
    m_appKey = appKey;
    if (m_logEnabled) Log::info("share kit: app key set");
}

void DesktopShareKit::setWeChatAppId(const std::string& appId, const std::string& appSecret) {
    m_weChatAppId = appId;
    m_weChatSecret = appSecret;
    if (m_logEnabled) Log::info("share kit: WeChat keys set");
}

void DesktopShareKit::setQQAppIdAndAppKey(const std::string& appId, const std::string& appKey) {
    m_qqAppId = appId;
    m_qqAppKey = appKey;
    if (m_logEnabled) Log::info("share kit: QQ and Qzone keys set");
}

void DesktopShareKit::setSinaWeiboAppKey(const std::string& appKey, const std::string& appSecret,
                                         const std::string& redirectUrl) {
    m_sinaAppKey = appKey;
    m_sinaSecret = appSecret;
    m_sinaRedirectUrl = redirectUrl;
    if (m_logEnabled) Log::info("share kit: Sina Weibo keys set");
}

void DesktopShareKit::setLogEnable(bool enabled) { m_logEnabled = enabled; }

void DesktopShareKit::setTargetUrl(const std::string& url) { m_targetUrl = url; }

void DesktopShareKit::setPlatforms(const std::vector<int>& platforms) { m_platforms = platforms; }

void DesktopShareKit::setOutcome(int stCode, const std::string& errorMsg) {
    m_outcomeCode = stCode;
    m_outcomeMessage = errorMsg;
}

void DesktopShareKit::openShare(const std::string& text, const std::string& imagePath,
                                Callback callback) {
    // The record and the count are made before the callback is checked, so a share without a
    // callback still shows in lastShare and shareCount.
    m_lastShare = Share{text, imagePath, m_targetUrl, m_platforms};
    ++m_shareCount;
    logShare(m_lastShare);
    if (!callback) return;
    answerLater([callback] { callback(kPlatformNone, kShareStart, ""); });
    // The platform, code and message are copied now, so a setter called before the answer runs
    // cannot change this share's result.
    answerLater([callback, platform = chosenPlatform(), code = m_outcomeCode,
                 message = m_outcomeMessage] { callback(platform, code, message); });
}

void DesktopShareKit::logShare(const Share& share) const {
    // The temporary string from joined lives until the call ends, which keeps its c_str valid for
    // the log.
    Log::info("share kit: board opened with text '%s', image %s, link %s, platforms %s",
              share.text.c_str(), share.imagePath.c_str(), share.targetUrl.c_str(),
              joined(share.platforms).c_str());
}

}  // namespace tv
