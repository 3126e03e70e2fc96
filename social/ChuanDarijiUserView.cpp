/*
 * Shows another user's diary and its menus. The handed record gives the order id for the query and
 * the target of each page change, while the detail answer is kept in m_detail for the taps that
 * come later. The author's type in that detail decides what the complaint button, the title icon
 * and a tap on the photo do. A flower is sent at most one at a time, with m_flowerOnItsWay marking
 * the wait for its answer.
 */
#include "social/ChuanDarijiUserView.h"

#include "app/DataCenter.h"
#include "app/GlobalUtils.h"
#include "app/ShareGlue.h"
#include "app/Sudoku.h"
#include "app/TipsManager.h"
#include "app/ViewManger.h"
#include "platform/engine/FileUtils.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"
#include "protocol/CommonHandler.h"
#include "protocol/NetHttp.h"
#include "protocol/SongHuaRes.h"
#include "protocol/chuandarijiHandler.h"
#include "social/DiaryGrid.h"

int64_t ChuanDarijiUserView::s_pressStart = 0;

namespace {

enum Kind { kStylist = 1, kCelebrity = 2, kOrdinaryUser = 3 };

constexpr const char* kPhoto = "ScrollView_main/Panel_zhaopian/Image_zhenrenxiu";
constexpr const char* kGrid = "ScrollView_main/Panel_zhaopian/Panel_jiugongge";
constexpr const char* kFlower = "ScrollView_main/Panel_neirong/Image_hua";
constexpr const char* kFlowerCount = "ScrollView_main/Panel_neirong/Label_num";
constexpr const char* kFullScreen = "Image_quanping";
constexpr const char* kFullScreenBackdrop = "Panel_quanping";
constexpr const char* kComplaintMenu = "Panel_main4";
constexpr const char* kPhotoMenu = "Panel_main4_1";

int loggedInUser() { return DataCenter::getInstance()->m_userId; }

ViewManger* views() { return ViewManger::getInstance(); }

}  // namespace

ChuanDarijiUserView::ChuanDarijiUserView(int viewId) : ViewBase(viewId) {}

// An empty id gives "diary.jpg", so photos without an id share one file. The same id leads to the
// same path, so saving a diary's photo again targets the same file.
std::string ChuanDarijiUserView::savedPhotoPath(const std::string& orderId) {
    std::string name = orderId.empty() ? "diary" : orderId;
    Url2Filename(name);
    return tv::FileUtils::getInstance()->writablePath() + kSavedFolder + name + ".jpg";
}

void ChuanDarijiUserView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    // The record is copied before the menus are bound, since their handlers and the back key open
    // other pages from it.
    if (const auto* handed = static_cast<const DiaryRecord*>(data())) m_record = *handed;
    bindClick(kBackButton, kBackTag, [this] { onBackKey(); });
    bindMenus();
    listen(chuandarijiHandler::kDiaryDetailInfo,
           [this](const weardiarydetaildata& detail) { onDiaryDetailhandle(detail); });
    listen(CommonHandler::kSongHuaResult,
           [this](const SongHuaRes& result) { onSongHuaBack(result); });
    // Sent after both listeners are registered, so the answer finds its receiver.
    if (!m_record.orderId.empty())
        NetHttp::getInstance()->querydiarydetailinfo(m_record.orderId, loggedInUser());
}

void ChuanDarijiUserView::onExit() {
    stopListening();
    ViewBase::onExit();
}

void ChuanDarijiUserView::showPanel(const char* path, bool shown) {
    if (tv::Widget* panel = find(path)) panel->setVisible(shown);
}

