#pragma once

#include <memory>

#include "account/NewPayPasswordRows.h"
#include "app/ViewBase.h"

class ResponseResult;

// The new pay password (view 39), typed twice in two rows of six boxes; it must be six digits,
// the rule every payment checks too.
class SheziPayPwdView : public ViewBase {
public:
    static constexpr const char* kLayout =
        "2_NewUi_xiugaizhifumima/2_NewUi_xiugaizhifumima.ExportJson";
    static constexpr const char* kEmptyText = NewPayPasswordRows::kEmptyText;
    static constexpr const char* kMismatchText = NewPayPasswordRows::kMismatchText;
    static constexpr const char* kRuleText = NewPayPasswordRows::kRuleText;
    static constexpr const char* kSetText = "设置支付密码成功";
    static constexpr const char* kFailedText = "支付密码设置失败";
    enum Tag { kTagSubmit = 2 };

    explicit SheziPayPwdView(int viewId);
    ~SheziPayPwdView() override;

    void onEnter() override;
    void onExit() override;

    PayPasswordBoxes* row(int index) const { return m_rows ? m_rows->row(index) : nullptr; }

private:
    void submit();
    void onSuccess(const ResponseResult& result);

    std::unique_ptr<NewPayPasswordRows> m_rows;
};
