#pragma once

#include <memory>
#include <string>

#include "app/InputCtrl.h"

class ViewBase;

namespace tv {
class Node;
class TextField;
}  // namespace tv

// The account step of both sub-account wizards: the new login's mobile number, its password
// typed twice and the SMS code sent to that number.
class SubAccountForm {
public:
    static constexpr int kMobileLength = 11;
    static constexpr int kPasswordLength = 16;
    static constexpr int kCodeLength = 6;
    static constexpr const char* kNoMobileText = "账号不能为空";
    static constexpr const char* kPasswordMismatchText = "两次密码不一致";
    static constexpr const char* kBadMobileText = "账号错误，须为手机号码";

    struct Field {
        tv::TextField* field = nullptr;
        tv::Node* tips = nullptr;
    };

    void bind(Field mobile, Field password, Field repeat, Field code);
    // The four boxes of the wizards' account step below `panel` of the view: each box image
    // holds its text field ("TextField_1") and its tips ("Label_1").
    void bind(const ViewBase& view, const std::string& panel);

    std::string mobile() const { return textOf(m_mobile); }
    std::string password() const { return textOf(m_password); }
    std::string repeat() const { return textOf(m_repeat); }
    std::string code() const { return textOf(m_code); }

    // The refusal of the mobile number and passwords, in the order they are checked; null when
    // they pass.
    const char* accountRefusal() const;

private:
    static std::string textOf(const std::unique_ptr<InputCtrl>& input);

    std::unique_ptr<InputCtrl> m_mobile;
    std::unique_ptr<InputCtrl> m_password;
    std::unique_ptr<InputCtrl> m_repeat;
    std::unique_ptr<InputCtrl> m_code;
};
