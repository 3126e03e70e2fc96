#pragma once

#include <cstdint>
#include <memory>

#include "app/ViewBase.h"

class InputCtrl;
class ResponseResult;

// The celebrity edition's login (view 1, its first screen): account and password, the way to
// the forgotten password, and a second back key within 8 s ends the app.
class LoginMingrenView : public ViewBase {
public:
    static constexpr const char* kLayout = "NewUi_MingXing_login/NewUi_MingXing_login.ExportJson";
    static constexpr const char* kEmptyText = "账号及密码不能为空";
    static constexpr const char* kBackAgainText = "连续按2次返回键将退出应用";
    static constexpr uint32_t kQuitWithinMs = 8000;
    static constexpr uint8_t kOpaque = 255;
    enum Tag { kTagLogin = 1, kTagForget = 2 };

    explicit LoginMingrenView(int viewId);
    ~LoginMingrenView() override;

    void onEnter() override;
    void onExit() override;
    void onBackKey() override;

    InputCtrl* account() const { return m_account.get(); }
    InputCtrl* password() const { return m_password.get(); }

private:
    void addEvt();
    void delEvt();
    void onLogin();
    void onLoginResult(const ResponseResult& result);

    std::unique_ptr<InputCtrl> m_account;
    std::unique_ptr<InputCtrl> m_password;
    uint32_t m_lastBackTime = 0;
};
