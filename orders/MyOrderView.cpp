/*
 * Shows the user's orders as a scrolling list that grows page by page, with buttons that depend on
 * order type and status. Opening the view or changing the tab sends a request; onUpdataList checks
 * that the answer fits the current tab and passes new orders to addRow, which clones one of two
 * templates and has it filled. Rows are named by order id, which links the widget to its copy in
 * m_rows. A cancel or delete goes out through change, which remembers the id so onOrderChangeBack
 * can take the right row away.
 */
#include "orders/MyOrderView.h"

#include <algorithm>

#include "app/GlobalUtils.h"
#include "app/OrderPayVo.h"
#include "app/TipsManager.h"
#include "app/ViewManger.h"
#include "orders/OrderHandOver.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/RelativeLayoutParameter.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "protocol/MyOrderChangeHandler.h"
#include "protocol/MyOrderChangeRes.h"
#include "protocol/MyOrderListHandler.h"
#include "protocol/MyOrderListRes.h"
#include "protocol/NetHttp.h"

namespace {

constexpr tv::Color3B kAccent{175, 100, 204};
constexpr tv::Color3B kGrey{128, 128, 128};
constexpr tv::Color3B kWhite{255, 255, 255};
constexpr const char* kCancelReason = "取消订单";
constexpr const char* kDeleteReason = "删除订单";

// What each status of a styling row offers: button 1 and button 2.
enum class Act { None, Cancel, Pay, Track, SendPhoto, Delete, Comment };

struct StylingRow {
    Act first;
    Act second;
};

// A status not listed, 8 among them, gets no buttons at all. For statuses 3 and 6 setData may
// still take the second action away.
StylingRow stylingActs(int status) {
    switch (status) {
        case 0:
            return {Act::Cancel, Act::Pay};
        case 1:
        case 2:
            return {Act::Track, Act::None};
        case 3:
            return {Act::Track, Act::SendPhoto};
        case 4:
        case 5:
        case 7:
        case 9:
        case 12:
            return {Act::Track, Act::Delete};
        case 6:
            return {Act::Track, Act::Comment};
        case 10:
            return {Act::Delete, Act::None};
        default:
            return {Act::None, Act::None};
    }
}

const char* titleOf(Act act) {
    switch (act) {
        case Act::Cancel:
            return "取消订单";
        case Act::Pay:
            return "付款";
        case Act::Track:
            return "订单跟踪";
        case Act::SendPhoto:
            return "回传照片";
        case Act::Delete:
            return "删除订单";
        case Act::Comment:
            return "评论订单";
        case Act::None:
            break;
    }
    return "";
}

std::string serviceKind(int type) {
    switch (type) {
        case MyOrderSingle::kSubAccount:
            return "创建子账号";
        case MyOrderSingle::kWardrobeDecoration:
            return "装修衣柜";
        case MyOrderSingle::kBatchCutOut:
            return "批量抠图";
        case MyOrderSingle::kPaidPhoto:
            return "付费拍照";
        default:
            return "";
    }
}

ViewManger* views() { return ViewManger::getInstance(); }

}  // namespace

MyOrderView::MyOrderView(int viewId) : ViewBase(viewId) {}

MyOrderView::~MyOrderView() = default;

std::string MyOrderView::stylingStatusText(int status) {
    switch (status) {
        case 0:
            return "待付款";
        case 1:
        case 2:
            return "已付款";
        case 3:
            return "待认证";
        case 4:
            return "被拒绝";
        case 5:
            return "已过期";
        case 6:
            return "待评论";
        case 7:
            return "已完成";
        case 8:
            return "自己穿搭";
        case 9:
        case 12:
            return "已退款";
        case 10:
            return "已取消";
        default:
            return "";
    }
}

// The codes differ from those of styling orders: 9 reads as refund pending here and as refunded
// there, and 2, 3, 4, 6 and 8 have no text.
std::string MyOrderView::serviceStatusText(int status) {
    switch (status) {
        case 0:
            return "待付款";
        case 1:
            return "已付款";
        case 5:
            return "已过期";
        case 7:
            return "已完成";
        case 9:
            return "待退款";
        case 10:
            return "已取消";
        case 12:
            return "已退款";
        default:
            return "";
    }
}

tv::Widget* MyOrderView::rowOf(const std::string& orderId) const {
    return m_list ? dynamic_cast<tv::Widget*>(m_list->getChildByName(orderId)) : nullptr;
}

// --- entering and leaving

