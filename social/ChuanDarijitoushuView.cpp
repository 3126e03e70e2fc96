/*
 * Collects one complaint text and sends it with the user's id through NetHttp. The diary record
 * handed in on entry is kept so that the back button can reopen that diary. The server's answer
 * comes back through a listener that lives from onEnter to onExit.
 */
#include "social/ChuanDarijitoushuView.h"

#include "app/DataCenter.h"
#include "app/GlobalUtils.h"
#include "app/ViewManger.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextField.h"
#include "protocol/AboutyijianHandler.h"
#include "protocol/NetHttp.h"

namespace {

constexpr tv::Color3B kBlack{0, 0, 0};

}  // namespace

ChuanDarijitoushuView::ChuanDarijitoushuView(int viewId) : ViewBase(viewId) {}

ChuanDarijitoushuView::~ChuanDarijitoushuView() = default;

void ChuanDarijitoushuView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    // data() is an untyped pointer, so callers must pass a DiaryRecord; it is copied into the
    // view, and null leaves the record as it was.
    if (const auto* handed = static_cast<const DiaryRecord*>(data())) m_record = *handed;
    bindClick(kBackButton, kBackTag, [this] {
        m_record.openIn(ViewId::ChuanDarijiUserView, ViewId::ChuanDarijitoushuView);
    });
    m_text = find<tv::TextField>("Panel_center/TextField_neirong");
    if (m_text) {
        m_text->setTextColor(kBlack);
        m_text->setTouchEnabled(true);
        tv::Widget* hint = find("Panel_center/Label_neirong");
        m_text->addEventListener([hint](tv::TextField*, tv::TextFieldEventType type) {
            if (type == tv::TextFieldEventType::AttachWithIme && hint) hint->setVisible(false);
        });
    }
    listen(AboutyijianHandler::kYijianFankuiRes, [this](const int& code) {
        // Code 1 empties the field; with other codes the text stays and can be sent again.
        if (code == 1 && m_text) m_text->setString("");
    });
    onTap(find("Panel_daohang/Label_fasong"), [this] { send(); });
}

void ChuanDarijitoushuView::onExit() {
    stopListening();
    ViewBase::onExit();
}

// The complaint names neither the diary nor its author; the text goes as typed.
void ChuanDarijitoushuView::send() {
    NetHttp::getInstance()->upyijianInfo(DataCenter::getInstance()->m_userId,
                                         m_text ? m_text->getString() : "", kComplaintType,
                                         kComplaintTarget);
}
