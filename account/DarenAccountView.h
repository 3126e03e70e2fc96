#pragma once

#include <memory>

#include "app/ViewBase.h"

class AccountInfoRes;
class TradeRecordList;

// The stylist's account page (view 99): balance and the amount free of the shop's pledge,
// recharge, withdrawal (celebrity edition), closing the shop, and the trade records in three
// tabs.
class DarenAccountView : public ViewBase {
public:
    static constexpr const char* kLayout =
        "2_NewUi_wodezhanghu_daren/2_NewUi_wodezhanghu_daren.ExportJson";
    static constexpr const char* kComingSoonText = "全新功能即将上线，稍后再约。";
    static constexpr const char* kCloseFailedText = "申请失败";
    static constexpr float kMessageSeconds = 1.0f;
    enum Tag {
        kTagRecharge = 2,
        kTagWithdraw = 3,
        kTagCloseShop = 4,
        kTagConfirmClose = 5,
        kTagCancelClose = 6,
        kTagClosedOk = 7,
        kTagFirstTab = 8,
    };

    explicit DarenAccountView(int viewId);
    ~DarenAccountView() override;

    void onEnter() override;
    void onExit() override;

    TradeRecordList* records() const { return m_records.get(); }
    bool isClosing() const { return m_closing; }

private:
    void bindEntries();
    void onUpdataList(const AccountInfoRes& record);
    void onConfirmClose();
    void onCloseStoreBack(int closed);

    std::unique_ptr<TradeRecordList> m_records;
    tv::Widget* m_closePanel = nullptr;
    tv::Widget* m_closedPanel = nullptr;
    tv::Widget* m_closeButton = nullptr;
    bool m_closing = false;
};
