#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tv {

// The social share kit: configured with the app's keys, it opens a share board for a text and a
// picture and reports through the callback twice: when the share starts (platform -1, status
// kShareStart) and when it ends (the chosen platform and its status; kShareSuccess on success).
// One kit per process; use it on the main thread.
class ShareKit {
public:
    using Callback = std::function<void(int platform, int stCode, const std::string& errorMsg)>;
    using Factory = std::function<std::unique_ptr<ShareKit>()>;

    static constexpr int kPlatformNone = -1;
    static constexpr int kShareStart = 100;
    static constexpr int kShareSuccess = 200;

    virtual ~ShareKit() = default;

    // The process's kit, made by the factory on first use (a DesktopShareKit by default), with the
    // given app key applied. Later calls return the same kit and apply their key.
    static ShareKit* create(const std::string& appKey);
    static ShareKit* instance();  // null before the first create
    static void destroyInstance();
    // Takes effect for the next kit made; an empty factory restores the default.
    static void setFactory(Factory factory);

    virtual void setAppKey(const std::string& appKey) = 0;
    virtual void setWeChatAppId(const std::string& appId, const std::string& appSecret) = 0;
    virtual void setQQAppIdAndAppKey(const std::string& appId, const std::string& appKey) = 0;
    virtual void setSinaWeiboAppKey(const std::string& appKey, const std::string& appSecret,
                                    const std::string& redirectUrl) = 0;
    virtual void setLogEnable(bool enabled) = 0;
    virtual void setTargetUrl(const std::string& url) = 0;
    virtual void setPlatforms(const std::vector<int>& platforms) = 0;
    virtual void openShare(const std::string& text, const std::string& imagePath,
                           Callback callback) = 0;
};

}  // namespace tv
