#pragma once

#include <memory>
#include <string>

#include "account/SmsCountdown.h"
#include "app/ViewBase.h"

class InputCtrl;

// Proving the account's mobile number by a texted code before the pay password is changed,
// recovered or set (view 40, its value says which); the code accepted, view 39 takes the
// password.
class SheziPayPwdView1 : public ViewBase {
public:
    static constexpr const char* kLayout =
        "2_NewUi_shezhi_xiugaizhifumima/2_NewUi_shezhi_xiugaizhifumima.ExportJson";
    static constexpr const char* kNoMobileText = "请先验证手机号";
    static constexpr const char* kNoCodeText = "请输入验证码";
    static constexpr const char* kAskCodeText = "获取验证码";
    static constexpr int kCodeLength = 6;
    enum Tag { kTagVerify = 2, kTagAskCode = 3 };

    explicit SheziPayPwdView1(int viewId);
    ~SheziPayPwdView1() override;

    void onEnter() override;
    void onExit() override;

    const SmsCountdown& countdown() const { return m_countdown; }

private:
    void setTitle();
    void onAskCode();
    void onTimer(int secondsLeft);
    void onCountdownDone();
    void onVerify();
    std::string mobile() const;

    SmsCountdown m_countdown{*this};
    std::unique_ptr<InputCtrl> m_codeInput;
    tv::Widget* m_codeButton = nullptr;
};
