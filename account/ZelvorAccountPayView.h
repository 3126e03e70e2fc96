#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/ScreenKeysOff.h"
#include "app/ViewBase.h"

class PayPasswordEntry;

// The account-payment panel (86) of a sub-account order, over the screen that pays: the amount
// and the six-digit pay password. A success closes it and opens the payment-success panel (87)
// with the balance left and the new sub-account's id.
class ZelvorAccountPayView : public ViewBase {
public:
    static constexpr const char* kLayout =
        "2_NewUi_zelvorzhanghuzhifu/2_NewUi_zelvorzhanghuzhifu.ExportJson";
    static constexpr int kSubAccountOrder = 1;
    enum Tag { kTagPay = 2 };

    explicit ZelvorAccountPayView(int viewId);
    ~ZelvorAccountPayView() override;

    void onEnter() override;
    void onExit() override;
    void onBackKey() override;

    void setInfo(int amount, const std::string& orderId);
    void updateInfo();
    void pay();

    int amount() const { return m_amount; }
    const std::string& orderId() const { return m_orderId; }
    PayPasswordEntry* entry() const { return m_entry.get(); }

private:
    void onMimaSuccess(const std::vector<int>& balanceAndSubId);

    int m_amount = 0;
    std::string m_orderId;
    std::unique_ptr<PayPasswordEntry> m_entry;
    ScreenKeysOff m_screenKeys;
};
