#pragma once

#include <memory>

#include "app/ViewBase.h"

class AmountField;

// Withdrawal (view 26): a whole amount of at least 1 paid out of the balance; a success goes
// back, a refusal shows the server's message and stays.
class TiXianView : public ViewBase {
public:
    static constexpr const char* kLayout = "2_NewUi_tixian/2_NewUi_tixian.ExportJson";
    enum Tag { kTagSubmit = 2 };

    explicit TiXianView(int viewId);
    ~TiXianView() override;

    void onEnter() override;
    void onExit() override;

    AmountField* amountField() const { return m_amount.get(); }

private:
    void onSubmit();

    std::unique_ptr<AmountField> m_amount;
};
