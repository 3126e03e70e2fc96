#pragma once

#include <vector>

#include "app/ViewBase.h"

class ResponseResult;

// The payment method (view 104): the price of the order in the order-pay record and the
// account balance, paid from the balance (the pay password on view 105) or on the host's
// payment page. The opener has written the order id, pay flag and kind into the record.
class PayMethodView : public ViewBase {
public:
    static constexpr const char* kLayout =
        "2_NewUi_xuanzezhifufangshi/2_NewUi_xuanzezhifufangshi.ExportJson";
    static constexpr const char* kSelected = "selected60x60.png";
    static constexpr const char* kUnselected = "select60x60.png";
    static constexpr const char* kShortText = "余额不足";
    static constexpr const char* kNotEnoughText = "账户余额不足";
    static constexpr const char* kInfoPendingText = "正在获取订单信息，请稍候";
    static constexpr float kNotEnoughSeconds = 1.0f;
    // Asked of the server for the pay information of every order paid here.
    static constexpr int kPayType = 4;
    // The value view 40 opens with to set a pay password.
    static constexpr int kSetPayPassword = 2;

    enum Method { kBalance = 0, kOtherPayment = 1 };
    enum Tag { kTagPay = 2, kTagBalance = 3, kTagOther = 4 };

    explicit PayMethodView(int viewId);

    void onEnter() override;
    void onExit() override;

    void setIndex(int index);
    int index() const { return m_index; }
    // The pay information of this order has arrived.
    bool hasPayInfo() const { return m_hasPayInfo; }

private:
    void bindWidgets();
    void onPay();
    void payFromBalance();
    void onPayInfo();
    void onQueryPayPassBack(const ResponseResult& result);
    void onPayResult(int code);
    void requestPayInfo();

    int m_index = kBalance;
    bool m_hasPayInfo = false;
};
