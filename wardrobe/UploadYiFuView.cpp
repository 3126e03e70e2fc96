/*
 * Lets the user pick or take a photo and carries it to the next screen through DataCenter. Both
 * sources end in onPhotoPicked, which stores the path and starts a one-second timer; onDelayBack
 * then opens the next view. The path has to be stored before that view opens.
 */
#include "wardrobe/UploadYiFuView.h"

#include "app/ApiDelegate.h"
#include "app/DataCenter.h"
#include "app/GlobalUtils.h"
#include "app/ViewManger.h"
#include "platform/engine/Log.h"

UploadYiFuView::UploadYiFuView(int viewId) : ViewBase(viewId) {}

void UploadYiFuView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    bindClick(kBackButton, kTagBack, [this] { onBackKey(); });
    const auto picked = [this](const std::string& path) { onPhotoPicked(path); };
    bindClick("Image_tianjiatupian", kTagAlbum,
              [this, picked] { ApiDelegate::getInstance()->liuCarema(picked, this); });
    bindClick("Image_paizhao", kTagCamera,
              [this, picked] { ApiDelegate::getInstance()->paiZhao(picked, this); });
    showBottomBar(kWardrobeTab);
}

void UploadYiFuView::onExit() {
    // Otherwise a photo picked just before leaving would still open the editor after this screen
    // has gone.
    unschedule(kPhotoTimer);
    ViewBase::onExit();
}

void UploadYiFuView::onPhotoPicked(const std::string& path) {
    tv::Log::info("================%s", path.c_str());
    DataCenter::getInstance()->m_photoPath = path;
    scheduleOnce([this](float elapsed) { onDelayBack(elapsed); }, kPhotoTimer, kPhotoDelay);
}

// The cut-out editor reads the photo from the user state.
void UploadYiFuView::onDelayBack(float) { ViewManger::getInstance()->showView(ViewId::ClipView); }
