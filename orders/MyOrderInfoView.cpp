/*
 * Fetches one order by its id and turns its status into a sentence and a set of buttons.
 * onUpdataView fills the fields from the reply, hides the action buttons and calls showStatus,
 * which brings back those the status allows. Their taps open the send-back or comment screen,
 * start the payment, or ask the server to cancel or delete the order. m_summary is rebuilt from
 * each reply and lent to the comment screen by pointer, so it must stay valid until that screen
 * has copied it.
 */
#include "orders/MyOrderInfoView.h"

#include "app/GlobalUtils.h"
#include "app/OrderPayVo.h"
#include "app/ViewManger.h"
#include "orders/OrderHandOver.h"
#include "orders/OrderNineGrid.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollView.h"
#include "protocol/MyOrderInfoBack.h"
#include "protocol/MyOrderInfoHandler.h"
#include "protocol/NetHttp.h"

namespace {

// Prefix for widgets inside the scrolling part. Panel_quxiao and Panel_shanchu are looked up
// without it because they lie outside.
constexpr const char* kCenter = "ScrollView_center/";
constexpr tv::Color3B kGreyTitle{153, 153, 153};
// Where the outfit's nine-grid goes in the picture panel, beside the photo.
const tv::Rect kGridBox(10, 10, 400, 400);

ViewManger* views() { return ViewManger::getInstance(); }

}  // namespace

MyOrderInfoView::MyOrderInfoView(int viewId) : ViewBase(viewId) {}

void MyOrderInfoView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    m_orderId = value().asString();
    bindBack();
    bindClick(std::string(kCenter) + "Panel_3", kTagTrack,
              [this] { views()->showView(ViewId::MyOrderTrackView, tv::Value(m_orderId)); });
    // Registered before the query goes out, so the reply cannot arrive unheard.
    listen(MyOrderInfoHandler::kMyOrderInfoBack,
           [this](const MyOrderInfoBack& order) { onUpdataView(order); });
    NetHttp::getInstance()->queryMyOrderInfo(m_orderId);
}

void MyOrderInfoView::onExit() {
    stopListening();
    ViewBase::onExit();
}

void MyOrderInfoView::onUpdataView(const MyOrderInfoBack& order) {
    // Starts from a blank row, so nothing from an earlier reply survives in it.
    m_summary = MyOrderSingle();
    m_summary.orderId = m_orderId;
    m_summary.name = order.name;
    m_summary.createDate = order.createDate;
    m_summary.price = order.price;
    m_summary.photo = order.photo;
    m_summary.commented = 0;
    m_summary.status = 0;
    const std::string center = kCenter;
    setText(center + "Panel_yigui/Label_xuanxiang", "已整理" + order.date);
    setText(center + "Panel_jijie/Label_xuanxiang", order.season);
    setText(center + "Panel_changhe/Label_xuanxiang", order.occasion);
    setText(center + "Panel_fengge/Label_xuanxiang", order.style);
    setText(center + "Panel_shenfen/Label_xuanxiang", order.identity);
    setText(center + "Panel_beizhu/Label_xuanxiang", order.demand);
    loadImage(center + "Panel_dingdan/Image_head", order.photo);
    setText(center + "Panel_dingdan/Label_fensi", order.name);
    setText(center + "Panel_dingdan/Label_jiage", OrderHandOver::yuan(order.price));
    setText(center + "Panel_dingdanxiangqing/Label_time", order.createDate);
    setText(center + "Panel_dingdanxiangqing/Label_num", m_orderId);
    // With the buttons hidden first, showStatus only has to reveal what it needs, and a later
    // reply with another status keeps no button of the former one.
    for (const char* button : {"Panel_quxiao/Button_quxiao", "Panel_quxiao/Button_fukuan",
                               "Panel_shanchu/Button_shanchu"})
        if (tv::Widget* widget = find(button)) widget->setVisible(false);
    // Shown again here because statuses 4 and 10 hide it.
    if (tv::Widget* track = find(center + "Panel_3")) track->setVisible(true);
    showStatus(order);
}

// A null title keeps the text the button already has. With shown false the panel still appears,
// but the button is hidden and the action is not bound, so a null action may be passed.
void MyOrderInfoView::showAction(const char* title, Action action, bool shown) {
    if (tv::Widget* panel = find("Panel_shanchu")) panel->setVisible(true);
    auto* button = find<tv::Button>("Panel_shanchu/Button_shanchu");
    if (!button) return;
    if (title) button->setTitleText(title);
    button->setVisible(shown);
    if (shown) onTap(button, std::move(action));
}

