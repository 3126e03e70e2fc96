#pragma once

#include <memory>

#include "app/ViewBase.h"

class PayPasswordBoxes;
class ResponseResult;

// The new pay password (view 39), typed twice in two rows of six boxes; it must be six digits,
// the rule every payment checks too.
class SheziPayPwdView : public ViewBase {
public:
    static constexpr const char* kLayout =
        "2_NewUi_xiugaizhifumima/2_NewUi_xiugaizhifumima.ExportJson";
    static constexpr const char* kEmptyText = "密码不能为空";
    static constexpr const char* kMismatchText = "两次密码输入不一致";
    static constexpr const char* kRuleText = "支付密码须为6位数字";
    static constexpr const char* kSetText = "设置支付密码成功";
    static constexpr const char* kFailedText = "支付密码设置失败";
    enum Tag { kTagSubmit = 2 };

    explicit SheziPayPwdView(int viewId);
    ~SheziPayPwdView() override;

    void onEnter() override;
    void onExit() override;

    PayPasswordBoxes* row(int index) const { return index == 0 ? m_row1.get() : m_row2.get(); }

private:
    void submit();
    void onSuccess(const ResponseResult& result);

    std::unique_ptr<PayPasswordBoxes> m_row1;
    std::unique_ptr<PayPasswordBoxes> m_row2;
};
