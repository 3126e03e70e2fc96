#pragma once

#include <string>

#include "app/ViewBase.h"
#include "business/PermissionSwitches.h"
#include "business/SubAccountForm.h"

namespace tv {
class Text;
}  // namespace tv

// The celebrity edition's sub-account wizard (view 85): the account, registered at once by the
// server, then its five permissions; no payment.
class MingrenSubAccountView : public ViewBase {
public:
    static constexpr const char* kLayout =
        "2_NewUi_MingXing_chuangjianizizhanghao/2_NewUi_MingXing_chuangjianizizhanghao.ExportJson";
    enum Tag { kTagCode = 2, kTagRegister, kTagSave };

    explicit MingrenSubAccountView(int viewId);

    void onEnter() override;

    bool isOnRights() const;
    const std::string& subId() const { return m_subId; }
    const PermissionSwitches& switches() const { return m_switches; }

private:
    void bindForm();
    void initPrivate();
    void step1();
    void step2();
    void askCode();
    void registerAccount();
    void save();
    void onSubmitZiliaoBack(const std::string& subId);
    void onQuanxianBack();

    tv::Widget* m_accountPanel = nullptr;
    tv::Widget* m_rightsPanel = nullptr;
    SubAccountForm m_form;
    std::string m_subId;
    PermissionSwitches m_switches;
};
