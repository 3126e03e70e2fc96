#pragma once

#include <memory>
#include <string>

#include "app/ViewBase.h"
#include "orders/OrderDeskList.h"
#include "orders/RequestGate.h"
#include "platform/engine/RefPtr.h"

class TabBarCtrl;
class WaitingOrderRes;
class WaitingDaPeiRes;
class CompleteOrderRes;
template <class Row>
class OrderGMTabRes;

namespace tv {
class TextField;
}

// The stylist's order desk (view 91, user edition): orders waiting for a reply, waiting for the
// outfit and finished. The stylist accepts or rejects (with a quick reply or typed reason) an
// order, starts dressing it and opens its detail.
class OrderGMView : public ViewBase {
public:
    static constexpr const char* kLayout =
        "2_NewUi_daren_dingdanuanli/2_NewUi_daren_dingdanuanli.ExportJson";
    static constexpr int kPageSize = 4;
    static constexpr float kRowPitch = 165;
    static constexpr const char* kNoRightText = "无操作权限";
    static constexpr const char* kNoDressRightText = "无此操作权限";

    explicit OrderGMView(int viewId);
    ~OrderGMView() override;

    void onEnter() override;
    void onExit() override;

    int selectedTab() const;
    OrderDeskList& desk() { return m_desk; }
    void onTabChange(TabBarCtrl* bar);

private:
    void updateTabShow();
    void request(int pageNo);
    void onTabDataBack1(const OrderGMTabRes<WaitingOrderRes>& tab);
    void onTabDataBack2(const OrderGMTabRes<WaitingDaPeiRes>& tab);
    void onTabDataBack3(const OrderGMTabRes<CompleteOrderRes>& tab);
    void fillWaiting(tv::Widget* row, const WaitingOrderRes& order);
    void onAccpetBack();
    void accept(const std::string& orderId);
    void dress(const std::string& orderId, int requester);
    void openReject(const std::string& orderId);
    void sendReject();
    void onScrollEvent(tv::ScrollEventType type);

    std::unique_ptr<TabBarCtrl> m_tabBar;
    OrderDeskList m_desk;
    tv::RefPtr<tv::Widget> m_replyTemplate, m_dressTemplate, m_doneTemplate;
    tv::Widget* m_rejectPanel = nullptr;
    tv::TextField* m_reason = nullptr;
    std::string m_rejectOrderId;
    RequestGate m_accepting;
};
