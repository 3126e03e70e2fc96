#pragma once

#include "orders/OrderDeskView.h"
#include "platform/engine/RefPtr.h"

class TabBarCtrl;
class WaitingDaPeiRes;
class CompleteOrderRes;
template <class Row>
class OrderGMTabRes;

// The stylist's order desk (view 91, user edition): orders waiting for a reply, waiting for the
// outfit and finished. The stylist accepts or rejects (with a quick reply or typed reason) an
// order, starts dressing it and opens its detail. It always opens on the first tab.
class OrderGMView : public OrderDeskView {
public:
    static constexpr const char* kLayout =
        "2_NewUi_daren_dingdanuanli/2_NewUi_daren_dingdanuanli.ExportJson";
    static constexpr int kPageSize = 4;

    explicit OrderGMView(int viewId);
    ~OrderGMView() override;

    void onEnter() override;
    void onExit() override;

    void onTabChange(TabBarCtrl* bar) override;

private:
    void request(int pageNo) override;
    int pageSize() const override { return kPageSize; }
    short rejectPhrases(RejectMode mode) const override;
    void updateTabShow();
    void onTabDataBack1(const OrderGMTabRes<WaitingOrderRes>& tab);
    void onTabDataBack2(const OrderGMTabRes<WaitingDaPeiRes>& tab);
    void onTabDataBack3(const OrderGMTabRes<CompleteOrderRes>& tab);
    void onAccpetBack();

    tv::RefPtr<tv::Widget> m_replyTemplate, m_dressTemplate, m_doneTemplate;
};
