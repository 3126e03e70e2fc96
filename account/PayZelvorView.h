#pragma once

#include <memory>
#include <vector>

#include "app/ViewBase.h"

class PayPasswordEntry;

// The account payment (view 105): the six-digit pay password for the order in the order-pay
// record, paid from the balance; a success shows the result (view 106).
class PayZelvorView : public ViewBase {
public:
    static constexpr const char* kLayout =
        "2_NewUi_zelvorzhanghuzhifu/2_NewUi_zelvorzhanghuzhifu.ExportJson";
    static constexpr const char* kSuccessText = "支付成功";
    enum Tag { kTagPay = 2 };

    explicit PayZelvorView(int viewId);
    ~PayZelvorView() override;

    void onEnter() override;
    void onExit() override;

    void pay();
    PayPasswordEntry* entry() const { return m_entry.get(); }

private:
    void onMimaSuccess();

    std::unique_ptr<PayPasswordEntry> m_entry;
};
