#pragma once

#include <string>

#include "platform/host/DesktopHostConfig.h"
#include "platform/host/HostActivity.h"
#include "platform/host/PictureFolder.h"

namespace tv {

// The host of the desktop program. It answers like a phone would, always on a later frame through
// the scheduler's main-thread queue; the answers carry copies of what they need, so a host that is
// destroyed before they run leaves nothing dangling.
class DesktopHost : public HostActivity {
public:
    explicit DesktopHost(DesktopHostConfig config);

    const DesktopHostConfig& config() const { return m_config; }
    // The account the login page answers with from now on (none: it closes without one).
    void setProfile(std::optional<HostProfile> profile) { m_config.profile = std::move(profile); }
    int imeInputType() const { return m_imeInputType; }

    void uploadSign(int type) override;
    void setIMEInputType(int type) override;
    void takePhoto(int type) override;
    void liuCarema() override;
    void paiZhao() override;
    void doLogin() override;
    int getPayPwdFlag() override;
    void doXuanCaiQuan() override;
    void doShadowInstance() override;
    void doSetPayPwdInstance() override;
    void doModifyLoginPwd() override;
    void doLogout() override;
    void doUpdateHead(const std::string& path) override;
    void uploadClothes(int type, int id, const std::string& path) override;
    void uploadImg() override;
    void uploadRenZhen(int type, int id) override;
    void uploadRealPhoto(int type) override;
    void CheckUpdate(const std::string& version, const std::string& url) override;
    void getMapXY() override;
    void JumpToChat() override;
    void openUrl(const std::string& url) override;
    void pay(const std::string& url) override;

private:
    // Copies the next picture into the writable directory and answers with the copy's path.
    void handOverPicture(const char* source);
    std::string copyIntoWritable(const std::string& picture, const char* source) const;

    DesktopHostConfig m_config;
    PictureFolder m_pictures;
    int m_imeInputType = 0;
};

}  // namespace tv
