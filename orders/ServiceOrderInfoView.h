#pragma once

#include <string>

#include "app/ViewBase.h"

class MyOrderChangeRes;

// What the two service-order details share (views 109 and 110), opened with the order id: the
// order's number, dates, option line and price, cancel and pay for an unpaid order, delete for
// any other. The last order shown is shown again at once while its answer is on the way; the
// actions wait for the answer of the order this screen was opened with.
class ServiceOrderInfoView : public ViewBase {
public:
    struct Shown {
        int status = 0;
        std::string orderId;
        std::string time;      // "Label_time"
        std::string option;    // "Panel_yigui/Label_xuanxiang"
        std::string validity;  // "Panel_youxiaoqi/Label_xuanxiang"
        int price = 0;
    };

    ServiceOrderInfoView(int viewId, const char* layout);

    void onEnter() override;
    void onExit() override;

    std::string orderId() const { return value().asString(); }
    bool actionsReady() const { return m_actionsReady; }

protected:
    // Called by the subclass with each answer it receives.
    void onDetail(const Shown& order);
    virtual void listenDetail() = 0;
    virtual const Shown& lastShown() const = 0;
    virtual int payKind() const = 0;
    // Unpaid orders: the title colour and the pay button's pictures differ between the two.
    virtual void styleUnpaid() = 0;

private:
    void show(const Shown& order, bool withActions);
    void onChangeBack(const MyOrderChangeRes& change);

    const char* m_layout;
    bool m_actionsReady = false;
};
