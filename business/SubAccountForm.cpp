/*
 * Wraps four text fields in input controls and checks what was typed. The path version of bind()
 * finds each field and its label below a panel and passes them to the other, which sets the
 * keyboard kind and length limit and marks both password inputs. accountRefusal() returns the
 * message for the first rule broken, or null when none is.
 */
#include "business/SubAccountForm.h"

#include <algorithm>

#include "app/ViewBase.h"
#include "business/FieldControl.h"
#include "platform/ui/TextField.h"

void SubAccountForm::bind(const ViewBase& view, const std::string& panel) {
    auto field = [&](const char* box) {
        const std::string path = panel + "/" + box;
        return Field{view.find<tv::TextField>(path + "/TextField_1"), view.find(path + "/Label_1")};
    };
    bind(field("Image_zhanghao"), field("Image_mima"), field("Image_chongfumima"),
         field("Image_yanzhengma"));
}

void SubAccountForm::bind(Field mobile, Field password, Field repeat, Field code) {
    m_mobile = FieldControl::withCursor(mobile.field, mobile.tips, InputCtrl::kKeyboardNumeric,
                                        kMobileLength);
    m_password = FieldControl::withCursor(password.field, password.tips,
                                          InputCtrl::kKeyboardDefault, kPasswordLength);
    m_repeat = FieldControl::withCursor(repeat.field, repeat.tips, InputCtrl::kKeyboardDefault,
                                        kPasswordLength);
    m_code =
        FieldControl::withCursor(code.field, code.tips, InputCtrl::kKeyboardNumeric, kCodeLength);
    if (m_password) m_password->setPassWord(true);
    if (m_repeat) m_repeat->setPassWord(true);
}

const char* SubAccountForm::accountRefusal() const {
    const std::string typed = password();
    // The empty test is needed because two empty passwords would match each other.
    if (typed.empty() || typed != repeat()) return kPasswordMismatchText;
    const std::string number = mobile();
    const bool digits =
        std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
    // The length test also turns down an empty number, for which all_of is true.
    if (number.size() != static_cast<size_t>(kMobileLength) || !digits) return kBadMobileText;
    return nullptr;
}

std::string SubAccountForm::textOf(const std::unique_ptr<InputCtrl>& input) {
    // An input that wasn't created reads as empty, so accountRefusal() can report it without
    // touching a null pointer.
    return input ? input->getString() : std::string();
}
