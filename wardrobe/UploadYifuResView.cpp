/*
 * Holds one photo path and takes it through preview, retake and upload. Entry reads the path from
 * the view's value, finds the two panels and starts listening; taps then call upload, and the
 * outcome arrives in onUploadBack or onUploadFailed. The choice panel is shown first, and the
 * retry panel takes over once an upload has ended. Preview and upload both use m_photoPath.
 */
#include "wardrobe/UploadYifuResView.h"

#include "app/ApiDelegate.h"
#include "app/DataCenter.h"
#include "app/GlobalUtils.h"
#include "app/TipsManager.h"
#include "app/ViewManger.h"
#include "platform/ui/ImageView.h"
#include "protocol/Cmd.h"
#include "protocol/NetHttp.h"
#include "protocol/NetHttpBase.h"
#include "protocol/ResponseResult.h"
#include "protocol/YiguiHandler.h"

namespace {

ViewManger* views() { return ViewManger::getInstance(); }

}  // namespace

UploadYifuResView::UploadYifuResView(int viewId) : ViewBase(viewId) {}

void UploadYifuResView::leaveHistory() {
    views()->removeFromHistory(ViewId::UploadYifuResView);
    views()->removeFromHistory(ViewId::UploadYifuSuccessView);
}

void UploadYifuResView::onEnter() {
    ViewBase::onEnter();
    // Done before the layout is created, so the history is cleaned even when that fails.
    leaveHistory();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    m_photoPath = value().asString();
    m_photo = find<tv::ImageView>("Image_zhaopian");
    if (!m_photoPath.empty()) showPhoto(m_photoPath);
    // Sets both panel members, so it has to run before their visibility is chosen.
    bindControls();
    if (m_againPanel) m_againPanel->setVisible(false);
    if (m_choicePanel) m_choicePanel->setVisible(true);
    listen(YiguiHandler::kUploadYifuRes,
           [this](const ResponseResult& result) { onUploadBack(result); });
    // The event carries a command number, and failures of other commands are ignored.
    listen(NetHttpBase::kRequestFailed, [this](const int& mainCMD) {
        if (mainCMD == Cmd::kUploadGarment) onUploadFailed();
    });
}

void UploadYifuResView::onExit() {
    unschedule(kPhotoTimer);
    stopListening();
    ViewBase::onExit();
}

void UploadYifuResView::bindControls() {
    m_choicePanel = find("Panel_main4");
    m_againPanel = find("Panel_main3");
    onTap(find(m_choicePanel, "Button_chongpai"), [this] {
        ApiDelegate::getInstance()->paiZhao(
            [this](const std::string& path) { onPaiZhaoSuccess(path); }, this);
    });
    onTap(find(m_choicePanel, "Button_quxiao"), [this] { onBackKey(); });
    onTap(find(m_choicePanel, "Button_shangchuan"), [this] { upload(m_choicePanel); });
    onTap(find(m_againPanel, "Label_shangchuan"), [this] { upload(m_againPanel); });
    onTap(find(m_againPanel, "Label_fanhui"), [this] {
        leaveHistory();
        onBackKey();
    });
}

// The photo keeps its proportions inside the frame.
void UploadYifuResView::showPhoto(const std::string& path) {
    if (!m_photo) return;
    // An earlier fit may have left another scale, so it is reset before the new picture is fitted.
    m_photo->setScale(1);
    loadExitsImg(m_photo, path);
    // Fits only when the texture shown is this file, since a failed load could leave another
    // picture in the frame.
    if (m_photo->textureName() == path) fitImageView(m_photo);
}

void UploadYifuResView::upload(tv::Widget* panel) {
    TipsManager* tips = TipsManager::getInstance();
    tips->showFloatMsg(kUploadingText);
    tips->showWaiting();
    // Hidden while the request runs, so a second tap on it cannot start another upload.
    if (panel) panel->setVisible(false);
    NetHttp::getInstance()->uploadYifu(DataCenter::getInstance()->m_userId, kUnclassified,
                                       m_photoPath);
}

void UploadYifuResView::onUploadBack(const ResponseResult& result) {
    TipsManager::getInstance()->hideWaiting();
    // Shown for both outcomes; the choice panel stays hidden until the next entry.
    if (m_againPanel) m_againPanel->setVisible(true);
    if (result.code == 1) {
        views()->showView(ViewId::UploadYifuSuccessView);
        return;
    }
    TipsManager::getInstance()->showFail(result.message);
}

// The transport has shown its failure message already; the retry is offered again.
void UploadYifuResView::onUploadFailed() {
    if (m_againPanel) m_againPanel->setVisible(true);
}

void UploadYifuResView::onPaiZhaoSuccess(const std::string& path) {
    // The path changes at once but the picture a second later, so an upload tapped in between
    // already sends the new photo.
    m_photoPath = path;
    scheduleOnce([this](float elapsed) { onDelayBack(elapsed); }, kPhotoTimer, kPhotoDelay);
}

void UploadYifuResView::onDelayBack(float) {
    if (!m_photoPath.empty()) showPhoto(m_photoPath);
}

void UploadYifuResView::onBackKey() {
    ViewBase::onBackKey();
    views()->removeFromHistory(ViewId::UploadYifuResView);
}
