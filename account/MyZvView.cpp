/*
 * Shows the user's own page and routes its entries to other screens. Each entry has a fixed target
 * except the shop and the account, which depend on the role and state in the page record. The
 * record is asked for in onEnter and arrives in onInfoBack, which refreshes the picture and the
 * message badge and gives the shop entry its meaning through setShopAction. A tap on the shop
 * before that is remembered in m_shopTapped and answered when the record comes.
 */
#include "account/MyZvView.h"

#include "account/MyHeadPicture.h"
#include "app/DataCenter.h"
#include "app/GlobalUtils.h"
#include "app/TipsManager.h"
#include "app/ViewManger.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"
#include "protocol/MyPageInfo.h"
#include "protocol/MyZVHandler.h"
#include "protocol/NetHttp.h"

namespace {

constexpr const char* kHead = "Image_xiaoxi/Image_12";
constexpr const char* kBadge = "Panel_daohang/Image_tishi";
constexpr const char* kShopTitle = "Panel_dianpu/Label_neirong";
constexpr const char* kShopNote = "Panel_dianpu/Label_neirong_0";
constexpr const char* kShopArrow = "Panel_dianpu/Btn_zhuan";

ViewManger* views() { return ViewManger::getInstance(); }

TipsManager* tips() { return TipsManager::getInstance(); }

void askMyPage() { NetHttp::getInstance()->queryMyZvInfo(DataCenter::getInstance()->m_userId); }

}  // namespace

MyZvView::MyZvView(int viewId) : ViewBase(viewId) {}

void MyZvView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    bindEntries();
    showBottomBar(kMyTab);
    // The badge stays hidden with a count of 0 until a record reports messages.
    if (tv::Widget* badge = find(kBadge)) badge->setVisible(false);
    setText(std::string(kBadge) + "/Label_tishi", "0");
    m_headImg = find<tv::ImageView>(kHead);
    const std::string head = MyHeadPicture::current();
    // Shows the address already known for this user without waiting for the record; with none, the
    // layout's own picture stays.
    if (m_headImg && !head.empty()) loadImage(m_headImg.get(), head);
    // Until the first record the shop entry only asks again.
    m_shop = find("Panel_dianpu");
    // Notes the tap and asks again, so the record's arrival can finish what the user started.
    setShopAction([this] {
        m_shopTapped = true;
        askMyPage();
    });
    listen(MyZVHandler::kMyZvInfoSuccess, [this](const MyPageInfo& info) { onInfoBack(info); });
    askMyPage();
}

void MyZvView::onExit() {
    stopListening();
    // The image reference is dropped with the screen; later uses test it for null.
    m_headImg.reset();
    ViewBase::onExit();
}

void MyZvView::bindEntries() {
    if (tv::Widget* head = find(kHead)) {
        onTap(head, [] { views()->showView(ViewId::MyInfoView); });
    }
    const auto comingSoon = [] { tips()->showFail(kComingSoonText); };
    bindClick("Panel_daohang/Label_xiaoxi", kTagMessages,
              [] { views()->showView(ViewId::MessageView); });
    bindClick("Panel_daohang/Label_renmo", kTagModel, comingSoon);
    bindClick("Panel_zhanghu", kTagAccount, [this] { onAccount(); });
    bindClick("Panel_dingdan", kTagOrders, [] { views()->showView(ViewId::MyOrderView); });
    // The diary list takes the pointer form and reads no value: the user's own diaries.
    bindClick("Panel_riji", kTagDiaries, [] {
        views()->showView(ViewId::ChuanDaRijiView, static_cast<void*>(DataCenter::getInstance()));
    });
    bindClick("Panel_shezhi", kTagSettings, [] { views()->showView(ViewId::SheziView); });
    bindClick("Panel_fankui", kTagFeedback, comingSoon);
    bindClick("Panel_guanzhu", kTagFollows, [] { views()->showView(ViewId::MyAttentionListView); });
}

