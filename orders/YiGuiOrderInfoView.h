/*
 * Binds the shared service-order detail to the wardrobe layout, answer type and payment kind; the
 * base class calls the overrides while it draws.
 */
#pragma once

#include "orders/ServiceOrderInfoView.h"

// The detail of a wardrobe-decoration order (view 109).
class YiGuiOrderInfoView : public ServiceOrderInfoView {
public:
    static constexpr const char* kLayout =
        "2_NewUi_yigui_dingdanxiangqing/2_NewUi_yigui_dingdanxiangqing.ExportJson";

    explicit YiGuiOrderInfoView(int viewId) : ServiceOrderInfoView(viewId, kLayout) {}

    // The order last received.
    static Shown m_info;

protected:
    void listenDetail() override;
    // Returns the static record, which is still there when a later screen opens.
    const Shown& lastShown() const override { return m_info; }
    int payKind() const override;
    void styleUnpaid() override;
};
