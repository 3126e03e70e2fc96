/*
 * Shows the picture file at ClipFile::path() and sends that same file to the server under the
 * user, garment id and garment type held in DataCenter. A tap calls upload(), which raises the
 * waiting sign, and the listener set in onEnter passes the answer to onUploadBack(), which takes
 * the sign down. A failed answer leaves the screen open for another try, while a good one clears
 * the cut-out steps from the history and goes back.
 */
#include "wardrobe/EditYifuImgResView.h"

#include "app/DataCenter.h"
#include "app/GlobalUtils.h"
#include "app/TipsManager.h"
#include "app/ViewManger.h"
#include "platform/ui/ImageView.h"
#include "protocol/NetHttp.h"
#include "protocol/ResponseResult.h"
#include "protocol/YiguiHandler.h"
#include "wardrobe/ClipFile.h"

EditYifuImgResView::EditYifuImgResView(int viewId) : ViewBase(viewId) {}

void EditYifuImgResView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    if (auto* picture = find<tv::ImageView>("Panel_yifu/Image_tupian")) {
        loadExitsImg(picture, ClipFile::path());
        // Fitted only when the widget really carries the cut-out, so another texture left in place
        // keeps its layout size.
        if (picture->textureName() == ClipFile::path()) fitImageView(picture);
    }
    onTap(find(kBackButton), [this] { onBackKey(); });
    tv::Widget* choices = find("Panel_main2");
    onTap(find(choices, "Button_koutu"), [this] { upload(); });
    onTap(find(choices, "Button_quxiao"), [this] { onBackKey(); });
    if (choices) choices->setVisible(true);
    ViewManger::getInstance()->hideMenu(ViewId::BottomNavView);
    listen(YiguiHandler::kUploadKoutuRes,
           [this](const ResponseResult& result) { onUploadBack(result); });
}

void EditYifuImgResView::onExit() {
    stopListening();
    ViewBase::onExit();
}

void EditYifuImgResView::upload() {
    TipsManager* tips = TipsManager::getInstance();
    tips->showFloatMsg(kUploadingText);
    tips->showWaiting();
    const DataCenter* user = DataCenter::getInstance();
    NetHttp::getInstance()->uploadKouTuYiFu(user->m_userId, user->m_curApparelId,
                                            user->m_curApparelType, ClipFile::path());
}

void EditYifuImgResView::onUploadBack(const ResponseResult& result) {
    TipsManager::getInstance()->hideWaiting();
    if (result.code != 1) {
        TipsManager::getInstance()->showFail(kFailedText);
        return;
    }
    ViewManger* views = ViewManger::getInstance();
    // All three entries must be gone before onBackKey(), or going back could land on a finished
    // cut-out step.
    views->removeFromHistory(ViewId::EditYifuImgResView);
    views->removeFromHistory(ViewId::ClipView);
    views->removeFromHistory(ViewId::PreviewClipView);
    onBackKey();
}
