/*
 * Pages through the user's messages and lets them be marked and deleted. Rows are clones of one
 * template from the layout and carry their own state: the tag tells whether a row is marked, the
 * action tag holds its message id, and getIds() reads the selection back from both. A single
 * button switches between marking everything and deleting, with updateButtonStatus() flipping its
 * mode. A successful deletion empties the list and loads it again from the first page.
 */
#include "social/MessageView.h"

#include <algorithm>

#include "app/DataCenter.h"
#include "app/GlobalUtils.h"
#include "app/ViewManger.h"
#include "platform/engine/DelayTime.h"
#include "platform/engine/FadeIn.h"
#include "platform/engine/FadeOut.h"
#include "platform/engine/Hide.h"
#include "platform/engine/Sequence.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/RelativeLayoutParameter.h"
#include "protocol/MessageVo.h"
#include "protocol/NetHttp.h"

namespace {

constexpr int kSystemMessage = 0;
constexpr const char* kSelectBox = "Image_tu";
constexpr const char* kDate = "Label_name";
constexpr const char* kText = "Label_mingyan";
constexpr const char* kUnreadDot = "Image_2";

int loggedInUser() { return DataCenter::getInstance()->m_userId; }

}  // namespace

MessageView::MessageView(int viewId) : ViewBase(viewId) {}

tv::Widget* MessageView::rowOf(int messageId) const {
    if (!m_list) return nullptr;
    for (tv::Node* child : m_list->getChildren()) {
        auto* row = dynamic_cast<tv::Widget*>(child);
        if (row && row->actionTag() == messageId) return row;
    }
    return nullptr;
}

bool MessageView::isShown(int messageId) const {
    return std::find(m_shownIds.begin(), m_shownIds.end(), messageId) != m_shownIds.end();
}

void MessageView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    bindBack();
    m_list = find<tv::ScrollView>("ScrollView_center");
    m_rowTemplate = takeTemplate(m_list, "Panel_1");
    if (m_rowTemplate) {
        if (tv::Widget* dot = find(m_rowTemplate.get(), kUnreadDot)) dot->setVisible(false);
        if (tv::Widget* box = find(m_rowTemplate.get(), kSelectBox)) box->setVisible(true);
        m_rowTemplate->setTag(0);
        m_rowTemplate->setActionTag(0);
    }
    if (m_list) {
        // Whatever the layout left in the list must go, since addRow() places each row by the
        // number of children already there.
        m_list->removeAllChildren();
        m_list->addEventListener(
            [this](tv::ScrollView*, tv::ScrollEventType type) { onScrollEvent(type); });
    }
    m_confirm = find("Panel_main4");
    m_notice = find("Panel_shanchuchenggong");
    if (m_confirm) m_confirm->setVisible(false);
    if (m_notice) m_notice->setVisible(false);
    onTap(find("Panel_main4/Panel_kuang/Label_queding"), [this] { onConfirmDelete(); });
    onTap(find("Panel_main4/Panel_kuang/Label_quxiao"), [this] {
        if (m_confirm) m_confirm->setVisible(false);
    });
    m_button = find<tv::Button>("Panel_daohang/Button_4");
    listen(MyMsgHandler::kMessagePage,
           [this](const MyMsgHandler::MessageList& page) { onMyAllMsg(page); });
    listen(MyMsgHandler::kDelMyMessageSuccess, [this] { onDelBack(); });
    // The mode starts as false, so this first flip puts a new view into select-all mode.
    updateButtonStatus();
    NetHttp::getInstance()->queryMessage(loggedInUser(), 0, kPageSize);
}

void MessageView::onExit() {
    stopListening();
    ViewBase::onExit();
}

// --- selection