// Replaces what a tap on the shop entry does. The tap handler looks the action up when it runs, so
// it follows the latest one.
void MyZvView::setShopAction(Action action) {
    m_shopAction = std::move(action);
    if (!m_shop) return;
    onTap(m_shop, [this] {
        // A copy: the action may replace itself.
        const Action action = m_shopAction;
        if (action) action();
    });
}

void MyZvView::updateHeadImg() {
    const std::string head = MyHeadPicture::current();
    if (m_headImg && !head.empty()) loadImage(m_headImg.get(), head);
}

void MyZvView::onInfoBack(const MyPageInfo& info) {
    if (m_headImg) loadImage(m_headImg.get(), info.photo);
    updateHeadImg();
    // Title, note and arrow are cleared first, so a state that setShopEntry does not handle leaves
    // the entry blank rather than with old text.
    setText(kShopTitle, "");
    if (tv::Text* note = setText(kShopNote, "")) note->setVisible(false);
    if (tv::Widget* arrow = find(kShopArrow)) arrow->setVisible(false);
    m_role = info.role;
    m_state = info.state;
    // When a waiting tap has opened another screen, the badge and picture of this one are no
    // longer updated.
    if (!setShopEntry(info)) return;
    setText(std::string(kBadge) + "/Label_tishi", std::to_string(info.msgNum));
    if (tv::Widget* badge = find(kBadge); badge && info.msgNum > 0) badge->setVisible(true);
    // The record's own picture is the one that stays.
    if (m_headImg) loadImage(m_headImg.get(), info.photo);
}

// False when a waiting tap has already left the page.
bool MyZvView::setShopEntry(const MyPageInfo& info) {
    tv::Widget* note = find(kShopNote);
    tv::Widget* arrow = find(kShopArrow);
    // True when the user tapped the shop before its meaning was known; each branch below then also
    // answers that tap.
    const bool tapped = m_shopTapped;
    // The user role is enough to get here whatever the state; the branches below are reached by
    // other roles.
    if (info.role == kUserRole || info.state == kRefused || info.state == kNoApplication) {
        setText(kShopTitle, kBecomeStylistText);
        setText(kShopNote, kRefusedText);
        // The refusal text is set in each of these cases but stays hidden when there has been no
        // application.
        if (note) note->setVisible(info.state != kNoApplication);
        if (arrow) arrow->setVisible(true);
        setShopAction([] { views()->showView(ViewId::KaiSheDianPuView); });
        if (!tapped) return true;
        views()->showView(ViewId::KaiSheDianPuView);
        return false;
    }
    if (info.state == kUnderReview) {
        setText(kShopTitle, kBecomeStylistText);
        setText(kShopNote, kReviewingText);
        if (note) note->setVisible(true);
        // During a review the entry leads nowhere; a tap just explains why.
        setShopAction([] { tips()->showFloatMsg(kReviewingTapText); });
        if (tapped) tips()->showFloatMsg(kReviewingTapText);
        return true;
    }
    if (info.state == kApproved) {
        setText(kShopTitle, kMyShopText);
        if (arrow) arrow->setVisible(true);
        setShopAction([] { views()->showView(ViewId::DarenShopGMView); });
        // A waiting tap gets a tip here and does not leave the page; the next tap opens the shop.
        if (tapped) tips()->showFloatMsg(kAlreadyStylistText);
    }
    return true;
}

void MyZvView::onAccount() {
    // The right to the account is checked before the role, so without it neither account screen
    // opens.
    if (!DataCenter::getInstance()->hasAuthority(DataCenter::kAuthAccount)) {
        tips()->showMessageBox(kNoRightText, kMessageSeconds);
        return;
    }
    // Either sign is enough for the stylist's account: the role itself or an approved application.
    if (m_role == kStylistRole || m_state == kApproved) {
        views()->showView(ViewId::DarenAccountView);
        return;
    }
    // The user's account screen receives the application state as its value.
    views()->showView(ViewId::UserAccountView, tv::Value(m_state));
}
