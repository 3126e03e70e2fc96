/*
 * Shows one fan show, identified by an order id: who composed the outfit, who requested it, its
 * photo and who gave flowers. Entering binds the buttons, registers for answers, blanks the page
 * and sends the query; onInfoBack() keeps the answer in m_info and fills the page from it. Until
 * then m_info is null, which the follow and ask taps check. Successful follow and flower answers
 * update the buttons and counts in place, without a new query. The photo is resized once its
 * picture is there, and the scroll area's height changes with it.
 */
#include "social/MingRenInfoView.h"

#include <algorithm>
#include <cstdlib>

#include "app/AppConfig.h"
#include "app/DataCenter.h"
#include "app/GlobalUtils.h"
#include "app/ViewManger.h"
#include "platform/engine/EventCustom.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "protocol/ChuanDaMingRenInfo.h"
#include "protocol/CommonHandler.h"
#include "protocol/DinDanHandler.h"
#include "protocol/NetHttp.h"
#include "protocol/ResponseResult.h"
#include "protocol/SongHuaRes.h"
#include "protocol/UserBaseInfo.h"

namespace {

constexpr const char* kFollowButton = "ScrollView_main/Panel_center/Panel_244/Button_guanzhu";
constexpr const char* kFlowerButton = "Panel_56/Button_songhua";
constexpr const char* kComposer = "Panel_center/Panel_244/";
constexpr const char* kComposerAvatar = "Panel_center/Panel_244/Image_touxiang_1";
constexpr const char* kGiftCaptionLabel = "Panel_center/Panel_neirong/Panel_zengyan/Label_mingren";
constexpr const char* kGiftWords = "Panel_center/Panel_neirong/Panel_zengyan/Label_zengyanneirong";
constexpr const char* kRequesterAvatar = "Panel_56/Image_touxiang";
constexpr const char* kRequesterName = "Panel_56/Label_name";
constexpr const char* kFlowerCount = "Panel_56/Label_songhuashu";
constexpr const char* kPhoto = "Image_tupian";
constexpr const char* kGiversArrow = "Panel_head/Image_jiantou";
constexpr const char* kGiverPrefix = "Panel_head/Image_head_";

ViewManger* views() { return ViewManger::getInstance(); }
DataCenter* user() { return DataCenter::getInstance(); }

void setTextures(tv::Button* button, const char* normal, const char* pressed) {
    if (!button) return;
    button->loadTextures(normal, pressed, "");
}

// A missing label, or text that does not start with a number, counts as 0.
int labelNumber(tv::Text* label) { return label ? std::atoi(label->getString().c_str()) : 0; }

}  // namespace

MingRenInfoView::MingRenInfoView(int viewId) : ViewBase(viewId) {}

MingRenInfoView::~MingRenInfoView() = default;

std::string MingRenInfoView::giftText(const std::string& message) {
    const std::string indent(kGiftIndent, ' ');
    // The limit counts characters, not bytes, because a Chinese character takes several bytes in
    // UTF-8 and a byte cut could split it. The indent comes on top of the limit.
    if (getUtf8Len(message) <= kGiftCharacters) return indent + message;
    return indent + getUtf8(message, kGiftCharacters);
}

// Only the part after the last dot decides, and case matters: "a.b.jpg" passes, while "jpg"
// without a dot, "a.JPG" and "a.jpg?x=1" do not.
bool MingRenInfoView::isPictureAddress(const std::string& url) {
    const std::vector<std::string> parts = splitStr(url, ".");
    if (parts.size() < 2) return false;
    return parts.back() == "jpg" || parts.back() == "png";
}

// --- entering and leaving

void MingRenInfoView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    m_orderId = value().asString();
    bindButtons();
    hideBottomBar();
    listen(DinDanHandler::kChuanDaMingRen,
           [this](std::unique_ptr<ChuanDaMingRenInfo> info) { onInfoBack(std::move(info)); });
    listen(CommonHandler::kAddGuanzuResult,
           [this](const ResponseResult& result) { onGuanzuBack(result); });
    listen(CommonHandler::kSongHuaResult,
           [this](const SongHuaRes& result) { onSongHuaBack(result); });
    // Clears the layout's own contents before the query, so none of them show while the answer is
    // on its way or when there is no order id.
    blankPage();
    if (!m_orderId.empty()) NetHttp::getInstance()->queryOrderInfo(m_orderId);
}

void MingRenInfoView::onExit() {
    stopListening();
    ViewBase::onExit();
}