void MyOrderView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    // The back button and the tabs act as soon as they are touched.
    if (tv::Widget* back = find(kBackButton)) {
        addTempChild(back, kBackTag);
        bindOnFirstTouch(back, [this] { onBackKey(); });
    }
    for (int k = 1; k <= 4; ++k) {
        auto* tab = find<tv::Text>("Panel_caidan/Label_" + std::to_string(k));
        // A tab that is not found is stored as null, so that the position in m_tabs still equals
        // the tab's index.
        m_tabs.push_back(tab);
        if (!tab) continue;
        addTempChild(tab, k + 1);
        bindOnFirstTouch(tab, [this, k] { changeTab(k - 1); });
    }
    m_indicator = find("Panel_caidan/Image_15");
    if (m_indicator) m_indicatorX = m_indicator->position().x;
    showBottomBar(kOrdersTab);
    m_list = find<tv::ScrollView>("ScrollView_main");
    // Both templates have to be taken while they are still in the list, because removeAllChildren
    // empties it just below.
    m_stylingTemplate = takeTemplate(m_list, "Panel_1");
    m_serviceTemplate = takeTemplate(m_list, "Panel_zhanghao");
    if (m_list) {
        m_list->removeAllChildren();
        m_list->addEventListener(
            [this](tv::ScrollView*, tv::ScrollEventType type) { onScroll(type); });
    }
    listen(MyOrderListHandler::kMyOrderListSuccess,
           [this](const MyOrderListRes& list) { onUpdataList(list); });
    listen(MyOrderChangeHandler::kMyOrderChange,
           [this](const MyOrderChangeRes& change) { onOrderChangeBack(change); });
    request(0);
}

void MyOrderView::onExit() {
    m_stylingTemplate.reset();
    stopListening();
    ViewBase::onExit();
}

// pageValue is a number of rows, not of pages: 0 for a fresh tab, then the count already shown.
// The tab index doubles as the status sent.
void MyOrderView::request(int pageValue) {
    NetHttp::getInstance()->queryMyOrderList(m_status, pageValue, kPageSize);
}

void MyOrderView::changeTab(int index) {
    if (index == m_status || index < 0 || index >= static_cast<int>(m_tabs.size())) return;
    if (m_indicator) {
        // Tabs are spaced by the indicator's own width: with a width of 150 and a starting x of
        // 75, tab 2 puts it at 375.
        m_indicator->setPosition(
            tv::Vec2(static_cast<float>(index) * m_indicator->contentSize().width + m_indicatorX,
                     m_indicator->position().y));
    }
    if (m_tabs[m_status]) m_tabs[m_status]->setTextColor(kGrey);
    if (m_tabs[index]) m_tabs[index]->setTextColor(kAccent);
    m_status = index;
    m_shown = 0;
    m_requested = 0;
    // m_pending holds raw pointers to head pictures inside the rows, so their loads are called off
    // before removeAllChildren can destroy them.
    for (tv::ImageView* picture : m_pending) removeLoadImage(picture);
    m_pending.clear();
    if (m_list) {
        m_list->removeAllChildren();
        // onScroll ignores the bottom event while m_loading is false, so shrinking the container
        // cannot set off a page request for the emptied list. resizeList uses the same guard.
        m_loading = false;
        m_list->setInnerContainerSize(m_list->contentSize());
        m_loading = true;
    }
    m_rows.clear();
    request(0);
}

// --- the list

void MyOrderView::onUpdataList(const MyOrderListRes& list) {
    // An answer that comes late, after the user has moved to another tab, carries the old status
    // and is dropped; its rows would otherwise mix with the current ones.
    if (list.status != m_status || !m_list || !m_stylingTemplate || !m_serviceTemplate) return;
    // The hint is tied to the first answer accepted. Later empty answers are silent, such as the
    // one that ends the paging.
    if (!m_answerSeen && list.orders.empty())
        TipsManager::getInstance()->showFloatMsg(kNoOrdersText);
    m_answerSeen = true;
    for (const MyOrderSingle& order : list.orders) {
        // An order that a page repeats is skipped, since a second row of the same name would make
        // rowOf ambiguous.
        if (rowOf(order.orderId)) continue;
        addRow(order);
    }
    resizeList();
}

// The row count is read before addChild, so the new row takes the next slot. Both kinds of row are
// spaced by the height of the styling template: at 200 with three rows present, the fourth gets a
// top margin of 600.
void MyOrderView::addRow(const MyOrderSingle& order) {
    const bool styling = order.orderType == MyOrderSingle::kStyling;
    tv::Widget* row = (styling ? m_stylingTemplate : m_serviceTemplate)->clone();
    row->setName(order.orderId);
    m_rows.push_back(order);
    if (styling) {
        setData(row, order);
    } else {
        setXpOrderShow(row, order);
    }
    const float rowHeight = m_stylingTemplate->contentSize().height;
    tv::RelativeLayoutParameter place(tv::RelativeAlign::ParentTopLeft);
    place.setMargin(
        tv::Margin(0, static_cast<float>(m_list->getChildrenCount()) * rowHeight, 0, 0));
    row->setLayoutParameter(place);
    m_list->addChild(row);
    ++m_shown;
}

