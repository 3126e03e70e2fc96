#pragma once

#include <string>
#include <vector>

#include "account/SubAccountPayTarget.h"
#include "app/ViewBase.h"
#include "business/CodeCountdown.h"
#include "business/PermissionSwitches.h"
#include "business/SubAccountForm.h"

namespace tv {
class Text;
}  // namespace tv

// The user edition's sub-account wizard (view 85): the account (created by the server as an
// order), its payment from the balance (panels 86 and 87) or through the host's payment page,
// then its four permissions. Saving them goes back to the sub-account list.
class SubAccountTableView : public ViewBase, public SubAccountPayTarget {
public:
    static constexpr const char* kLayout =
        "2_NewUi_chuangjianzizhanghao/2_NewUi_chuangjianzizhanghao.ExportJson";
    static constexpr const char* kBadCodeText = "验证码错误";
    static constexpr const char* kShortOfMoneyText = "余额不足";
    static constexpr const char* kPayingText = "正在确认支付结果，请稍候";
    static constexpr const char* kChosen = "selected60x60.png";
    static constexpr const char* kNotChosen = "select60x60.png";
    static constexpr const char* kCountdownTimer = "onTimer";
    static constexpr float kMessageSeconds = 1.0f;
    // Sub-account orders are asked for and paid with this pay type.
    static constexpr int kPayType = 4;
    static constexpr int kSystemReturnAddress = 0;
    enum Step { kAccountStep = 0, kPaymentStep = 1, kRightsStep = 2 };
    enum Method { kBalance = 0, kHostPage = 1 };
    enum Tag { kTagNext = 2, kTagCode, kTagBalance, kTagHostPage };

    explicit SubAccountTableView(int viewId);

    void onEnter() override;
    void onExit() override;

    // Panel 87 hands the paid sub-account's id back.
    void onPaySuccess(int subId) override;
    void onPayResult(int code);

    void next();
    void setIndex(int method);
    int step() const { return m_step; }
    int payMethod() const { return m_payMethod; }
    int subId() const { return m_subId; }
    const std::string& orderId() const { return m_orderId; }
    bool isAwaitingHostPayment() const { return m_awaitingHostPayment; }
    const PermissionSwitches& switches() const { return m_switches; }

private:
    void bindForm();
    void initPrivate();
    void showStep(int step, const char* caption, const char* panel);
    void step1();
    void step2();
    void step3();
    void askCode();
    void submitAccount();
    void pay();
    void payFromBalance();
    void onSubmitZiliaoBack(const std::string& orderId);
    void onPayInfoBack(const std::vector<int>& balanceAndPrice);
    void onQuerySubBack(int subId);
    void onQuanxianBack();

    CodeCountdown m_countdown{*this, kCountdownTimer};
    int m_step = kAccountStep;
    SubAccountForm m_form;
    int m_subId = 0;
    std::string m_orderId;
    int m_payMethod = kBalance;
    // From the host's payment page until the server has said whether the order is paid: no
    // second payment meanwhile.
    bool m_awaitingHostPayment = false;
    PermissionSwitches m_switches;
};
