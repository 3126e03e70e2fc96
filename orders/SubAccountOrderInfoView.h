/*
 * Binds the shared service-order detail to the sub-account layout, answer type and payment kind;
 * the base class drives the screen through the overrides.
 */
#pragma once

#include "orders/ServiceOrderInfoView.h"

// The detail of a sub-account purchase (view 110).
class SubAccountOrderInfoView : public ServiceOrderInfoView {
public:
    static constexpr const char* kLayout =
        "2_NewUi_zizhanghao_dingdanxiangqing/2_NewUi_zizhanghao_dingdanxiangqing.ExportJson";

    explicit SubAccountOrderInfoView(int viewId) : ServiceOrderInfoView(viewId, kLayout) {}

    // The order last received.
    static Shown m_info;

protected:
    void listenDetail() override;
    // The record is static, so it outlives the screen and the next one can draw it at once.
    const Shown& lastShown() const override { return m_info; }
    int payKind() const override;
    void styleUnpaid() override;
};
