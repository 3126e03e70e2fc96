/*
 * Keeps the list of a user's sub-accounts on screen and lets each be opened or deleted. Entering
 * the view takes a row template from the layout, subscribes to the server's answers and then asks
 * for the list, which is rebuilt whole on every answer. A row carries its account id as tag and
 * its mobile number as name, so the touch code reads both from the widget. Deletion goes from a
 * held row through its button and the confirmation panel to the server, with m_selectedId carrying
 * the id between these steps.
 */
#include "business/SubAccountGMView.h"

#include <string>

#include "app/DataCenter.h"
#include "app/GlobalUtils.h"
#include "app/ViewManger.h"
#include "platform/ui/RelativeLayoutParameter.h"
#include "platform/ui/ScrollView.h"
#include "protocol/DarenSubAccountHandler.h"
#include "protocol/NetHttp.h"
#include "protocol/SubAccount.h"

namespace {

constexpr const char* kDeleteButton = "Image_shanchu";

int loggedInUser() { return DataCenter::getInstance()->m_userId; }

}  // namespace

SubAccountGMView::SubAccountGMView(int viewId) : ViewBase(viewId) {}

void SubAccountGMView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    bindWidgets();
    m_list = find<tv::ScrollView>("ScrollView_mian");
    // Has to come before the list is cleared: the template is one of the list's own children, and
    // addRow() clones it later.
    m_rowTemplate = takeTemplate(m_list, "Panel_1");
    if (m_list) m_list->removeAllChildren();
    if (m_confirmPanel) m_confirmPanel->setVisible(false);
    // Both answers are subscribed to before the first request goes out, so none can arrive without
    // a receiver.
    listen(
        DarenSubAccountHandler::kLookupSubAccountSuccess,
        [this](const std::vector<std::unique_ptr<SubAccount>>& accounts) { onListBack(accounts); });
    listen(DarenSubAccountHandler::kDelSubAccountSuccess, [this] { onDeleted(); });
    requestList();
}

void SubAccountGMView::bindWidgets() {
    bindBack();
    bindClick("Panel_daohang/Button_4", kTagAdd,
              [] { ViewManger::getInstance()->showView(ViewId::SubAccountRuKouView); });
    m_confirmPanel = find("Panel_main3");
    bindClick("Panel_main3/Label_shanchu", kTagConfirmDelete, [this] { confirmDelete(); });
    bindClick("Panel_main3/Label_quxiao", kTagCancelDelete, [this] {
        if (m_confirmPanel) m_confirmPanel->setVisible(false);
    });
}

void SubAccountGMView::requestList() { NetHttp::getInstance()->lookupSubAccount(loggedInUser()); }

// The answer is the whole list: the rows are built afresh from it.
void SubAccountGMView::onListBack(const std::vector<std::unique_ptr<SubAccount>>& accounts) {
    if (!m_list || !m_rowTemplate) return;
    m_list->removeAllChildren();
    int index = 0;
    for (const auto& account : accounts) {
        // The index advances only for an entry that is there, so a null one leaves no gap between
        // the rows.
        if (account) addRow(*account, index++);
    }
    const tv::Size own = m_list->contentSize();
    // Rows are placed by hand, so the scroll height is too: 3 rows need 381, 10 rows need 1270. It
    // never falls below the list's own height.
    const float needed = kRowStep * static_cast<float>(index);
    m_list->setInnerContainerSize(tv::Size(own.width, needed > own.height ? needed : own.height));
}

void SubAccountGMView::addRow(const SubAccount& account, int index) {
    tv::Widget* row = m_rowTemplate->clone();
    setText(row, "Label_goumaishu", account.regDatetime);
    setText(row, "Label_fensishu", account.mobile);
    row->setTag(account.id);
    row->setName(account.mobile);
    row->setActionTag(0);
    tv::RelativeLayoutParameter place(tv::RelativeAlign::ParentTopLeft);
    // The row's place is its top margin: index 0 gives 0, index 2 gives 254.
    place.setMargin(tv::Margin(0, kRowStep * static_cast<float>(index), 0, 0));
    row->setLayoutParameter(place);
    row->setTouchEnabled(true);
    row->addTouchEventListener(
        [this](tv::Widget* sender, tv::TouchEventType type) { onRowTouch(sender, type); });
    // The button carries the id itself, so onDeleteTap() needs no way back to the row.
    if (tv::Widget* button = find(row, kDeleteButton)) {
        button->setTag(account.id);
        button->setVisible(false);
        onTap(button, [this, button] { onDeleteTap(button); });
    }
    m_list->addChild(row);
}

// A tap opens the row's permissions (or only hides its delete button); a hold of a second or
// more shows the delete button of this row alone.
void SubAccountGMView::onRowTouch(tv::Widget* row, tv::TouchEventType type) {
    if (type == tv::TouchEventType::Began) {
        m_touchDownTime = Sys_GetTime();
        m_selectedId = row->tag();
        return;
    }
    if (type == tv::TouchEventType::Cancelled) {
        m_touchDownTime = 0;
        return;
    }
    if (type != tv::TouchEventType::Ended) return;
    // A touch begun at 5000 and ended at 5400 was held 400 and is a tap; ended at 6000 it reaches
    // 1000 and is a hold. Without a recorded start the touch counts as a hold.
    const uint32_t held =
        m_touchDownTime == 0 ? kHoldMilliseconds : Sys_TimeDiff(Sys_GetTime(), m_touchDownTime);
    m_touchDownTime = 0;
    tv::Widget* button = findOptional(row, kDeleteButton);
    if (held >= kHoldMilliseconds) {
        showDeleteButtonOf(row);
        return;
    }
    if (button && button->isVisible()) {
        button->setVisible(false);
        return;
    }
    // SubAccountInfoView reads these by position: the id first, then the number for its title.
    ViewManger::getInstance()->showView(
        ViewId::SubAccountInfoView,
        tv::ValueVector{tv::Value(m_selectedId), tv::Value(row->name())});
}

void SubAccountGMView::showDeleteButtonOf(tv::Widget* row) {
    if (!m_list) return;
    // Going through all rows hides a button left open by an earlier hold.
    for (tv::Node* child : m_list->getChildren())
        if (tv::Widget* button = findOptional(child, kDeleteButton))
            button->setVisible(child == row);
}

void SubAccountGMView::onDeleteTap(tv::Widget* button) {
    m_selectedId = button->tag();
    if (m_confirmPanel) m_confirmPanel->setVisible(true);
    button->setVisible(false);
}

// Sends the id kept by onDeleteTap() and closes the panel without waiting; the rows stay until
// onDeleted().
void SubAccountGMView::confirmDelete() {
    NetHttp::getInstance()->delSubAccount(loggedInUser(), std::to_string(m_selectedId));
    if (m_confirmPanel) m_confirmPanel->setVisible(false);
}

void SubAccountGMView::onDeleted() {
    // Empties the list at once, so the deleted account cannot be tapped while the new list is on
    // its way.
    if (m_list) m_list->removeAllChildren();
    requestList();
}