void MyOrderView::resizeList() {
    const float rowHeight = m_stylingTemplate->contentSize().height;
    // Six rows of 200 give 6 * 200 + 185 = 1385. If the list itself is taller, its own size is
    // used.
    const float height = static_cast<float>(m_list->getChildrenCount()) * rowHeight + kListFooter;
    const tv::Size view = m_list->contentSize();
    m_loading = false;
    m_list->setInnerContainerSize(height > view.height ? tv::Size(view.width, height) : view);
    m_loading = true;
}

void MyOrderView::onScroll(tv::ScrollEventType type) {
    if (type != tv::ScrollEventType::ScrollToBottom || !m_loading) return;
    // With 6 shown, the first scroll sets m_requested to 12 and asks from row 6; until something
    // arrives, 6 + 5 = 11 is below 12 and further scrolls are ignored. A page of 3 makes 9 + 5 =
    // 14, which lets the next one through and sets 15. If that brings nothing, 14 stays below 15
    // and paging ends.
    if (m_shown + kPageSize - 1 < m_requested) return;
    m_requested = m_shown + kPageSize;
    request(m_shown);
}

void MyOrderView::setData(tv::Widget* row, const MyOrderSingle& order) {
    auto* head = loadImage(row, "Image_head", order.photo);
    if (head) m_pending.push_back(head);
    setText(row, "Label_name", order.name);
    setText(row, "Label_jiage_0", OrderHandOver::price(order.price));
    setText(row, "Label_time_0", order.createDate);
    setText(row, "Label_zhuangtai", stylingStatusText(order.status));
    StylingRow acts = stylingActs(order.status);
    // The status alone does not settle these two: sending photos needs uncertified to be 1, and
    // commenting needs commented to be 0.
    if (order.status == 3 && order.uncertified != 1) acts.second = Act::None;
    if (order.status == 6 && order.commented != 0) acts.second = Act::None;
    const std::string orderId = order.orderId;
    int index = 0;
    for (Act act : {acts.first, acts.second}) {
        auto* button = find<tv::Button>(row, index++ == 0 ? "Button_1" : "Button_2");
        if (!button) continue;
        button->setTouchEnabled(true);
        button->setVisible(act != Act::None);
        if (act == Act::None) continue;
        button->setTitleText(titleOf(act));
        switch (act) {
            case Act::Cancel:
            case Act::Delete:
                bindChange(button, orderId, act == Act::Cancel);
                break;
            case Act::Pay:
                bindOnFirstTouch(button, [orderId] {
                    OrderHandOver::pay(orderId, 1, OrderPayVo::StylingOrder);
                });
                break;
            case Act::Track:
                bindOnFirstTouch(button, [orderId] {
                    views()->showView(ViewId::MyOrderTrackView, tv::Value(orderId));
                });
                break;
            case Act::SendPhoto:
                bindOnFirstTouch(button, [orderId] {
                    views()->showView(ViewId::MyOrderImageBackView, tv::Value(orderId));
                });
                break;
            case Act::Comment:
                bindOnFirstTouch(button, [this, orderId] { openComment(orderId); });
                break;
            case Act::None:
                break;
        }
    }
    onTap(row, [orderId] { views()->showView(ViewId::MyOrderInfoView, tv::Value(orderId)); });
}

void MyOrderView::setXpOrderShow(tv::Widget* row, const MyOrderSingle& order) {
    setText(row, "Label_name", serviceKind(order.orderType));
    setText(row, "Label_time_0", order.createDate);
    setText(row, "Label_jiage_0", OrderHandOver::price(order.price));
    setText(row, "Label_zhuangtai", serviceStatusText(order.status));
    auto* pay = find<tv::Button>(row, "Button_1");
    auto* other = find<tv::Button>(row, "Button_2");
    if (pay) pay->setVisible(false);
    if (other) other->setVisible(false);
    const bool unpaid = order.status == 0;
    const bool deletable = order.status == 5 || order.status == 7 || order.status == 9 ||
                           order.status == 10 || order.status == 12;
    if (pay && unpaid) {
        pay->setVisible(true);
        // order is captured by value, so the handler does not depend on m_rows, whose elements
        // move when it grows or loses a row.
        onTap(pay, [this, order] { payService(order); });
    }
    if (other && (unpaid || deletable)) {
        other->setVisible(true);
        other->setTitleText(unpaid ? kCancelReason : kDeleteReason);
        bindChange(other, order.orderId, unpaid);
    }
    onTap(row, [this, order] { openService(order); });
}

