#pragma once

#include "app/ViewBase.h"

// One trade record (view 100), handed over as values by the account page that listed it: time,
// amount, what it was for and, in the celebrity edition, the order number.
class AccountItemInfoView : public ViewBase {
public:
    static constexpr const char* kLayout =
        "2_NewUi_mingren_zhanghujiaoyixiangqing/2_NewUi_mingren_zhanghujiaoyixiangqing.ExportJson";

    explicit AccountItemInfoView(int viewId);

    void onEnter() override;
};
