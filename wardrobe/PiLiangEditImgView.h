#pragma once

#include <string>

#include "app/ViewBase.h"
#include "protocol/PiLiangEditImgOrderInfo.h"

namespace tv {
class Button;
}  // namespace tv

class MyOrderChangeRes;

// A batch cut-out order (view 69), opened with the order's id: how many garments, the total,
// when and which order; by its state it is paid through the payment screens, cancelled or
// deleted. The order seen last is kept for the next visit, which shows it until its own order
// arrives; the buttons act only on the order the screen was opened for.
class PiLiangEditImgView : public ViewBase {
public:
    static constexpr const char* kLayout =
        "2_NewUi_piliangkoutu_2/2_NewUi_piliangkoutu_2.ExportJson";
    static constexpr const char* kCancelText = "取消订单";
    static constexpr const char* kDeleteText = "删除订单";
    static constexpr const char* kPayText = "付款";
    static constexpr const char* kPaidText = "已付款";
    static constexpr const char* kFinishedText = "已完成";
    static constexpr const char* kYuan = "￥";
    enum Status { kUnpaid = 0, kPaid = 1, kFinished = 7 };
    enum Change { kCancel = 1, kDelete = 2 };

    explicit PiLiangEditImgView(int viewId);

    void onEnter() override;
    void onExit() override;

    // Null: draws what the screen holds.
    void onInfoBack(const PiLiangEditImgOrderInfo* info);
    void onCancelBack(const MyOrderChangeRes& result);

    static const PiLiangEditImgOrderInfo& info() { return m_info; }
    // Forgets the order seen last (tests).
    static void resetInfo() { m_info = PiLiangEditImgOrderInfo(); }
    std::string orderId() const { return value().asString(); }
    // Whether the order shown is the one the screen was opened for.
    bool showsItsOrder() const;

private:
    void pay();
    void cancelOrDelete();
    void showButtons();

    static PiLiangEditImgOrderInfo m_info;
    tv::Button* m_payButton = nullptr;
    tv::Button* m_changeButton = nullptr;
};
