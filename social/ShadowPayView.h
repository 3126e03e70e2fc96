#pragma once

#include <string>

#include "app/ViewBase.h"
#include "protocol/YingZiOrderInfoVo.h"

class MyOrderChangeRes;

// The detail of a paid-photo order (view 19, opened with the order id as a text): unit price,
// number of photos, total, order number and time, and the cancel-or-delete and pay buttons of
// the order's state. It shows and acts on the order it was opened for, once that order's detail
// has arrived.
class ShadowPayView : public ViewBase {
public:
    static constexpr const char* kLayout = "NewUi_MingXing_158/NewUi_MingXing_158.ExportJson";
    enum Status { kUnpaid = 0, kPaid = 1, kFinished = 7 };
    enum ChangeType { kCancel = 1, kDelete = 2 };
    static constexpr const char* kCancelText = "取消订单";
    static constexpr const char* kDeleteText = "删除订单";
    static constexpr const char* kPayText = "付款";
    static constexpr const char* kPaidText = "已付款";
    static constexpr const char* kFinishedText = "已完成";
    static constexpr const char* kUnitPriceSuffix = "元/张";
    static constexpr const char* kYuan = "￥";

    explicit ShadowPayView(int viewId);

    void onEnter() override;

    const std::string& orderId() const { return m_orderId; }
    // Set once the detail of the opened order has arrived.
    bool hasOrder() const { return m_hasOrder; }
    const YingZiOrderInfoVo& order() const { return m_orderInfo; }

private:
    void onInfoBack(const YingZiOrderInfoVo& order);
    void fill();
    void showButtons();
    void onCancelOrDelete();
    void onPay();
    void onOrderChangeBack(const MyOrderChangeRes& change);

    std::string m_orderId;
    YingZiOrderInfoVo m_orderInfo;
    bool m_hasOrder = false;
};