void MessageView::updateButtonStatus() {
    m_selectAllMode = !m_selectAllMode;
    if (!m_button) return;
    m_button->setTag(0);
    const char* picture = m_selectAllMode ? kSelectAllPicture : kDeletePicture;
    m_button->loadTextures(picture, picture, "");
    if (m_selectAllMode) {
        onTap(m_button, [this] {
            selectAll();
            updateButtonStatus();
        });
        return;
    }
    onTap(m_button, [this] {
        // With nothing marked the dialog stays closed, so no deletion with an empty id list is
        // offered.
        if (!getIds().empty() && m_confirm) m_confirm->setVisible(true);
    });
}

// The tag is the state that getIds() reads; the picture only displays it, so the two must change
// together.
void MessageView::markRow(tv::Widget* row, bool selected) {
    row->setTag(selected ? 1 : 0);
    setPicture(row, kSelectBox, selected ? kSelectedPicture : kUnselectedPicture);
}

// Every row, system messages included.
void MessageView::selectAll() {
    if (m_button) m_button->setTag(1);
    if (!m_list) return;
    for (tv::Node* child : m_list->getChildren())
        if (auto* row = dynamic_cast<tv::Widget*>(child)) markRow(row, true);
}

void MessageView::cancelAll() {
    if (m_button) m_button->setTag(0);
    if (!m_list) return;
    for (tv::Node* child : m_list->getChildren())
        if (auto* row = dynamic_cast<tv::Widget*>(child)) markRow(row, false);
}

std::string MessageView::getIds() const {
    std::string ids;
    if (!m_list) return ids;
    for (tv::Node* child : m_list->getChildren()) {
        const auto* row = dynamic_cast<const tv::Widget*>(child);
        // With rows 12, 15 and 18 of which 12 and 18 are marked, the result is "12,18". System
        // rows marked by selectAll() are included.
        if (!row || row->tag() == 0) continue;
        if (!ids.empty()) ids += ",";
        ids += std::to_string(row->actionTag());
    }
    return ids;
}

// In select-all mode a tap starts a selection of its own: every mark goes, then the row flips
// from what it was.
void MessageView::onSelectClick(tv::Widget* row) {
    // Read before cancelAll(), which resets the tag of this row too.
    const bool wasSelected = row->tag() != 0;
    if (m_selectAllMode) {
        cancelAll();
        updateButtonStatus();
    }
    markRow(row, !wasSelected);
    // Removing the last mark returns the button to select-all. This also covers a tap on a marked
    // row in select-all mode: the mode flips to delete, the row ends unmarked, and the mode flips
    // back here.
    if (getIds().empty()) updateButtonStatus();
}

void MessageView::onConfirmDelete() {
    // The ids must be collected before anything clears the marks. The rows themselves stay, still
    // marked, until onDelBack() empties the list.
    NetHttp::getInstance()->delMessage(loggedInUser(), getIds());
    if (m_confirm) m_confirm->setVisible(false);
    updateButtonStatus();
}

// --- the list

void MessageView::onMyAllMsg(const MyMsgHandler::MessageList& page) {
    if (!m_list || !m_rowTemplate) return;
    for (const auto& message : page) {
        // Null entries and messages already on screen are skipped, so a page that overlaps an
        // earlier one adds only its new messages.
        if (message && !isShown(message->id)) addRow(*message);
    }
    m_canLoad = false;
    const float rows = static_cast<float>(m_list->getChildrenCount());
    const tv::Size view = m_list->contentSize();
    // Five rows need 5 * 244 = 1220; in a view 1000 high that becomes the inner height, while two
    // rows (488) leave it at 1000.
    m_list->setInnerContainerSize(tv::Size(view.width, std::max(view.height, kRowStep * rows)));
    m_canLoad = true;
    // Tests the whole list rather than the page, so an empty later page does not bring up the
    // notice.
    if (m_list->getChildrenCount() == 0) showNoMessages();
}

