/*
 * Collects a star rating, a text and a photo for one order and sends them in a single request.
 * onEnter copies the order, binds the widgets and starts at five stars; the picker later delivers
 * a photo path to onDelayBack, and submit reads the three parts together. The m_uploading gate
 * lets one upload run at a time: submit takes it and onBackcode frees it when the reply comes,
 * closing the screen only on success.
 */
#include "orders/MyOrderCommentView.h"

#include "app/GlobalUtils.h"
#include "app/InputCtrl.h"
#include "app/TipsManager.h"
#include "orders/OrderHandOver.h"
#include "platform/engine/FileUtils.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextField.h"
#include "protocol/MyOrderImageBackHandler.h"
#include "protocol/NetHttp.h"

MyOrderSingle MyOrderCommentView::m_stOrderinfo;

MyOrderCommentView::MyOrderCommentView(int viewId)
    : ViewBase(viewId), m_picker(*this, [this](const std::string& path) { onDelayBack(path); }) {}

// Defined here because the header only declares InputCtrl, and the unique_ptr needs the complete
// type to delete it.
MyOrderCommentView::~MyOrderCommentView() = default;

void MyOrderCommentView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    // Copied, since the pointer belongs to the screen that opened this one; MyOrderInfoView, for
    // instance, passes the address of its own member.
    if (const auto* row = static_cast<const MyOrderSingle*>(data())) m_stOrderinfo = *row;
    bindBack();
    bindClick("Button_tijiao", kTagSubmit, [this] { submit(); });
    bindClick("Image_zhenrenxiu", kTagFrame, [this] { m_picker.showChooser(true); });
    bindClick("Panel_main4/Button_paizhao", kTagCamera, [this] { m_picker.takePhoto(); });
    bindClick("Panel_main4/Button_xiangce", kTagAlbum, [this] { m_picker.pickFromAlbum(); });
    bindClick("Panel_main4/Button_quxiao", kTagClose, [this] { m_picker.showChooser(false); });
    m_picker.setChooser(find("Panel_main4"));
    // Widget names count from 1 and the array from 0. For i = 3, Image_3 goes into m_stars[2], and
    // Image_3_0 gets tag 7 + 3 - 1 = 9. The taps are bound to the second widget, which setStar
    // never hides, so a star that is off can still be chosen.
    for (int i = 1; i <= 5; ++i) {
        m_stars[i - 1] = find("Image_" + std::to_string(i));
        bindClick("Image_" + std::to_string(i) + "_0", kTagFirstStar + i - 1,
                  [this, i] { setStar(i); });
    }
    bindInput();
    loadImage("Panel_dingdan/Image_head", m_stOrderinfo.photo);
    setText("Panel_dingdan/Label_name", m_stOrderinfo.name);
    setText("Panel_dingdan/Label_jiage_0", OrderHandOver::yuan(m_stOrderinfo.price));
    setText("Panel_dingdan/Label_time_0", m_stOrderinfo.createDate);
    // Needs the pointers stored by the loop above.
    setStar(5);
    listen(MyOrderImageBackHandler::kMyOrderImageBack,
           [this](const int& stored) { onBackcode(stored); });
}

void MyOrderCommentView::onExit() {
    // The picker's callback captures this, so it is dropped before the view is torn down.
    m_picker.forget();
    m_input.reset();
    stopListening();
    ViewBase::onExit();
}

// The counter follows the text both ways, insertions and deletions.
void MyOrderCommentView::bindInput() {
    auto* scroll = find<tv::ScrollView>("Panel_36/ScrollView_neirong");
    auto* field = find<tv::TextField>("Panel_36/ScrollView_neirong/TextField_37");
    if (!scroll || !field) return;
    // The inner area is made as large as the visible one, which leaves nothing to scroll, and the
    // field then fills it.
    scroll->setInnerContainerSize(scroll->contentSize());
    m_input = InputCtrl::create(field, find("Panel_36/Label_38"), nullptr, "UnActive.png",
                                "Active.png", "Error.png");
    field->setContentSize(scroll->contentSize());
    field->setTextAreaSize(scroll->contentSize());
    field->setTextHorizontalAlignment(tv::TextHAlign::Left);
    field->setTextVerticalAlignment(tv::TextVAlign::Top);
    field->setMaxLengthEnabled(true);
    field->setMaxLength(kMaxLength);
    // The length limit is already set here, so it holds without a controller too; only the counter
    // is lost, and submit then sends no text.
    if (!m_input) return;
    m_input->setNotifyOnDelete(true);
    m_input->setFunChnage([this](tv::TextField* sender, tv::TextFieldEventType) {
        // The byte size of the string would not do for the counter, as a common Chinese character
        // takes three bytes in UTF-8.
        setText("Panel_36/Label_38_0", std::to_string(getUtf8Len(sender->getString())));
    });
}

void MyOrderCommentView::setStar(int n) {
    // With n = 3 the stars at 0, 1 and 2 are shown, those at 3 and 4 are hidden, and the score is
    // 3.
    for (int i = 0; i < 5; ++i)
        if (m_stars[i]) m_stars[i]->setVisible(i < n);
    m_score = static_cast<float>(n);
}

void MyOrderCommentView::onDelayBack(const std::string& path) {
    m_photo = path;
    if (auto* frame = find<tv::ImageView>("Image_zhenrenxiu")) loadExitsImg(frame, path);
}

// Only the photo picked here is sent: the shared picked-photo path may hold another screen's
// photo, possibly a private one.
void MyOrderCommentView::submit() {
    // The file may have vanished since it was picked. This is tested before the gate is taken, so
    // the early return does not block the next attempt.
    if (m_photo.empty() || !tv::FileUtils::getInstance()->isFileExist(m_photo)) {
        TipsManager::getInstance()->showMessageBox(kNoPhotoText, 1.0f);
        return;
    }
    if (!m_uploading.tryPass()) return;
    TipsManager::getInstance()->showWaiting();
    const std::string text = m_input ? m_input->getString() : "";
    NetHttp::getInstance()->queryUpdataImageForRenzheng(m_stOrderinfo.orderId, m_photo, m_score,
                                                        text);
}

void MyOrderCommentView::onBackcode(int stored) {
    // The gate and the waiting sign are released whatever the result, so after a failure the user
    // can send the same photo, stars and text again.
    m_uploading.reopen();
    TipsManager::getInstance()->hideWaiting();
    if (stored != 1) {
        TipsManager::getInstance()->showFail(kFailText);
        return;
    }
    TipsManager::getInstance()->showMessageBox(kDoneText, 1.0f);
    onBackKey();
}
