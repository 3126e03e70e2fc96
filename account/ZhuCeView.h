/*
 * Declares the registration screen together with the texts, pictures and tags its code uses. The
 * screen owns two input parts, the number field and the code-and-password step, while the widgets
 * are plain pointers looked up in the layout. Those pointers and the number field are filled
 * during onEnter and are null before it.
 */
#pragma once

#include <memory>
#include <string>

#include "account/SmsPasswordStep.h"
#include "app/ViewBase.h"

// Only declared here, which is why the destructor is defined in the source file: the unique_ptr
// needs the full type to delete its input.
class InputCtrl;
class ResponseResult;

// Registration (view 7): step 1 a mobile number and the agreement, step 2 the texted code and
// the password twice; a registered account logs in at once.
class ZhuCeView : public ViewBase {
public:
    static constexpr const char* kLayout = "NewUi_User_zhuce/NewUi_User_zhuce.ExportJson";
    static constexpr const char* kNextNormal = "zhuceNormal.png";
    static constexpr const char* kNextActive = "zhuceActive.png";
    static constexpr const char* kTicked = "selectedTag.png";
    static constexpr const char* kUnticked = "select1.png";
    static constexpr const char* kTakenText = "账号已被注册";
    static constexpr const char* kNoAccountText = "请输入账号";
    static constexpr const char* kNoCodeText = "请输入验证码";
    static constexpr const char* kNoPasswordText = "密码不能为空";
    static constexpr const char* kMismatchText = "两次密码输入不一致";
    // Serves both as the input limit of the number field and as the length at which the next
    // button turns active.
    static constexpr int kMobileLength = 11;
    enum Tag {
        kTagBack = 1,
        kTagBackLabel = 2,
        kTagNext = 3,
        kTagAgree = 4,
        kTagAgreeLabel = 5,
        kTagAgreement = 6,
        kTagResend = 7,
        kTagClearCode = 8,
        kTagFinish = 9,
        kTagPopupOk = 10,
    };

    explicit ZhuCeView(int viewId);
    ~ZhuCeView() override;

    void onEnter() override;
    void onExit() override;

    bool isAgreed() const { return m_agreed; }
    const SmsCountdown& countdown() const { return m_step.countdown(); }

private:
    void bindWidgets();
    void createInputs();
    void onMimaChange();
    void onRadioClick();
    void OnBtnNextStep();
    void EnterNextStep();
    void delTimer();
    void ReGetYanZheng();
    void OnBtnShanChu();
    void OnBtnFinish();
    void ShowTanKuang(bool show);
    void onSendYanZheng();
    void onLoginResult(const ResponseResult& result);

    // Bound to this view from construction, but its fields are created only in createInputs.
    SmsPasswordStep m_step{*this};
    // Mirrors the tag of m_agreeImage. It is false until onEnter presets the tick, and both must
    // change together.
    bool m_agreed = false;
    tv::Widget* m_step1 = nullptr;
    tv::Widget* m_step2 = nullptr;
    tv::Widget* m_nextBtn = nullptr;
    tv::Widget* m_agreeImage = nullptr;
    tv::Widget* m_popup = nullptr;
    tv::Widget* m_resendLabel = nullptr;
    std::unique_ptr<InputCtrl> m_accountInput;
};
