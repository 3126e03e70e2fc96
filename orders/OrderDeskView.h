#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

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

// What the stylist's and the celebrity's order desks (view 91) share: the tab bar over the one
// list of a tab with its count header and paging, the texts of the rows waiting for a reply or
// an outfit, the accept and dress actions with their rights, and the reject panel whose reason
// is typed or picked from the quick replies and then sent.
class OrderDeskView : public ViewBase {
public:
    static constexpr float kRowPitch = 165;
    static constexpr const char* kNoRightText = "无操作权限";
    static constexpr const char* kNoDressRightText = "无此操作权限";
    // What the reject panel sends.
    enum RejectMode { kRejectOrder = 0, kFailCertification = 1 };

    ~OrderDeskView() override;

    int selectedTab() const;
    OrderDeskList& desk() { return m_desk; }
    tv::Widget* rejectPanel() const { return m_rejectPanel; }
    RejectMode rejectMode() const { return m_rejectMode; }
    virtual void onTabChange(TabBarCtrl* bar) = 0;

protected:
    explicit OrderDeskView(int viewId);

    // Tabs at these paths, `selected` shown selected (the change callback is onTabChange).
    void bindTabs(const std::vector<std::string>& paths, int selected);
    TabBarCtrl* tabBar() const { return m_tabBar.get(); }
    // The list "ScrollView_center" with its header "Panel_dingdan"; the templates must have
    // been taken before.
    void bindList();
    // The reject panel "Panel_jujue", hidden, its reason field emptied with the placeholder.
    void bindRejectPanel(const std::string& placeholder);

    // The tab's request of a page; the page size of the selected tab.
    virtual void request(int pageNo) = 0;
    virtual int pageSize() const = 0;
    // The quick-reply set of the reject panel in a mode.
    virtual short rejectPhrases(RejectMode mode) const = 0;
    // The panel has been shown or hidden (the celebrity desk hides its bottom bar meanwhile).
    virtual void onRejectPanelShown(bool shown);

    void fillWaiting(tv::Widget* row, const WaitingOrderRes& order);
    // The rows of a page of the tab waiting for a reply (detail, accept, reject) or for the
    // outfit (detail, dress with the gift-word set given), below the header's count.
    void addReplyRows(const OrderGMTabRes<WaitingOrderRes>& tab, const tv::Widget& rowTemplate,
                      const std::string& ending);
    void addDressRows(const OrderGMTabRes<WaitingDaPeiRes>& tab, const tv::Widget& rowTemplate,
                      const std::string& ending, short giftWords);
    // The rows of a page of finished orders (a tap opens the detail of `detailKind`); `fillRest`
    // writes what the two desks show differently.
    using DoneRowFiller = std::function<void(tv::Widget* row, const CompleteOrderRes& order)>;
    void addDoneRows(const OrderGMTabRes<CompleteOrderRes>& tab, const tv::Widget& rowTemplate,
                     const std::string& ending, int detailKind, const DoneRowFiller& fillRest);
    static void openDetail(int kind, const std::string& orderId);
    void accept(const std::string& orderId);
    void dress(const std::string& orderId, int requester, short giftWords);
    void openReject(const std::string& orderId, RejectMode mode);
    void closeReject();
    void sendReject();
    // The answer to an accept arrived: the gate opens again.
    void acceptAnswered() { m_accepting.reopen(); }

private:
    void onScrollEvent(tv::ScrollEventType type);

    std::unique_ptr<TabBarCtrl> m_tabBar;
    OrderDeskList m_desk;
    tv::Widget* m_rejectPanel = nullptr;
    tv::TextField* m_reason = nullptr;
    std::string m_rejectOrderId;
    RejectMode m_rejectMode = kRejectOrder;
    RequestGate m_accepting;
};
