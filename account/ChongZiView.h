#pragma once

#include <memory>
#include <string>

#include "app/ViewBase.h"

class AmountField;

// Recharge (view 25): a whole amount registered with the platform as a recharge order, paid on
// the host's payment page; the screen goes back once the host reports the page closed.
class ChongZiView : public ViewBase {
public:
    static constexpr const char* kLayout =
        "2_NewUi_zhanghuchongzhi/2_NewUi_zhanghuchongzhi.ExportJson";
    enum Tag { kTagNext = 2 };

    explicit ChongZiView(int viewId);
    ~ChongZiView() override;

    void onEnter() override;
    void onExit() override;

    AmountField* amountField() const { return m_amount.get(); }

private:
    void onNext();
    void onPayBack(const std::string& orderId);
    void onPayResult(int code);

    std::unique_ptr<AmountField> m_amount;
    // The payment page is open; a tap now sends nothing.
    bool m_pageOpen = false;
};
