#pragma once

#include "orders/BackTwiceToQuit.h"
#include "orders/OrderDeskView.h"
#include "orders/RequestGate.h"
#include "platform/engine/RefPtr.h"

class TabBarCtrl;
class WaitingDaPeiRes;
class WaitingValidateRes;
class CompleteOrderRes;
template <class Row>
class OrderGMTabRes;

// The celebrity's order desk (view 91, celebrity edition), the home screen of that edition:
// orders waiting for a reply, for the outfit, for the certification of the photo the requester
// sent back, and finished. The celebrity accepts or rejects an order, dresses it, passes the
// photo or fails it with a reason the requester reads. It comes back on the tab it showed
// last, shows the bottom bar and ends the application on a second back press.
class MingrenOrderGMView : public OrderDeskView {
public:
    static constexpr const char* kLayout =
        "2_NewUi_mingren_dingdanguanli/2_NewUi_mingren_dingdanguanli.ExportJson";
    static constexpr int kTabCount = 4;
    static constexpr int kCertificationTab = 2;
    static constexpr int kPageSize = 4;
    static constexpr int kCertificationPageSize = 2;
    static constexpr float kCertificationPitch = 595;
    static constexpr int kOrdersTab = 1;  // of the celebrity bottom bar
    static constexpr const char* kReasonPlaceholder = "请输入拒绝原因 （50字以内）";

    explicit MingrenOrderGMView(int viewId);
    ~MingrenOrderGMView() override;

    void onEnter() override;
    void onExit() override;
    void onBackKey() override;

    void onTabChange(TabBarCtrl* bar) override;
    // Acts as a tap on the tab.
    void onSlectItem(short index);

private:
    void request(int pageNo) override;
    int pageSize() const override;
    short rejectPhrases(RejectMode mode) const override;
    void onRejectPanelShown(bool shown) override;
    void updateTabShow();
    void onTabDataBack1(const OrderGMTabRes<WaitingOrderRes>& tab);
    void onTabDataBack2(const OrderGMTabRes<WaitingDaPeiRes>& tab);
    void onTabDataBack3(const OrderGMTabRes<CompleteOrderRes>& tab);
    void onTabDataBack4(const OrderGMTabRes<WaitingValidateRes>& tab);
    void onAccpetBack();
    void onRenZhenBack();
    bool mayCertify() const;
    void pass(const std::string& orderId);
    void fail(const std::string& orderId);

    tv::RefPtr<tv::Widget> m_replyTemplate, m_dressTemplate, m_doneTemplate,
        m_certificationTemplate;
    RequestGate m_certifying;
    BackTwiceToQuit m_quit;
};
