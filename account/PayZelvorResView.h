#pragma once

#include "app/ViewBase.h"

// The payment result (view 106): the balance left after the payment. Leaving it skips the
// pay-password and payment-method screens, back to the screen that started the payment.
class PayZelvorResView : public ViewBase {
public:
    static constexpr const char* kLayout =
        "2_NewUi_zhifuxiangqing/2_NewUi_zhifuxiangqing.ExportJson";
    enum Tag { kTagDone = 2 };

    explicit PayZelvorResView(int viewId);

    void onEnter() override;
    void onBackKey() override;
};
