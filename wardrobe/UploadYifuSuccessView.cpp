/*
 * Offers the next step after an upload and loops back to the upload screen when another photo is
 * chosen. The screen opens on the done panel; its upload button swaps in the add panel, whose
 * camera and album buttons both end in onPaiZhaoSuccess. A second later onDelayBack opens the
 * upload screen with the path as its value.
 */
#include "wardrobe/UploadYifuSuccessView.h"

#include "app/ApiDelegate.h"
#include "app/GlobalUtils.h"
#include "app/ViewManger.h"
#include "wardrobe/UploadYifuResView.h"

namespace {

ViewManger* views() { return ViewManger::getInstance(); }

}  // namespace

UploadYifuSuccessView::UploadYifuSuccessView(int viewId) : ViewBase(viewId) {}

void UploadYifuSuccessView::onEnter() {
    ViewBase::onEnter();
    UploadYifuResView::leaveHistory();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    m_donePanel = find("Panel_main4");
    m_addPanel = find("Panel_main5");
    if (m_addPanel) m_addPanel->setVisible(false);
    if (m_donePanel) m_donePanel->setVisible(true);
    bindControls();
}

void UploadYifuSuccessView::onExit() {
    // Keeps a pending photo from opening the upload screen after this one has been left.
    unschedule(kPhotoTimer);
    views()->removeFromHistory(ViewId::UploadYifuSuccessView);
    ViewBase::onExit();
}

void UploadYifuSuccessView::bindControls() {
    // The panel members must be set by now. Both panels have a Button_quxiao, so each search
    // starts from its own panel.
    onTap(find(m_donePanel, "Button_shangchuan"), [this] {
        if (m_donePanel) m_donePanel->setVisible(false);
        if (m_addPanel) m_addPanel->setVisible(true);
    });
    onTap(find(m_donePanel, "Button_quxiao"), [this] { onBackKey(); });
    const auto picked = [this](const std::string& path) { onPaiZhaoSuccess(path); };
    onTap(find(m_addPanel, "Button_paizhao"),
          [this, picked] { ApiDelegate::getInstance()->paiZhao(picked, this); });
    onTap(find(m_addPanel, "Button_shoujixiangce"),
          [this, picked] { ApiDelegate::getInstance()->liuCarema(picked, this); });
    onTap(find(m_addPanel, "Button_fufei"), [] { views()->showView(ViewId::SelectCityView); });
    // Cancelling here leaves the screen; it does not go back to the done panel.
    onTap(find(m_addPanel, "Button_quxiao"), [this] {
        UploadYifuResView::leaveHistory();
        onBackKey();
    });
}

void UploadYifuSuccessView::onPaiZhaoSuccess(const std::string& path) {
    m_photoPath = path;
    scheduleOnce([this](float elapsed) { onDelayBack(elapsed); }, kPhotoTimer, kPhotoDelay);
}

void UploadYifuSuccessView::onDelayBack(float) {
    // UploadYifuResView reads this value as its photo path on entry.
    views()->showView(ViewId::UploadYifuResView, tv::Value(m_photoPath));
}
