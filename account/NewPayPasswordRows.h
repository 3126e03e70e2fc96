#pragma once

#include <memory>
#include <string>

#include "account/PayPasswordBoxes.h"

class ViewBase;

// The two rows of six boxes in which a new pay password is typed twice ("Panel_1/Panel_mima"
// and "Panel_1_0/Panel_mima" of the view), and what keeps what was typed from being set.
class NewPayPasswordRows {
public:
    static constexpr const char* kEmptyText = "密码不能为空";
    static constexpr const char* kMismatchText = "两次密码输入不一致";
    static constexpr const char* kRuleText = "支付密码须为6位数字";

    explicit NewPayPasswordRows(const ViewBase& view);

    // The message to show, or null when both rows hold the same password and it can pay.
    const char* problem() const;
    // What the first row holds.
    std::string password() const { return m_rows[0]->text(); }
    PayPasswordBoxes* row(int index) const { return m_rows[index == 0 ? 0 : 1].get(); }

private:
    std::unique_ptr<PayPasswordBoxes> m_rows[2];
};
