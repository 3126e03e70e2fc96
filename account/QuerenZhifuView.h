#pragma once

#include "app/ScreenKeysOff.h"
#include "app/ViewBase.h"

// The payment-success panel (87) of a sub-account order: the balance left; going on hands the
// new sub-account's id to the screen beneath, which paid for it.
class QuerenZhifuView : public ViewBase {
public:
    static constexpr const char* kLayout =
        "2_NewUi_zhifuxiangqing/2_NewUi_zhifuxiangqing.ExportJson";
    static constexpr const char* kSuccessText = "支付成功";
    enum Tag { kTagNext = 2 };

    explicit QuerenZhifuView(int viewId);

    void onEnter() override;
    void onExit() override;
    void onBackKey() override;

    void setInfo(int amount, int subId);
    void updateInfo();
    void pay();
    // Only closes the panel.
    void onPaySuccess();

    int amount() const { return m_amount; }
    int subId() const { return m_subId; }

private:
    int m_amount = 0;
    int m_subId = 0;
    ScreenKeysOff m_screenKeys;
};
