/*
 * Shows a single message and lets the user delete it after a confirmation. Entering blanks the
 * labels, hides the delete button and registers for the answers before the query goes out. The
 * button appears once an answer shows that the message is not a system one, and a successful
 * deletion leaves the view through onBackKey().
 */
#include "social/MessageInfoView.h"

#include <string>

#include "app/DataCenter.h"
#include "app/GlobalUtils.h"
#include "protocol/MessageVo.h"
#include "protocol/MyMsgHandler.h"
#include "protocol/NetHttp.h"

namespace {

constexpr int kSystemMessage = 0;
constexpr const char* kDeleteButton = "Panel_daohang/Button_4";

}  // namespace

MessageInfoView::MessageInfoView(int viewId) : ViewBase(viewId) {}

void MessageInfoView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    bindBack();
    // Without a value the id is 0, which onConfirmDelete() never sends for deletion.
    m_messageId = value().isNull() ? 0 : value().asInt();
    m_confirm = find("Panel_main4");
    showConfirm(false);
    onTap(find("Panel_main4/Panel_kuang/Label_queding"), [this] { onConfirmDelete(); });
    onTap(find("Panel_main4/Panel_kuang/Label_quxiao"), [this] { showConfirm(false); });
    clear();
    listen(MyMsgHandler::kQueryMessageInfoSuccess,
           [this](const MessageVo& message) { onInfoBack(message); });
    listen(MyMsgHandler::kDelMyMessageSuccess, [this] { onBackKey(); });
    NetHttp::getInstance()->queryMessageInfo(m_messageId);
}

void MessageInfoView::onExit() {
    stopListening();
    ViewBase::onExit();
}

void MessageInfoView::clear() {
    tv::Widget* remove = find(kDeleteButton);
    if (remove) remove->setVisible(false);
    onTap(remove, [this] { showConfirm(true); });
    setText("Panel_1/Label_mingyan", "");
    setText("Panel_1/Label_name", "");
}

// A late answer about another message changes nothing.
void MessageInfoView::onInfoBack(const MessageVo& message) {
    // With message 7 open, an answer for 9 is dropped, while one for 7, or one carrying id 0, is
    // shown.
    if (message.id != 0 && message.id != m_messageId) return;
    if (tv::Widget* remove = find(kDeleteButton))
        remove->setVisible(message.type != kSystemMessage);
    setText("Panel_1/Label_mingyan", message.detail);
    setText("Panel_1/Label_name", message.createDate);
}

void MessageInfoView::onConfirmDelete() {
    if (m_messageId > 0) {
        NetHttp::getInstance()->delMessage(DataCenter::getInstance()->m_userId,
                                           std::to_string(m_messageId));
    }
    // Only the dialog closes here; the page stays until the success event arrives.
    showConfirm(false);
}

void MessageInfoView::showConfirm(bool shown) {
    if (m_confirm) m_confirm->setVisible(shown);
}
