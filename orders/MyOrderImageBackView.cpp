/*
 * Shows the pictures of an order and uploads one photo for its certification. onEnter binds the
 * widgets, switches the submit button off and asks for the picture addresses, which onUpdataView
 * lays out as a grid. When the picker delivers a path, onDelayBack previews the photo and switches
 * the button on; submit then takes the m_uploading gate, and onBackcode frees it with the reply.
 */
#include "orders/MyOrderImageBackView.h"

#include "app/GlobalUtils.h"
#include "app/TipsManager.h"
#include "orders/OrderNineGrid.h"
#include "platform/engine/FileUtils.h"
#include "platform/ui/ImageView.h"
#include "protocol/CommonHandler.h"
#include "protocol/MyOrderImageBackHandler.h"
#include "protocol/NetHttp.h"

MyOrderImageBackView::MyOrderImageBackView(int viewId)
    : ViewBase(viewId), m_picker(*this, [this](const std::string& path) { onDelayBack(path); }) {}

void MyOrderImageBackView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    bindBack();
    tv::Widget* submit =
        bindClick("Image_shenqingrenzheng", kTagSubmit, [this] { this->submit(); });
    bindClick("Panel_zhaopian/Image_zhenrenxiu", kTagFrame, [this] { m_picker.showChooser(true); });
    bindClick("Panel_main4/Button_paizhao", kTagCamera, [this] { m_picker.takePhoto(); });
    bindClick("Panel_main4/Button_xiangce", kTagAlbum, [this] { m_picker.pickFromAlbum(); });
    bindClick("Panel_main4/Button_quxiao", kTagClose, [this] { m_picker.showChooser(false); });
    m_picker.setChooser(find("Panel_main4"));
    // Texture and touch are switched together, off here and on in onDelayBack, so that the button
    // looks the way it behaves.
    if (auto* image = dynamic_cast<tv::ImageView*>(submit)) image->loadTexture(kSubmitOff);
    if (submit) submit->setTouchEnabled(false);
    m_orderId = value().asString();
    NetHttp::getInstance()->querySudokuBack(m_orderId);
    listen(CommonHandler::kSudokuBack,
           [this](const std::vector<std::string>& urls) { onUpdataView(urls); });
    listen(MyOrderImageBackHandler::kMyOrderImageBack,
           [this](const int& stored) { onBackcode(stored); });
}

void MyOrderImageBackView::onExit() {
    // The picker's callback captures this and must not run once the view has been left.
    m_picker.forget();
    stopListening();
    ViewBase::onExit();
}

void MyOrderImageBackView::onUpdataView(const std::vector<std::string>& urls) {
    OrderNineGrid::show(find("Panel_zhaopian/Panel_zhaopian"), urls, this, Sudoku::kNineGrid);
}

void MyOrderImageBackView::onDelayBack(const std::string& path) {
    m_photo = path;
    if (auto* frame = find<tv::ImageView>("Panel_zhaopian/Image_zhenrenxiu"))
        loadExitsImg(frame, path);
    // Picking again replaces the path and the preview, while the button simply stays on.
    if (auto* submit = find<tv::ImageView>("Image_shenqingrenzheng")) {
        submit->loadTexture(kSubmitOn);
        submit->setTouchEnabled(true);
    }
}

// Only the photo picked here is sent: the shared picked-photo path may hold another screen's.
void MyOrderImageBackView::submit() {
    // The button is enabled as soon as a path arrives, so a file that does not exist is noticed
    // only here, before the gate is taken.
    if (m_photo.empty() || !tv::FileUtils::getInstance()->isFileExist(m_photo)) {
        TipsManager::getInstance()->showMessageBox(kNoPhotoText, 1.0f);
        return;
    }
    if (!m_uploading.tryPass()) return;
    TipsManager::getInstance()->showWaiting();
    // MyOrderCommentView sends its rated comment through the same call; there is no rating on this
    // screen, so the score is 0.
    NetHttp::getInstance()->queryUpdataImageForRenzheng(m_orderId, m_photo, 0.0f, "");
}

void MyOrderImageBackView::onBackcode(int stored) {
    // Reopened before the result is examined, so a failed upload can be sent again without picking
    // a new photo.
    m_uploading.reopen();
    TipsManager::getInstance()->hideWaiting();
    if (stored != 1) {
        TipsManager::getInstance()->showFail(kFailText);
        return;
    }
    TipsManager::getInstance()->showMessageBox(kSentText, 1.0f);
    onBackKey();
}
