#pragma once

#include <memory>

#include "app/ViewBase.h"

class InputCtrl;
class ResponseResult;

// The native login of the user edition (view 1 opened with a value; the plain view 1 is the
// host's login): account and password, with the ways to register and to recover the password.
class LoginView : public ViewBase {
public:
    static constexpr const char* kLayout = "NewUi_User_login/NewUi_User_login.ExportJson";
    static constexpr const char* kEmptyText = "账号及密码不能为空";
    enum Tag { kTagBack = 1, kTagLogin = 2, kTagRegister = 3, kTagForget = 4 };

    explicit LoginView(int viewId);
    ~LoginView() override;

    void onEnter() override;
    void onExit() override;

    InputCtrl* account() const { return m_account.get(); }
    InputCtrl* password() const { return m_password.get(); }

private:
    void onLogin();
    void onLoginResult(const ResponseResult& result);

    std::unique_ptr<InputCtrl> m_account;
    std::unique_ptr<InputCtrl> m_password;
};