void ChuanDarijiUserView::bindMenus() {
    showPanel(kComplaintMenu, false);
    showPanel(kPhotoMenu, false);
    onTap(find("Panel_main4/Button_quxiao"), [this] { showPanel(kComplaintMenu, false); });
    onTap(find("Panel_main4/Button_tousu"),
          [this] { m_record.openIn(ViewId::ChuanDarijitoushuView, ViewId::ChuanDarijiUserView); });
    onTap(find("Panel_main4_1/Button_quxiao"), [this] { showPanel(kPhotoMenu, false); });
    onTap(find("Panel_main4_1/Button_baocun"), [this] { savePhoto(); });
    onTap(find("Panel_main4_1/Button_fenxiang"), [this] {
        showPanel(kPhotoMenu, false);
        // The url is read from m_detail at the tap, because no detail has arrived when this
        // handler is bound.
        shareButtonClick(m_detail.collocationImageUrl);
    });
    // A click event would not tell how long the finger was down, so the photo takes the raw touch
    // phases instead.
    if (tv::Widget* full = find(kFullScreen)) {
        full->addTouchEventListener(
            [this](tv::Widget*, tv::TouchEventType type) { onFullScreenTouch(type); });
    }
    onTap(find(kFullScreenBackdrop), [this] { showFullScreen(false); });
    // The photo and its backdrop start hidden and untouchable, whatever the layout says.
    showFullScreen(false);
}

void ChuanDarijiUserView::onDiaryDetailhandle(const weardiarydetaildata& detail) {
    // The tap handlers run long after this call, so they need a copy rather than the reference
    // passed in.
    m_detail = detail;
    showPanel("Panel_jiugongge", false);
    setText("Panel_daohang/Label_biaoti", detail.date);
    tv::Widget* complain = find("Panel_daohang/Button_tousu");
    // Stylists' and ordinary users' diaries can be complained about; a celebrity's loses the
    // button. For another type the button stays as the layout has it and gets no handler here.
    if (complain && (detail.userType == kStylist || detail.userType == kOrdinaryUser)) {
        onTap(complain, [this] { showPanel(kComplaintMenu, true); });
    } else if (complain && detail.userType == kCelebrity) {
        complain->setVisible(false);
        complain->setTouchEnabled(false);
    }
    // Ordinary users have no icon and celebrities get the star; a stylist keeps the picture from
    // the layout.
    if (tv::Widget* icon = find("Panel_daohang/Image_tubiao")) {
        if (detail.userType == kOrdinaryUser) icon->setVisible(false);
        if (detail.userType == kCelebrity)
            setPicture(rootWidget(), "Panel_daohang/Image_tubiao", kCelebrityIcon);
    }
    // Without a picture url the photo gets no tap handler here, so it does not open anything.
    if (!detail.collocationImageUrl.empty()) {
        tv::ImageView* photo = loadImage(kPhoto, detail.collocationImageUrl);
        onTap(photo, [this] { onPhotoTap(); });
    }
    showGrid(detail);
    setText("ScrollView_main/Panel_neirong/Label_neirong ", detail.demand);
    setText(kFlowerCount, std::to_string(detail.followers));
    // Only a diary this user has not sent a flower to gets the open flower and a tap handler.
    if (detail.isSend == 0) {
        tv::ImageView* flower = setPicture(rootWidget(), kFlower, kFlowerOpen);
        onTap(flower, [this] { onFlowerTap(); });
    }
}

void ChuanDarijiUserView::showGrid(const weardiarydetaildata& detail) {
    std::vector<std::string> urls;
    for (const auto& picture : detail.GoGe) urls.push_back(picture.imageUrl);
    if (urls.empty()) return;
    DiaryGrid::add(find(kGrid), urls, rootWidget(), {});
}

// --- the photo

void ChuanDarijiUserView::onPhotoTap() {
    switch (m_detail.userType) {
        case kOrdinaryUser:
            // The full-screen layer appears only if loadImage found its image widget; otherwise
            // the page stays as it is.
            if (loadImage(kFullScreen, m_detail.collocationImageUrl)) showFullScreen(true);
            return;
        case kCelebrity:
            TipsManager::getInstance()->showFloatMsg(kCelebrityPageText);
            return;
        case kStylist:
            m_record.openIn(ViewId::ChuanDarijiDarenView, ViewId::ChuanDarijiUserView);
            return;
        default:
            return;
    }
}

