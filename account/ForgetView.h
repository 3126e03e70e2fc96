/*
 * Holds the state of the password reset: two panels of one layout, the phone input that serves
 * both, and an SmsPasswordStep for code, passwords and countdown. The private methods follow the
 * flow from the number, through the code, to the login.
 */
#pragma once

#include <memory>

#include "account/SmsPasswordStep.h"
#include "app/ViewBase.h"

class InputCtrl;
class ResponseResult;

// The forgotten password (view 4): step 1 the account's eleven-digit mobile number, step 2 the
// texted code and the new password twice; the reset account logs in at once.
class ForgetView : public ViewBase {
public:
    static constexpr const char* kLayout =
        "NewUi_User_zhaohuimima/NewUi_User_zhaohuimima.ExportJson";
    static constexpr const char* kNextNormal = "zhuceNormal.png";
    static constexpr const char* kNextActive = "zhuceActive.png";
    static constexpr const char* kWrongMobileText = "手机号码不正确";
    static constexpr const char* kNoCodeText = "请输入验证码";
    static constexpr const char* kNoPasswordText = "密码不能为空";
    static constexpr const char* kMismatchText = "两次输入的密码不一致";
    static constexpr float kMessageSeconds = 1.0f;
    // Serves as the field's limit, the length a request demands and the point where the next
    // button lights up.
    static constexpr int kMobileLength = 11;
    enum Tag { kTagBack = 1, kTagNext = 2, kTagResend = 3, kTagFinish = 4 };

    explicit ForgetView(int viewId);
    // Defined in the .cpp, where InputCtrl is complete, as unique_ptr needs to delete it.
    ~ForgetView() override;

    void onEnter() override;
    void onExit() override;

    const SmsCountdown& countdown() const { return m_step.countdown(); }

private:
    void createInputs();
    void ClearFirstStep();
    void onMimaChange();
    void OnBtnNextStep();
    void ReGetYanZheng();
    void EnterNextStep();
    void delTimer();
    void OnBtnFinish();
    void onSendYanZheng();
    void onLoginResult(const ResponseResult& result);

    // Tied to this view from construction, but its fields are found only when onEnter calls
    // create.
    SmsPasswordStep m_step{*this};
    tv::Widget* m_step1 = nullptr;
    tv::Widget* m_step2 = nullptr;
    tv::Widget* m_nextBtn = nullptr;
    // Null until onEnter, and still null without the layout's field; FormInput's helpers accept
    // that.
    std::unique_ptr<InputCtrl> m_phoneInput;
};
