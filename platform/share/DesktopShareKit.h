#pragma once

#include <string>
#include <vector>

#include "platform/share/ShareKit.h"

namespace tv {

// The share kit of the desktop: the board "opens" by recording the share and writing it to the log
// (keys and secrets never), and the user picks the first platform of the list. The answers reach
// the callback on a later frame through the scheduler's main-thread queue.
class DesktopShareKit : public ShareKit {
public:
    struct Share {
        std::string text;
        std::string imagePath;
        std::string targetUrl;
        std::vector<int> platforms;
    };

    void setAppKey(const std::string& appKey) override;
    void setWeChatAppId(const std::string& appId, const std::string& appSecret) override;
    void setQQAppIdAndAppKey(const std::string& appId, const std::string& appKey) override;
    void setSinaWeiboAppKey(const std::string& appKey, const std::string& appSecret,
                            const std::string& redirectUrl) override;
    void setLogEnable(bool enabled) override;
    void setTargetUrl(const std::string& url) override;
    void setPlatforms(const std::vector<int>& platforms) override;
    void openShare(const std::string& text, const std::string& imagePath,
                   Callback callback) override;

    // How the share ends; kShareSuccess with an empty message unless a test says otherwise.
    void setOutcome(int stCode, const std::string& errorMsg);

    // Null before the first share.
    const Share* lastShare() const { return m_shareCount > 0 ? &m_lastShare : nullptr; }
    int shareCount() const { return m_shareCount; }
    bool logEnabled() const { return m_logEnabled; }
    bool hasAppKey() const { return !m_appKey.empty(); }
    bool hasWeChatKeys() const { return !m_weChatAppId.empty() && !m_weChatSecret.empty(); }
    bool hasQQKeys() const { return !m_qqAppId.empty() && !m_qqAppKey.empty(); }
    bool hasSinaWeiboKeys() const { return !m_sinaAppKey.empty() && !m_sinaSecret.empty(); }

private:
    int chosenPlatform() const { return m_platforms.empty() ? kPlatformNone : m_platforms.front(); }
    void logShare(const Share& share) const;

    std::string m_appKey;
    std::string m_weChatAppId;
    std::string m_weChatSecret;
    std::string m_qqAppId;
    std::string m_qqAppKey;
    std::string m_sinaAppKey;
    std::string m_sinaSecret;
    std::string m_sinaRedirectUrl;
    bool m_logEnabled = false;
    std::string m_targetUrl;
    std::vector<int> m_platforms;
    int m_outcomeCode = kShareSuccess;
    std::string m_outcomeMessage;
    Share m_lastShare;
    int m_shareCount = 0;
};

}  // namespace tv