void MingRenInfoView::bindButtons() {
    bindClick("Button_24", kTagBack, [this] { onBackKey(); });
    m_followButton =
        dynamic_cast<tv::Button*>(bindClick(kFollowButton, kTagFollow, [this] { onFollowTap(); }));
    // Must be found before the flower button and the photo, which are looked up inside it.
    m_scrollView = find<tv::ScrollView>("ScrollView_main");
    // Taken before any photo is resized; reSize() works from this fixed height each time.
    if (m_scrollView) m_baseInnerHeight = m_scrollView->getInnerContainerSize().height;
    m_flowerButton = find<tv::Button>(m_scrollView, kFlowerButton);
    bindClick(m_flowerButton, kTagFlower, [this] { onFlowerTap(); });
    showFlowerButton();
    tv::Widget* ask = bindClick("Button_qingtachuanda", kTagAsk, [this] { onAskTap(); });
    if (ask) ask->setVisible(true);
    m_photo = find<tv::ImageView>(m_scrollView, kPhoto);
    // The Mingren edition has neither asking nor following. showComposer() checks the edition
    // again so that it does not bring the follow button back.
    if (!isMingrenEdition()) return;
    if (ask) ask->setVisible(false);
    if (m_followButton) m_followButton->setVisible(false);
}

void MingRenInfoView::blankPage() {
    for (const char* path : {kComposerAvatar, kRequesterAvatar, kPhoto})
        if (tv::Widget* picture = find(m_scrollView, path)) picture->setVisible(false);
    setText(m_scrollView, kRequesterName, "");
    setText(m_scrollView, kGiftWords, "");
    setText(m_scrollView, std::string(kComposer) + "Label_xingming", "");
    setText(m_scrollView, kFlowerCount, "0");
    setText(m_scrollView, std::string(kComposer) + "Label_fensishu", "0");
    setText(m_scrollView, std::string(kComposer) + "Label_goumailiang", "0");
    setText(m_scrollView, kGiftCaptionLabel, kGiftCaption);
    if (tv::Widget* arrow = find(m_scrollView, kGiversArrow)) arrow->setVisible(false);
    // The avatar widgets are numbered from 1, so the loop includes kShownGivers itself.
    for (int i = 1; i <= kShownGivers; ++i)
        if (tv::Widget* giver = find(m_scrollView, kGiverPrefix + std::to_string(i)))
            giver->setVisible(false);
}

// --- the fan show

void MingRenInfoView::onInfoBack(std::unique_ptr<ChuanDaMingRenInfo> info) {
    if (!info) return;
    setText(m_scrollView, kGiftCaptionLabel, kGiftCaption);
    // Stored before the page is filled, since showFollowButton() reads m_info and not the argument
    // passed around.
    m_info = std::move(info);
    // The viewer asked for an outfit before the page was there: that wins.
    if (m_askAfterLoad) {
        views()->showView(ViewId::DapeiTableView, tv::Value(m_info->approver));
        return;
    }
    showComposer(*m_info);
    showRequester(*m_info);
    showGivers(*m_info);
}

void MingRenInfoView::showComposer(const ChuanDaMingRenInfo& info) {
    const std::string panel = kComposer;
    if (auto* avatar = find<tv::ImageView>(m_scrollView, kComposerAvatar)) {
        // The handler copies the id, because a later answer replaces the record that info refers
        // to.
        onTap(avatar,
              [id = info.approver] { views()->showView(ViewId::HeadShowView, tv::Value(id)); });
        avatar->setVisible(true);
        loadImage(avatar, info.photo);
    }
    if (m_followButton && !isMingrenEdition())
        m_followButton->setVisible(info.approver != user()->m_userId);
    setText(m_scrollView, panel + "Label_xingming", info.nick_name);
    // Any value other than 1 or 2 leaves the caption as it is.
    if (info.bStarIcon == 1) setText(m_scrollView, panel + "Label_dapeizhe", kStylistCaption);
    if (info.bStarIcon == 2) setText(m_scrollView, panel + "Label_dapeizhe", kCelebrityCaption);
    setText(m_scrollView, kGiftWords, giftText(info.message));
    setText(m_scrollView, kGiftCaptionLabel, info.nick_name + "的赠言：");
    setText(m_scrollView, panel + "Label_fensishu", std::to_string(info.fansCount));
    setText(m_scrollView, panel + "Label_goumailiang", std::to_string(info.buyCount));
    showFollowButton();
}