// Acts when the finger goes down, without waiting for release. Cancel and delete go through
// bindChange, which waits for Ended.
void MyOrderView::bindOnFirstTouch(tv::Widget* button, Action action) {
    button->setTouchEnabled(true);
    button->addTouchEventListener([action](tv::Widget*, tv::TouchEventType type) {
        if (type == tv::TouchEventType::Began) action();
    });
}

void MyOrderView::bindChange(tv::Button* button, const std::string& orderId, bool cancel) {
    button->setTouchEnabled(true);
    button->addTouchEventListener(
        [this, button, orderId, cancel](tv::Widget*, tv::TouchEventType type) {
            // Whichever event follows Began turns the title back, so an aborted touch does not
            // leave it white or send the change.
            button->setTitleColor(type == tv::TouchEventType::Began ? kWhite : kAccent);
            if (type == tv::TouchEventType::Ended) change(orderId, cancel);
        });
}

void MyOrderView::change(const std::string& orderId, bool cancel) {
    // onOrderChangeBack takes the id from here, not from the answer. In the request 1 stands for
    // cancel and 2 for delete.
    m_changedOrderId = orderId;
    NetHttp::getInstance()->queryMyOrderChange(orderId, cancel ? 1 : 2,
                                               cancel ? kCancelReason : kDeleteReason);
}

// Looks the order up at touch time instead of keeping a pointer in the handler, because adding or
// removing rows can move the elements of m_rows. Nothing opens if the order has left the list.
void MyOrderView::openComment(const std::string& orderId) {
    for (MyOrderSingle& row : m_rows) {
        if (row.orderId != orderId) continue;
        views()->showView(ViewId::MyOrderCommentView, static_cast<void*>(&row));
        return;
    }
}

void MyOrderView::openService(const MyOrderSingle& order) {
    int view = 0;
    switch (order.orderType) {
        case MyOrderSingle::kBatchCutOut:
            view = ViewId::PiLiangEditImgView;
            break;
        case MyOrderSingle::kPaidPhoto:
            view = ViewId::ShadowPayView;
            break;
        case MyOrderSingle::kWardrobeDecoration:
            view = ViewId::YiGuiOrderInfoView;
            break;
        case MyOrderSingle::kSubAccount:
            view = ViewId::SubAccountOrderInfoView;
            break;
        default:
            return;
    }
    views()->showView(view, tv::Value(order.orderId));
}

void MyOrderView::payService(const MyOrderSingle& order) {
    int kind = OrderPayVo::OtherPayment;
    if (order.orderType == MyOrderSingle::kWardrobeDecoration) kind = OrderPayVo::WardrobePurchase;
    if (order.orderType == MyOrderSingle::kSubAccount) kind = OrderPayVo::SubAccountOrder;
    OrderHandOver::pay(order.orderId, 0, kind);
}

// A cancelled order leaves the list like a deleted one; the rows below move up into its place.
void MyOrderView::onOrderChangeBack(const MyOrderChangeRes& change) {
    // Any orderMsg other than 1 leaves the list as it is. The id is cleared once used, so a
    // repeated answer cannot remove a second row.
    if (change.orderMsg != 1 || m_changedOrderId.empty()) return;
    const std::string orderId = m_changedOrderId;
    m_changedOrderId.clear();
    const auto copy = std::find_if(m_rows.begin(), m_rows.end(), [&](const MyOrderSingle& row) {
        return row.orderId == orderId;
    });
    if (copy != m_rows.end()) m_rows.erase(copy);
    tv::Widget* row = rowOf(orderId);
    if (!row) return;
    const float removedTop =
        row->getLayoutParameter() ? row->getLayoutParameter()->margin().top : 0;
    // The picture is taken out of m_pending as well, or a later changeTab would use a pointer to a
    // destroyed widget.
    if (auto* head = findOptional<tv::ImageView>(row, "Image_head")) {
        removeLoadImage(head);
        m_pending.erase(std::remove(m_pending.begin(), m_pending.end(), head), m_pending.end());
    }
    const float height = row->contentSize().height;
    row->removeFromParent();
    // Both marks drop together, which keeps their distance and with it the paging decision in
    // onScroll: 9 shown with a mark of 15 become 8 and 14, still blocked.
    --m_shown;
    --m_requested;
    for (tv::Node* child : m_list->getChildren()) {
        auto* below = dynamic_cast<tv::Widget*>(child);
        const tv::LayoutParameter* current = below ? below->getLayoutParameter() : nullptr;
        // Rows above keep their place. With rows of 200 at 0, 200 and 400, removing the middle one
        // moves the last from 400 to 200.
        if (!current || current->margin().top <= removedTop) continue;
        std::unique_ptr<tv::LayoutParameter> moved = current->clone();
        tv::Margin margin = moved->margin();
        margin.top -= height;
        moved->setMargin(margin);
        below->setLayoutParameter(moved.get());
    }
}
