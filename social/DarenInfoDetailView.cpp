/*
 * Loads a user's profile in two steps: entering asks for the privacy answer, and only an answer
 * that allows it leads to the query for the details. Both answers arrive through listeners that
 * are dropped on exit, and the second one fills the labels.
 */
#include "social/DarenInfoDetailView.h"

#include <string>

#include "app/GlobalUtils.h"
#include "protocol/CommonHandler.h"
#include "protocol/DarenInfo.h"
#include "protocol/DarenInfoDetailHandler.h"
#include "protocol/NetHttp.h"

DarenInfoDetailView::DarenInfoDetailView(int viewId) : ViewBase(viewId) {}

void DarenInfoDetailView::onEnter() {
    ViewBase::onEnter();
    m_userId = value().asInt();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    bindBack();
    // Registered before the query, so that its answer finds a listener.
    addEvt();
    NetHttp::getInstance()->queryHisPravice(m_userId, kProfilePrivacy);
}

void DarenInfoDetailView::onExit() {
    delEvt();
    ViewBase::onExit();
}

void DarenInfoDetailView::addEvt() {
    listen(DarenInfoDetailHandler::kDarenInfoDetailBack,
           [this](const DarenInfo& info) { onUpdataInfo(info); });
    listen(CommonHandler::kPraviceBack, [this](int allowed) { onPrivateBack(allowed); });
}

void DarenInfoDetailView::delEvt() { stopListening(); }

void DarenInfoDetailView::onPrivateBack(int allowed) {
    tv::Widget* notice = find(kPrivacyNotice);
    // Zero means refused: the notice appears and this answer requests no details. Any other value
    // loads them.
    if (allowed == 0) {
        if (notice) notice->setVisible(true);
        return;
    }
    NetHttp::getInstance()->queryDarenInfoDetail(m_userId);
    if (notice) notice->setVisible(false);
}

void DarenInfoDetailView::onUpdataInfo(const DarenInfo& info) {
    loadImage("Image_bg/Image_head", info.photo);
    setText("Image_bg/Label_name", info.nickName);
    setDetail("Panel_xingbie", info.sex);
    setDetail("Panel_xingzuo", info.industry);
    // An age of zero or less shows as an empty text instead of a number.
    setDetail("Panel_nianling", info.age > 0 ? std::to_string(info.age) : "");
    setDetail("Panel_pingpai", info.like_brand);
    setDetail("Panel_yanse", info.like_color);
    setDetail("Panel_mingren", info.like_star);
    setDetail("Panel_fengge", info.like_style);
}

void DarenInfoDetailView::setDetail(const char* panel, const std::string& text) {
    // For Panel_nianling the path becomes ScrollView_35/Panel_nianling/Label_neirong_0.
    setText("ScrollView_35/" + std::string(panel) + "/Label_neirong_0", text);
}