// A long press opens the photo's menu; a shorter touch closes the photo.
void ChuanDarijiUserView::onFullScreenTouch(tv::TouchEventType type) {
    if (type == tv::TouchEventType::Began) {
        // Only whole seconds are compared. A touch that begins at second 100 and ends at 101 gives
        // 1, which is not above the limit of 1, so the photo closes; ending at 102 gives 2 and
        // opens the menu.
        s_pressStart = Sys_GetSec();
        return;
    }
    if (type != tv::TouchEventType::Ended) {
        // A move leaves the start time running, so a finger that shifts a little still counts as
        // one press; a cancelled touch clears it and does nothing else.
        if (type == tv::TouchEventType::Cancelled) s_pressStart = 0;
        return;
    }
    // Worked out before the start time is cleared on the next line; in the other order nearly
    // every press would count as long.
    const bool longPress = Sys_GetSec() - s_pressStart > kLongPressSeconds;
    s_pressStart = 0;
    if (longPress) {
        // The photo stays full screen beneath its menu.
        showPhotoMenu();
        return;
    }
    showFullScreen(false);
}

// The backdrop takes the touches around the photo; a tap on it closes the photo too.
void ChuanDarijiUserView::showFullScreen(bool shown) {
    for (const char* path : {kFullScreenBackdrop, kFullScreen}) {
        if (tv::Widget* widget = find(path)) {
            widget->setVisible(shown);
            // Touch follows visibility, so the hidden layers do not catch touches meant for the
            // page below.
            widget->setTouchEnabled(shown);
        }
    }
}

void ChuanDarijiUserView::showPhotoMenu() { showPanel(kPhotoMenu, true); }

// "已保存" only for a copy that was written: the photo must have arrived first.
void ChuanDarijiUserView::savePhoto() {
    showPanel(kPhotoMenu, false);
    tv::FileUtils* files = tv::FileUtils::getInstance();
    // The photo is copied from the image cache instead of being downloaded again, so it must have
    // been loaded under this url before.
    const std::string cached = imageCachePath(m_detail.collocationImageUrl);
    std::string bytes;
    // The steps run in this order and stop at the first failure: the folder is created only once
    // there are bytes to store, and the file is written only once the folder exists. An empty
    // cache file counts as not saved.
    const bool saved = !m_detail.collocationImageUrl.empty() && files->isFileExist(cached) &&
                       files->readFile(cached, bytes) && !bytes.empty() &&
                       files->createDirectory(files->writablePath() + kSavedFolder) &&
                       files->writeStringToFile(bytes, savedPhotoPath(m_detail.orderId));
    TipsManager::getInstance()->showFloatMsg(saved ? kSavedText : kNotSavedText);
}

// --- flowers

void ChuanDarijiUserView::onFlowerTap() {
    if (m_flowerOnItsWay) return;
    // The wait starts only for a logged-in user. Otherwise the flag stays false, so further taps
    // are not blocked and an answer would be ignored by onSongHuaBack.
    m_flowerOnItsWay = DataCenter::getInstance()->checkLogin();
    NetHttp::getInstance()->sendFlower(m_detail.orderId, loggedInUser());
}

// The flower shows as given once the server has taken it; a refused one can be given again.
void ChuanDarijiUserView::onSongHuaBack(const SongHuaRes& result) {
    // The stylist's page listens to the same event, so an answer counts only if this page is
    // waiting and the order id matches.
    if (!m_flowerOnItsWay || result.orderId != m_detail.orderId) return;
    // Cleared before the code is checked, so that a refusal frees the flower for another tap.
    m_flowerOnItsWay = false;
    if (result.code != 1) return;
    setText(kFlowerCount, std::to_string(result.flowersCount));
    if (tv::ImageView* flower = setPicture(rootWidget(), kFlower, kFlowerGiven)) {
        flower->setTouchEnabled(false);
        // The empty listener replaces the tap handler, so a given flower cannot be sent again from
        // here even if touch is switched back on.
        flower->addClickEventListener({});
    }
}

// --- leaving

void ChuanDarijiUserView::onBackKey() {
    // Returns to the list of the diary's owner, not that of the logged-in user.
    views()->showView(ViewId::ChuanDaRijiView, tv::Value(m_record.ownerId));
    views()->removeFromHistory(ViewId::ChuanDarijiUserView);
}