void MingRenInfoView::showRequester(const ChuanDaMingRenInfo& info) {
    setText(m_scrollView, kRequesterName, info.userNickName);
    if (auto* avatar = find<tv::ImageView>(m_scrollView, kRequesterAvatar)) {
        onTap(avatar,
              [id = info.applyer] { views()->showView(ViewId::HeadShowView, tv::Value(id)); });
        avatar->setVisible(true);
        loadImage(avatar, info.userPhoto);
    }
    if (m_photo) {
        onTap(m_photo, [orderId = m_orderId] {
            views()->showView(ViewId::BodyShowView, tv::Value(orderId));
        });
        m_photo->setVisible(true);
        loadImage(m_photo, info.collocationImageUrl);
    }
    // The flower count comes from the followers field; onSongHuaBack() later adds to the label,
    // not to this record.
    setText(m_scrollView, kFlowerCount, std::to_string(info.followers));
}

void MingRenInfoView::showGivers(const ChuanDaMingRenInfo& info) {
    const size_t givers = info.flowers.size();
    if (tv::Widget* arrow = find(m_scrollView, kGiversArrow)) {
        onTap(arrow, [orderId = m_orderId] {
            views()->showView(ViewId::SongHuaListView, tv::Value(orderId));
        });
        // The arrow to the full list appears only when some givers do not fit: with six places,
        // six givers hide it and seven show it.
        arrow->setVisible(givers > static_cast<size_t>(kShownGivers));
    }
    for (int i = 1; i <= kShownGivers; ++i) {
        auto* avatar = find<tv::ImageView>(m_scrollView, kGiverPrefix + std::to_string(i));
        if (!avatar) continue;
        // Place i shows entry i - 1. With two givers, places 1 and 2 take entries 0 and 1, and the
        // rest get null and are hidden, as is the place of a null entry.
        const UserBaseInfo* giver = static_cast<size_t>(i) <= givers
                                        ? info.flowers[static_cast<size_t>(i - 1)].get()
                                        : nullptr;
        avatar->setVisible(giver != nullptr);
        if (!giver) continue;
        avatar->setTag(giver->id);
        avatar->setActionTag(giver->bStarIcon);
        onTap(avatar, [id = giver->id, kind = giver->bStarIcon] { openGiver(id, kind); });
        loadImage(avatar, giver->photo);
    }
    // Every giver counts, not only the six shown.
    const int viewer = user()->m_userId;
    // Without a positive user id nobody is matched, so a giver with id 0 cannot be mistaken for a
    // viewer who has none.
    m_hasSentFlower = viewer > 0 && std::any_of(info.flowers.begin(), info.flowers.end(),
                                                [viewer](const auto& giver) {
                                                    return giver && giver->id == viewer;
                                                });
    showFlowerButton();
}

// The kind is the giver's bStarIcon and selects the page to open; a value outside 1 to 3 opens
// nothing.
void MingRenInfoView::openGiver(int userId, int kind) {
    if (kind == 1) views()->showView(ViewId::DarenConceptStoreView, tv::Value(userId));
    if (kind == 2) views()->showView(ViewId::ChuanDaView, tv::Value(userId));
    if (kind == 3) views()->showView(ViewId::ChuanDaRijiView, tv::Value(userId));
}

void MingRenInfoView::showFlowerButton() {
    if (m_hasSentFlower)
        setTextures(m_flowerButton, kFlowerGivenNormal, kFlowerGivenPressed);
    else
        setTextures(m_flowerButton, kFlowerNormal, kFlowerPressed);
}

void MingRenInfoView::showFollowButton() {
    // Before the first answer there is no record, and the button shows its not-following look.
    if (m_info && m_info->isGuanZhu == 1)
        setTextures(m_followButton, kFollowingNormal, kFollowingPressed);
    else
        setTextures(m_followButton, kFollowNormal, kFollowPressed);
}

// --- taps

void MingRenInfoView::onFollowTap() {
    if (!user()->checkLogin()) {
        views()->showView(ViewId::LoginView);
        return;
    }
    if (!m_info) return;
    // The last argument is the state wanted: 0 when already following, otherwise 1. The record
    // changes only when onGuanzuBack() hears of success.
    NetHttp::getInstance()->addGuanzu(user()->m_userId, m_info->approver,
                                      m_info->isGuanZhu == 1 ? 0 : 1);
}

