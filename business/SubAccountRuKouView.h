#pragma once

#include "app/ViewBase.h"

namespace tv {
class CheckBox;
}  // namespace tv

// The terms of creating a sub-account (view 84): only with the agreement ticked does "create"
// open the creation wizard.
class SubAccountRuKouView : public ViewBase {
public:
    static constexpr const char* kLayout =
        "2_NewUi_chuangjianzizhanghaoxuzhi/2_NewUi_chuangjianzizhanghaoxuzhi.ExportJson";
    enum Tag { kTagCreate = 2, kTagAgree, kTagAgreement };

    explicit SubAccountRuKouView(int viewId);

    void onEnter() override;

    bool isAgreed() const;

private:
    tv::CheckBox* m_agreement = nullptr;
};