void MyOrderInfoView::showStatus(const MyOrderInfoBack& order) {
    // A copy, so that the actions below carry the id themselves and need no access to the view.
    const std::string orderId = m_orderId;
    // The number selects the change: 2 deletes the order, and 1, used for an unpaid one, cancels
    // it.
    const auto remove = [orderId] {
        NetHttp::getInstance()->queryMyOrderChange(orderId, 2, "删除订单");
    };
    const auto sendPhoto = [orderId] {
        views()->showView(ViewId::MyOrderImageBackView, tv::Value(orderId));
    };
    std::string sentence;
    switch (order.status) {
        // An unpaid order has two buttons of its own in Panel_quxiao; the other statuses with an
        // action share the single button in Panel_shanchu.
        case 0: {
            sentence = "订单待付款";
            if (tv::Widget* panel = find("Panel_quxiao")) panel->setVisible(true);
            if (tv::Widget* cancel = find("Panel_quxiao/Button_quxiao")) {
                cancel->setVisible(true);
                onTap(cancel, [orderId] {
                    NetHttp::getInstance()->queryMyOrderChange(orderId, 1, "取消订单");
                });
            }
            if (tv::Widget* pay = find("Panel_quxiao/Button_fukuan")) {
                pay->setVisible(true);
                onTap(pay, [this] { this->pay(); });
            }
            break;
        }
        case 3:
            // The certification splits this status further: 0 waits for a photo, 1 is being judged
            // and 2 has failed. With any other value just the panel is shown and the sentence
            // stays empty.
            if (order.identification == 0) {
                sentence = "你可以跟踪穿搭图，让" + order.name + "给你认证";
                showAction("回传照片", sendPhoto);
            } else if (order.identification == 1) {
                sentence = order.name + "正在为你认证";
                showAction("回传照片", nullptr, false);
                if (auto* button = find<tv::Button>("Panel_shanchu/Button_shanchu"))
                    button->setTitleColor(kGreyTitle);
            } else if (order.identification == 2) {
                sentence = "认证不通过，请重新回传照片认证";
                showAction("重新回传照片", sendPhoto);
                showFailedCertification(order);
            } else if (tv::Widget* panel = find("Panel_shanchu")) {
                panel->setVisible(true);
            }
            break;
        case 4:
            sentence = "订单被拒绝";
            showAction(nullptr, remove);
            // A rejected order has nothing to track, so that entry gives way to the panel with the
            // reason.
            if (tv::Widget* track = find(std::string(kCenter) + "Panel_3"))
                track->setVisible(false);
            if (tv::Widget* reason = find(std::string(kCenter) + "Panel_2"))
                reason->setVisible(true);
            setText(std::string(kCenter) + "Panel_2/Panel_jujueliyou/Label_liyou", order.message);
            break;
        case 5:
            // No action is offered here, so the buttons stay hidden as onUpdataView left them.
            sentence = "订单已过期";
            break;
        case 6:
            sentence = "订单待评论";
            showAction("评论订单", [this] {
                // The comment screen casts the untyped pointer straight back to MyOrderSingle, so
                // exactly that type must be passed.
                views()->showView(ViewId::MyOrderCommentView, static_cast<void*>(&m_summary));
            });
            break;
        case 7:
            sentence = "交易完成";
            showAction(nullptr, remove);
            break;
        case 10:
            sentence = "订单已取消";
            showAction(nullptr, remove);
            if (tv::Widget* track = find(std::string(kCenter) + "Panel_3"))
                track->setVisible(false);
            break;
        case 12:
            sentence = "订单已退款";
            showAction(nullptr, remove);
            break;
        // An unknown status clears the sentence and leaves the buttons hidden.
        default:
            break;
    }
    setText(std::string(kCenter) + "Panel_dingdanxiangqing/Label_neirong", sentence);
}

// Shifts a widget by kFailedShift in both its layout margin and its position. A top margin of 20
// becomes 120, and a y of 640 becomes 540, since y grows upwards. The margin is changed on a clone
// because the current parameter is read-only. A null widget is ignored, so callers can pass the
// result of find directly.
void MyOrderInfoView::moveDown(tv::Widget* widget) {
    if (!widget) return;
    if (const tv::LayoutParameter* current = widget->getLayoutParameter()) {
        std::unique_ptr<tv::LayoutParameter> moved = current->clone();
        tv::Margin margin = moved->margin();
        margin.top += kFailedShift;
        moved->setMargin(margin);
        widget->setLayoutParameter(moved.get());
    }
    widget->setPosition(tv::Vec2(widget->position().x, widget->position().y - kFailedShift));
}

// Reveals the reason and the pictures, then makes room for them by moving the tracking entry and
// the picture panel down.
void MyOrderInfoView::showFailedCertification(const MyOrderInfoBack& order) {
    const std::string center = kCenter;
    if (tv::Widget* reason = find(center + "Panel_2")) reason->setVisible(true);
    setText(center + "Panel_2/Panel_jujueliyou/Label_liyou", order.message);
    moveDown(find(center + "Panel_3"));
    tv::Widget* pictures = find(center + "Panel_zhaopian");
    if (pictures) {
        OrderNineGrid::add(pictures, kGridBox, order.garmentImages, this, Sudoku::kNineGrid);
        pictures->setVisible(true);
    }
    // With no address the photo widget keeps the image it has.
    if (!order.collocationImageUrl.empty())
        loadImage(center + "Panel_zhaopian/Image_zhenrenxiu", order.collocationImageUrl);
    moveDown(pictures);
    if (auto* list = find<tv::ScrollView>("ScrollView_center")) {
        tv::Size inner = list->getInnerContainerSize();
        // One shift for each of the two panels moved above, 200 in all: an inner height of 1000
        // becomes 1200. Without it the lowest content could no longer be scrolled into view.
        inner.height += 2 * kFailedShift;
        list->setInnerContainerSize(inner);
    }
}

void MyOrderInfoView::pay() { OrderHandOver::pay(m_orderId, 1, OrderPayVo::StylingOrder); }