void MessageView::addRow(const MessageVo& message) {
    m_shownIds.push_back(message.id);
    tv::Widget* row = m_rowTemplate->clone();
    tv::Widget* date = find(row, kDate);
    tv::Widget* text = find(row, kText);
    tv::Widget* box = find(row, kSelectBox);
    std::string dateText = message.createDate;
    // Only non-system rows react to taps on the box and date; a system row hides its box and can
    // be marked by selectAll() alone.
    if (message.type != kSystemMessage) {
        if (box) box->setVisible(true);
        onTap(box, [this, row] { onSelectClick(row); });
        onTap(date, [this, row] { onSelectClick(row); });
    } else {
        if (box) box->setVisible(false);
        if (date) date->setTouchEnabled(true);
        dateText += kSystemText;
    }
    setText(row, kDate, dateText + (message.status != 0 ? kReadText : kUnreadText));
    setText(row, kText, message.message);
    if (tv::Widget* dot = find(row, kUnreadDot)) dot->setVisible(message.status == 0);
    // The id is copied because the handler can run long after the message reference has ended.
    onTap(text, [id = message.id] {
        ViewManger::getInstance()->showView(ViewId::MessageInfoView, tv::Value(id));
    });
    tv::RelativeLayoutParameter place(tv::RelativeAlign::ParentTopLeft);
    // The child count is taken before this row is added, so the first row sits at 0 and the third
    // at 488.
    place.setMargin(tv::Margin(0, kRowStep * static_cast<float>(m_list->getChildrenCount()), 0, 0));
    row->setLayoutParameter(place);
    row->setTag(0);
    row->setActionTag(message.id);
    row->setVisible(true);
    m_list->addChild(row);
    ++m_rowCount;
}

void MessageView::showNoMessages() {
    if (!m_notice) return;
    // The panel is shared with the deletion notice. A fade still running from onDelBack() would
    // otherwise end by hiding this text, and the opacity may have been left part-way.
    m_notice->stopAllActions();
    m_notice->setOpacity(255);
    m_notice->setVisible(true);
    if (tv::Widget* deleted = find(m_notice, "Image_shanchu")) deleted->setVisible(false);
    if (tv::Widget* empty = find(m_notice, "Label_xiaoxi")) empty->setVisible(true);
}

void MessageView::onDelBack() {
    if (m_notice) {
        m_notice->stopAllActions();
        m_notice->setOpacity(0);
        m_notice->setVisible(true);
        if (tv::Widget* deleted = find(m_notice, "Image_shanchu")) deleted->setVisible(true);
        if (tv::Widget* empty = find(m_notice, "Label_xiaoxi")) empty->setVisible(false);
        // One second in, one second shown, one second out; the closing Hide leaves the panel
        // invisible instead of merely transparent.
        m_notice->runAction(tv::Sequence::create(
            {tv::FadeIn::create(kNoticeFadeSeconds), tv::DelayTime::create(kNoticeStaySeconds),
             tv::FadeOut::create(kNoticeFadeSeconds), tv::Hide::create()}));
    }
    if (m_list) {
        m_list->removeAllChildren();
        m_canLoad = false;
        m_list->setInnerContainerSize(m_list->contentSize());
        m_canLoad = true;
    }
    // These must be reset along with the rows: old ids would make addRow() calls be skipped for
    // reloaded messages, and an old expected count could block the next page.
    m_rowCount = 0;
    m_rowsExpected = 0;
    m_shownIds.clear();
    NetHttp::getInstance()->queryMessage(loggedInUser(), 0, kPageSize);
}

// Page numbers go 0, 2, 3, ...: rows / 5 + 1 once a page is shown.
void MessageView::onScrollEvent(tv::ScrollEventType type) {
    if (type != tv::ScrollEventType::ScrollToBottom || !m_canLoad) return;
    // With 5 rows and nothing expected, 9 >= 0 passes, 10 becomes expected and page 5 / 5 + 1 = 2
    // is requested. Another scroll before it arrives gives 9 < 10 and stops. If the page brings
    // one row, 6 + 4 = 10 passes again.
    if (m_rowCount + kPageSize - 1 < m_rowsExpected) return;
    m_rowsExpected = m_rowCount + kPageSize;
    NetHttp::getInstance()->queryMessage(loggedInUser(), m_rowCount / kPageSize + 1, kPageSize);
}
