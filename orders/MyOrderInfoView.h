#pragma once

#include <string>

#include "app/ViewBase.h"
#include "protocol/MyOrderSingle.h"

class MyOrderInfoBack;

// One styling order of the user (view 29), opened with its order id: the stylist, the price,
// the requirement, a status sentence and the actions of the status; a failed certification
// also shows its reason, the order's pictures and the outfit picture.
class MyOrderInfoView : public ViewBase {
public:
    static constexpr const char* kLayout =
        "2_NewUi_dingdanxiangqing/2_NewUi_dingdanxiangqing.ExportJson";
    static constexpr int kTagTrack = 2;
    static constexpr float kFailedShift = 100;

    explicit MyOrderInfoView(int viewId);

    void onEnter() override;
    void onExit() override;

    const MyOrderSingle& summary() const { return m_summary; }

private:
    void onUpdataView(const MyOrderInfoBack& order);
    void showStatus(const MyOrderInfoBack& order);
    void showFailedCertification(const MyOrderInfoBack& order);
    void showAction(const char* title, Action action, bool shown = true);
    void moveDown(tv::Widget* widget);
    void pay();

    std::string m_orderId;
    MyOrderSingle m_summary;
};
