#pragma once

#include <memory>
#include <string>

#include "account/NewPayPasswordRows.h"
#include "app/ScreenKeysOff.h"
#include "app/ViewBase.h"

class ResponseResult;

// The pay-password panel of the stylist application (panel 74): the six digits typed twice, in
// two rows of boxes. The password goes into the application record, for the wizard to send.
class SheZhifuPassView : public ViewBase {
public:
    static constexpr const char* kLayout =
        "2_NewUi_xiugaizhifumima/2_NewUi_xiugaizhifumima.ExportJson";
    static constexpr const char* kEmptyText = NewPayPasswordRows::kEmptyText;
    static constexpr const char* kMismatchText = NewPayPasswordRows::kMismatchText;
    static constexpr const char* kFormText = NewPayPasswordRows::kRuleText;
    static constexpr const char* kSetFailText = "支付密码设置失败";
    static constexpr int kTagCommit = 2;

    explicit SheZhifuPassView(int viewId);

    void onEnter() override;
    void onExit() override;
    void onBackKey() override;

    void commit();
    const PayPasswordBoxes* row(int index) const { return m_rows ? m_rows->row(index) : nullptr; }

private:
    void onSetPassBack(const ResponseResult& result);
    void finish();

    std::unique_ptr<NewPayPasswordRows> m_rows;
    ScreenKeysOff m_screenKeys;
};
