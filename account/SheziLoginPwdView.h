/*
 * Declares the login password screen, with its layout path, messages and length limits as
 * constants and three owned input fields.
 */
#pragma once

#include <memory>

#include "app/ViewBase.h"

class InputCtrl;

// Changing the login password (view 38, celebrity edition): current, new and confirmation.
class SheziLoginPwdView : public ViewBase {
public:
    static constexpr const char* kLayout =
        "2_NewUi_xiugaidenglumima/2_NewUi_xiugaidenglumima.ExportJson";
    static constexpr const char* kNoCurrentText = "请输入现有密码";
    static constexpr const char* kMismatchText = "输入密码不一致";
    static constexpr const char* kLengthText = "密码长度为6-16位";
    static constexpr const char* kChangedText = "修改密码成功";
    static constexpr float kMessageSeconds = 1.0f;
    // Both limits are allowed lengths: 5 and 17 are refused, 6 and 16 pass. kLengthText spells out
    // the same numbers, so they change together.
    static constexpr size_t kMinLength = 6;
    static constexpr size_t kMaxLength = 16;
    enum Tag { kTagSend = 2 };

    explicit SheziLoginPwdView(int viewId);
    // Defined in the .cpp, where InputCtrl is a complete type, as the unique_ptr members need to
    // delete it.
    ~SheziLoginPwdView() override;

    void onEnter() override;
    void onExit() override;

private:
    void sendNewPassWord();
    void onChangePwSucc();

    std::unique_ptr<InputCtrl> m_newPwd;
    std::unique_ptr<InputCtrl> m_confirmPwd;
    std::unique_ptr<InputCtrl> m_oldPwd;
};
