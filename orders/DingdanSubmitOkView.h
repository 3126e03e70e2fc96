#pragma once

#include "app/ViewBase.h"

// The order-submitted page (view 54), opened with [order id, amount]: hands the order to the
// payment screens, or goes back to the page that opened the form. Both drop the requirement.
class DingdanSubmitOkView : public ViewBase {
public:
    static constexpr const char* kLayout =
        "2_NewUi_yitijiaodingdan/2_NewUi_yitijiaodingdan.ExportJson";

    explicit DingdanSubmitOkView(int viewId);

    void onEnter() override;
    void onBackKey() override;

private:
    void pay();
    std::string orderId() const;
};
