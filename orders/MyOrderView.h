/*
 * Declares a view that keeps its orders twice: as widgets in m_list, named by order id, and as
 * data in m_rows. Loading runs from request to onUpdataList, and a cancel or delete from change to
 * onOrderChangeBack; both pairs meet through the fields at the end. onEnter has to run before
 * list() or rowOf() find anything.
 */
#pragma once

#include <string>
#include <vector>

#include "app/ViewBase.h"
#include "platform/engine/RefPtr.h"
#include "platform/ui/ScrollView.h"
#include "protocol/MyOrderSingle.h"

namespace tv {
class Button;
class ScrollView;
class Text;
}  // namespace tv

class MyOrderChangeRes;
class MyOrderListRes;

// My orders (view 27): the user's orders six at a time under four status tabs. Styling orders
// and service orders have rows of their own, each with the actions its status allows.
class MyOrderView : public ViewBase {
public:
    static constexpr const char* kLayout = "2_NewUi_wodedingdan/2_NewUi_wodedingdan.ExportJson";
    static constexpr const char* kNoOrdersText = "没有订单";
    static constexpr int kPageSize = 6;
    static constexpr int kOrdersTab = 4;
    static constexpr float kListFooter = 185;

    explicit MyOrderView(int viewId);
    ~MyOrderView() override;

    void onEnter() override;
    void onExit() override;

    int currentStatus() const { return m_status; }
    int shownCount() const { return m_shown; }
    tv::ScrollView* list() const { return m_list; }
    tv::Widget* rowOf(const std::string& orderId) const;
    // The status text of a styling order and of a service order.
    static std::string stylingStatusText(int status);
    static std::string serviceStatusText(int status);

private:
    void changeTab(int index);
    void request(int pageValue);
    void onUpdataList(const MyOrderListRes& list);
    void addRow(const MyOrderSingle& order);
    void setData(tv::Widget* row, const MyOrderSingle& order);
    void setXpOrderShow(tv::Widget* row, const MyOrderSingle& order);
    void onScroll(tv::ScrollEventType type);
    void resizeList();
    void onOrderChangeBack(const MyOrderChangeRes& change);
    void change(const std::string& orderId, bool cancel);
    void bindChange(tv::Button* button, const std::string& orderId, bool cancel);
    void bindOnFirstTouch(tv::Widget* button, Action action);
    void openComment(const std::string& orderId);
    void openService(const MyOrderSingle& order);
    void payService(const MyOrderSingle& order);

    // Index of the current tab, 0 to 3, and also the status sent with requests.
    int m_status = 0;
    int m_shown = 0;
    // The row count the last scroll request reached for; onScroll compares m_shown with it.
    int m_requested = 0;
    // True while scroll events may ask for more; it is false during a resize, not during a
    // request.
    bool m_loading = true;
    bool m_answerSeen = false;
    std::vector<MyOrderSingle> m_rows;
    // Not owned: the pictures live in the rows and must leave here before their row goes.
    std::vector<tv::ImageView*> m_pending;
    // Id of the change awaiting its answer, empty when there is none.
    std::string m_changedOrderId;
    std::vector<tv::Text*> m_tabs;
    tv::Widget* m_indicator = nullptr;
    float m_indicatorX = 0;
    tv::ScrollView* m_list = nullptr;
    tv::RefPtr<tv::Widget> m_stylingTemplate;
    tv::RefPtr<tv::Widget> m_serviceTemplate;
};