void MingRenInfoView::onFlowerTap() {
    if (!user()->checkLogin()) {
        views()->showView(ViewId::LoginView);
        return;
    }
    // Once a flower from this viewer is known, from the giver list or from a successful answer,
    // further taps send nothing.
    if (m_hasSentFlower || m_orderId.empty()) return;
    NetHttp::getInstance()->sendFlower(m_orderId, user()->m_userId);
}

void MingRenInfoView::onAskTap() {
    if (!user()->checkLogin()) {
        views()->showView(ViewId::LoginView);
        return;
    }
    if (m_info) {
        views()->showView(ViewId::DapeiTableView, tv::Value(m_info->approver));
        return;
    }
    if (m_orderId.empty()) return;
    // Set before the query, so that onInfoBack() opens the outfit request with the approver's id
    // instead of filling the page.
    m_askAfterLoad = true;
    NetHttp::getInstance()->queryOrderInfo(m_orderId);
}

// --- answers

void MingRenInfoView::onGuanzuBack(const ResponseResult& result) {
    if (result.code != 1 || !m_info) return;
    auto* fans = find<tv::Text>(m_scrollView, std::string(kComposer) + "Label_fensishu");
    int count = labelNumber(fans);
    // The new state is derived by flipping the stored one, as the code reads only the result code
    // from the answer. With 12 fans shown and isGuanZhu at 1, it becomes 0 and the label 11.
    if (m_info->isGuanZhu == 1) {
        m_info->isGuanZhu = 0;
        --count;
    } else {
        m_info->isGuanZhu = 1;
        ++count;
    }
    showFollowButton();
    // Keeps the label from going below zero when an unfollow meets a count of 0.
    if (fans) fans->setString(std::to_string(std::max(count, 0)));
}

// A late answer for a flower given elsewhere leaves this fan show alone.
void MingRenInfoView::onSongHuaBack(const SongHuaRes& result) {
    if (result.code != 1 || result.orderId != m_orderId) return;
    m_hasSentFlower = true;
    showFlowerButton();
    auto* count = find<tv::Text>(m_scrollView, kFlowerCount);
    // Counts up from the number on screen, so "7" becomes "8".
    if (count) count->setString(std::to_string(labelNumber(count) + 1));
}

// --- pictures

void MingRenInfoView::loadImage(tv::ImageView* widget, const std::string& url) {
    // An address that is empty or not a picture leaves the widget with what it already shows.
    if (!widget || url.empty() || !isPictureAddress(url)) return;
    ViewBase::loadImage(widget, url);
    if (widget != m_photo) return;
    // Only the photo needs fitting. If it is still waiting for this address after the base call,
    // onLoadComplete() will resize it; if not, no later event is expected and it is resized now.
    const auto waiting = waitingWidgets(url);
    const bool pending = std::any_of(waiting.begin(), waiting.end(),
                                     [widget](const auto& held) { return held.get() == widget; });
    if (!pending) reSize(widget);
}

void MingRenInfoView::onLoadComplete(tv::EventCustom* event) {
    const char* url = event ? static_cast<const char*>(event->userData()) : nullptr;
    bool photoWaits = false;
    if (url && m_photo) {
        // The waiting widgets are read before the base handler runs, since the photo may no longer
        // be among them afterwards. The resize comes after it, when the new texture can be
        // measured.
        for (const auto& widget : waitingWidgets(url)) photoWaits |= widget.get() == m_photo;
    }
    ViewBase::onLoadComplete(event);
    if (photoWaits) reSize(m_photo);
}

// The photo keeps its width and takes its picture's proportions; the page below moves with it.
// The page's height follows from the layout's, so a second picture does not grow it again.
void MingRenInfoView::reSize(tv::ImageView* photo) {
    if (!photo || !m_scrollView) return;
    const tv::Size picture = photo->textureSize();
    // A texture without a size would cause a division by zero below, so the photo keeps its
    // current size.
    if (picture.width <= 0 || picture.height <= 0) return;
    const float width = photo->contentSize().width;
    // A photo 600 wide with a 300 by 400 picture becomes 600 * 400 / 300 = 800 high. The page then
    // gets its base height plus 800 less the design height, so a photo lower than the design
    // shortens it.
    const float height = width * picture.height / picture.width;
    photo->setContentSize(tv::Size(width, height));
    m_scrollView->setInnerContainerSize(tv::Size(m_scrollView->contentSize().width,
                                                 m_baseInnerHeight + height - kDesignPhotoHeight));
}
