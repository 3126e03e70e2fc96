/*
 * Shows one stylist's diary entry: the handed record supplies the order id, the server's detail
 * answer fills the page, and m_detail keeps that answer for the taps that follow. Follow and
 * flower taps only send requests; the button, picture and count change when the matching answer
 * arrives. The listeners live from onEnter to onExit.
 */
#include "social/ChuanDarijiDarenView.h"

#include "app/AppConfig.h"
#include "app/DataCenter.h"
#include "app/GlobalUtils.h"
#include "app/ViewManger.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"
#include "protocol/CommonHandler.h"
#include "protocol/NetHttp.h"
#include "protocol/ResponseResult.h"
#include "protocol/SongHuaRes.h"
#include "protocol/chuandarijidarendetailHandler.h"

namespace {

constexpr const char* kFollow = "ScrollView_68/Button_guanzhu";
constexpr const char* kFlower = "ScrollView_68/Panel_tu/Panel_77/Image_80";
constexpr const char* kFlowerCount = "ScrollView_68/Panel_tu/Panel_77/Label_num";
constexpr int kFollowType = 1;

DataCenter* user() { return DataCenter::getInstance(); }

}  // namespace

ChuanDarijiDarenView::ChuanDarijiDarenView(int viewId) : ViewBase(viewId) {}

void ChuanDarijiDarenView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    // The view works on its own copy; when nothing was handed over, m_record keeps its default and
    // the back button still goes through it.
    if (const auto* handed = static_cast<const DiaryRecord*>(data())) m_record = *handed;
    bindClick(kBackButton, kBackTag, [this] {
        m_record.openIn(ViewId::ChuanDarijiUserView, ViewId::ChuanDarijiDarenView);
    });
    if (tv::Widget* ask = find("Button_qingtachuanda")) ask->setVisible(false);
    if (tv::Widget* head = find("ScrollView_68/Panel_head")) head->setVisible(false);
    // The listeners are in place before the query goes out, so its answer finds a receiver.
    listen(chuandarijidarendetailHandler::kDarenDiaryDetail,
           [this](const DarenWearDetail& detail) { onDiaryDetailhandle(detail); });
    listen(CommonHandler::kAddGuanzuResult,
           [this](const ResponseResult& result) { onguanzhuhandle(result); });
    listen(CommonHandler::kSongHuaResult,
           [this](const SongHuaRes& result) { onsonghuahandle(result); });
    // A first pass with m_detail as it stands; onDiaryDetailhandle repeats it once the approver is
    // known.
    updateGuanZuShowOrHide();
    if (!m_record.orderId.empty())
        NetHttp::getInstance()->queryDarenchuandaxiangqing(m_record.orderId, user()->m_userId);
}

void ChuanDarijiDarenView::onExit() {
    // The listeners capture this, so they must be gone before the view is.
    stopListening();
    ViewBase::onExit();
}

// A stylist does not follow themselves; the celebrity edition follows nobody from here.
void ChuanDarijiDarenView::updateGuanZuShowOrHide() {
    tv::Widget* follow = find(kFollow);
    if (!follow) return;
    follow->setVisible(true);
    // An approver below 1 is not taken for a real user. With user 7 logged in, approver 7 hides
    // the button and approver 8 leaves it visible; approver 0 does not count as the user's own
    // entry, even if the user id were 0 too.
    const bool ownEntry =
        user()->checkLogin() && m_detail.approver >= 1 && m_detail.approver == user()->m_userId;
    if (isMingrenEdition() || ownEntry) follow->setVisible(false);
}

// Reached both when the detail reports an existing follow and when a follow request succeeds, so
// the two cases end in the same look with the button no longer touchable.
void ChuanDarijiDarenView::showFollowed() {
    auto* follow = find<tv::Button>(kFollow);
    if (!follow) return;
    follow->loadTextures(kFollowedPicture, kFollowedPicture, "");
    follow->setTouchEnabled(false);
}

void ChuanDarijiDarenView::onDiaryDetailhandle(const DarenWearDetail& detail) {
    m_detail = detail;
    updateGuanZuShowOrHide();
    if (detail.isFans == 1) {
        showFollowed();
    } else {
        // The approver is read from m_detail at the moment of the tap, not captured here.
        onTap(find(kFollow), [this] {
            NetHttp::getInstance()->addGuanzu(user()->m_userId, m_detail.approver, kFollowType);
        });
    }
    if (tv::ImageView* head = loadImage("ScrollView_68/Image_head", detail.approverPhoto))
        head->setTouchEnabled(true);
    setText("ScrollView_68/Label_name", detail.message);
    setText("ScrollView_68/Label_1", std::to_string(detail.fansCount));
    setText("ScrollView_68/Label_3", std::to_string(detail.buyCount));
    setText("ScrollView_68/Image_kuang/Label_neirong_0", detail.demand);
    // The requirement goes to Label_neirong_0; this label is emptied so that no text from the
    // layout stays in it.
    setText("ScrollView_68/Image_kuang/Label_neirong", "");
    setText("ScrollView_68/Image_kuang/Label_neirong_1", detail.nick_name);
    loadImage("ScrollView_68/Image_head_0", detail.photo);
    loadImage("ScrollView_68/Panel_tu/Image_tupian", detail.photo);
    setText(kFlowerCount, std::to_string(detail.followers));
    onTap(find(kFlower),
          [this] { NetHttp::getInstance()->sendFlower(m_detail.orderId, user()->m_userId); });
}

void ChuanDarijiDarenView::onguanzhuhandle(const ResponseResult& result) {
    // Another code changes nothing, so the button stays touchable and the follow can be tried
    // again.
    if (result.code == 1) showFollowed();
}

void ChuanDarijiDarenView::onsonghuahandle(const SongHuaRes& result) {
    // The answer names its diary; one for a different order id must not change this page's count.
    if (result.code != 1 || result.orderId != m_detail.orderId) return;
    // The total comes from the server's answer rather than from adding one to the number on
    // screen.
    setText(kFlowerCount, std::to_string(result.flowersCount));
    if (tv::ImageView* flower = setPicture(rootWidget(), kFlower, kFlowerGiven))
        flower->setTouchEnabled(false);
}
