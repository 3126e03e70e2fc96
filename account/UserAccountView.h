#pragma once

#include <memory>

#include "app/ViewBase.h"

class AccountInfoRes;
class TradeRecordList;

// The user's account page (view 98): the balance, recharge (withdrawal in the celebrity
// edition), the way to open a shop, and the trade records in three tabs. Its value is the
// stylist application state (0 under review).
class UserAccountView : public ViewBase {
public:
    static constexpr const char* kLayout =
        "2_NewUi_wodezhanghu_fensi/2_NewUi_wodezhanghu_fensi.ExportJson";
    static constexpr const char* kUnderReviewText = "待审核...";
    static constexpr const char* kWithdrawText = "提现";
    enum Tag { kTagRecharge = 2, kTagOpenShop = 3, kTagWithdraw = 4, kTagFirstTab = 5 };

    explicit UserAccountView(int viewId);
    ~UserAccountView() override;

    void onEnter() override;
    void onExit() override;

    TradeRecordList* records() const { return m_records.get(); }

private:
    void bindEntries();
    void onOpenShop();
    void onUpdataList(const AccountInfoRes& record);
    bool isUnderReview() const;

    std::unique_ptr<TradeRecordList> m_records;
};
