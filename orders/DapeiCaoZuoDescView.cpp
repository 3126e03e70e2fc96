/*
 * Runs the screen that submits an outfit for an order, with optional gift words. The order id and
 * garment ids arrive in the view's value list. onEnter wires the controls, fills in the
 * requirement and listens for success; submit sends the request, and the success event leaves the
 * screen. The text field only displays the words, which are entered through a separate panel.
 */
#include "orders/DapeiCaoZuoDescView.h"

#include "app/DataCenter.h"
#include "app/GlobalUtils.h"
#include "app/InputCtrl.h"
#include "app/TxtInputView.h"
#include "app/ViewManger.h"
#include "orders/JuJueListView.h"
#include "orders/OrderDeskGlobals.h"
#include "orders/OrderNineGrid.h"
#include "orders/RequirementLabels.h"
#include "platform/ui/TextField.h"
#include "protocol/DarenOrderInfoRes.h"
#include "protocol/DinDanHandler.h"
#include "protocol/NetHttp.h"

namespace {

constexpr const char* kCenter = "ScrollView_center/";

ViewManger* views() { return ViewManger::getInstance(); }

}  // namespace

DapeiCaoZuoDescView::DapeiCaoZuoDescView(int viewId) : ViewBase(viewId) {}

DapeiCaoZuoDescView::~DapeiCaoZuoDescView() = default;

std::string DapeiCaoZuoDescView::orderId() const {
    return valueList().empty() ? std::string() : valueList()[0].asString();
}

std::string DapeiCaoZuoDescView::garmentIds() const {
    // A missing value reads as empty, so the list is never indexed past its end.
    return valueList().size() < 2 ? std::string() : valueList()[1].asString();
}

void DapeiCaoZuoDescView::onEnter() {
    ViewBase::onEnter();
    // Without the layout there is nothing to wire, so no listener is registered either.
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    bindBack();
    const std::string center = kCenter;
    auto* field = find<tv::TextField>(center + "Panel_zengyan/TextField_125");
    bindClick(center + "Panel_jujueyuanyin", 2, [field] {
        auto* picker = dynamic_cast<JuJueListView*>(views()->showPanel(ViewId::JuJueListView));
        // The cast gives null when no panel of this type comes back; the tap then has no further
        // effect.
        if (!picker) return;
        picker->initScroll(zengyantype);
        picker->setComplete(field, nullptr);
    });
    OrderNineGrid::show(find(center + "Panel_zhaopian/Panel_jiugongge"),
                        DataCenter::getInstance()->m_dapeiImages, this, Sudoku::kNineGrid2);
    // The layout may lack the field. m_giftInput is then not created here, and submit sends empty
    // words if it is unset.
    if (field) {
        m_giftInput =
            InputCtrl::create(field, nullptr, nullptr, "UnActive.png", "Active.png", "Error.png");
        field->setMaxLengthEnabled(true);
        field->setMaxLength(50);
        field->setPlaceholder(kPlaceholder);
        field->setTextHorizontalAlignment(tv::TextHAlign::Left);
    }
    bindClick(center + "Button_29_0", 3, [this] { submit(); });
    // Has to run before m_darenOrderInfo is reset further down, since the labels are filled from
    // that record.
    showRequirement();
    if (field) {
        // Direct typing is switched off; a tap on the surrounding panel opens TxtInputView with
        // this field as its target.
        field->setEnabled(false);
        field->setString("");
        field->setPlaceholder(kPlaceholder);
    }
    bindClick(center + "Panel_zengyan", 4, [field] {
        auto* input = dynamic_cast<TxtInputView*>(views()->showPanel(ViewId::TxtInputView));
        if (input && field)
            input->setComplete(field, TxtInputView::kInputText, "赠言", true, 50, "", nullptr, "");
    });
    // The requirement was the composition's to hand over; it is used up here.
    DataCenter::getInstance()->m_darenOrderInfo.reset();
    // The gate is reopened before onBackKey leaves the screen. The callback captures `this`, so it
    // must not outlive the view's time on screen.
    listen(DinDanHandler::kSubmitDapeiSuccess, [this] {
        m_submitting.reopen();
        onBackKey();
    });
}

void DapeiCaoZuoDescView::onExit() {
    // Listening stops before the base class takes the view down, so a late success event cannot
    // call back into it.
    stopListening();
    ViewBase::onExit();
}

// Without a requirement of this order (it never reached the composition) the labels stay as
// laid out.
void DapeiCaoZuoDescView::showRequirement() {
    const DarenOrderInfoRes* record = DataCenter::getInstance()->m_darenOrderInfo.get();
    // A record without an order id is accepted for any order; one that names a different order is
    // ignored.
    if (!record || (!record->orderId.empty() && record->orderId != orderId())) return;
    const std::string info = std::string(kCenter) + "Panel_1/";
    RequirementLabels::show(*this, find(std::string(kCenter) + "Panel_1"), *record);
    setText(info + "Label_pingyu1", record->demand);
    setText(info + "Label_pingyu1_0", record->message);
    setText(info + "Label_dingdanhao1", orderId());
}

void DapeiCaoZuoDescView::submit() {
    // A tap the gate turns away sends nothing, which keeps repeated taps from submitting the order
    // twice.
    if (!m_submitting.tryPass()) return;
    // Read at the moment of sending, so the latest text goes out.
    const std::string words = m_giftInput ? m_giftInput->getString() : "";
    NetHttp::getInstance()->submitDapei(DataCenter::getInstance()->m_userId, orderId(),
                                        garmentIds(), "", "", "", "", words);
}

void DapeiCaoZuoDescView::onBackKey() {
    // The composition screen is taken out of the history before the base class goes back, so
    // neither the back key nor a successful submission returns to it.
    views()->removeFromHistory(ViewId::DapeiCaoZuoView);
    ViewBase::onBackKey();
}
