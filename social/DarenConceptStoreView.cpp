/*
 * Shows one owner's shop page and extends it with fan shows as the user scrolls. Entering
 * registers the listeners, then asks for the shop and the first fan shows; the answers fill the
 * header and append tiles cloned from a template. m_tileCount ties the parts together: it is sent
 * with the next list request, picks a new tile's column and sets its row. Follow and flower taps
 * send requests, and their results change the page when the code is 1.
 */
#include "social/DarenConceptStoreView.h"

#include <algorithm>
#include <cstdlib>

#include "app/AppConfig.h"
#include "app/DataCenter.h"
#include "app/GlobalUtils.h"
#include "app/ViewManger.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"
#include "protocol/CommonHandler.h"
#include "protocol/MingxingShopInfo.h"
#include "protocol/NetHttp.h"
#include "protocol/ResponseResult.h"
#include "protocol/SongHuaRes.h"
#include "social/ListSizing.h"
#include "social/TextFormats.h"

namespace {

constexpr const char* kPage = "ScrollView_68";
constexpr const char* kMenu = "ScrollView_68/Image_caidan/";
constexpr const char* kFollowButton = "ScrollView_68/Button_guanzhu";
constexpr const char* kFigures = "Image_12/";
constexpr const char* kFansCount = "Image_12/Label_14_0";
constexpr float kTileMargin = 20;
// The right column hangs this much lower than the left, so the two columns are staggered.
constexpr float kRightColumnDrop = 124 + 20;
// Room below the left column for the page's end.
constexpr float kPageEnd = 124 + 160;

ViewManger* views() { return ViewManger::getInstance(); }
DataCenter* user() { return DataCenter::getInstance(); }

}  // namespace

DarenConceptStoreView::DarenConceptStoreView(int viewId) : FanShowGridView(viewId) {}

tv::Widget* DarenConceptStoreView::tileOf(const std::string& orderId) const {
    return childNamed(m_scrollView, orderId);
}

bool DarenConceptStoreView::isOwnPage() const { return m_shopUserId == user()->m_userId; }

// --- entering and leaving

void DarenConceptStoreView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    m_shopUserId = value().asInt();
    // The follow list can be opened before the shop's answer: it needs the owner at least.
    m_ownerInfo = HisInfo{m_shopUserId, "", ""};
    bindButtons();
    m_scrollView = find<tv::ScrollView>(kPage);
    if (m_scrollView) {
        // The model tile is kept as the source for the clones in addTile; without it onUpdataList
        // adds nothing.
        m_tileTemplate = takeTemplate(m_scrollView, "Panel_17");
        m_scrollView->addEventListener(
            [this](tv::ScrollView*, tv::ScrollEventType type) { onScrollEvent(type); });
    }
    m_leftColumnHeight = 0;
    // Listeners come before the two requests below, so no answer can arrive unheard.
    addEvt();
    onTap(find(std::string(kPage) + "/Label_fensipinglun"),
          [this] { views()->showView(ViewId::PingLunGMView, tv::Value(m_shopUserId)); });
    NetHttp::getInstance()->queryMingXingShopInfo(m_shopUserId, 1);
    requestPage();
}

void DarenConceptStoreView::onExit() {
    delEvt();
    ViewBase::onExit();
}

void DarenConceptStoreView::bindButtons() {
    bindBack();
    const std::string menu = kMenu;
    bindClick(menu + "Label_ziliao", kTagProfile,
              [this] { views()->showView(ViewId::DarenInfoDetailView, tv::Value(m_shopUserId)); });
    bindClick(menu + "Label_riji", kTagDiaries,
              [this] { views()->showView(ViewId::ChuanDaRijiView, tv::Value(m_shopUserId)); });
    bindClick(menu + "Label_yigui", kTagWardrobe,
              [this] { views()->showView(ViewId::TaDeYiGuiView, tv::Value(m_shopUserId)); });
    bindClick(menu + "Label_guanzhu", kTagFollows, [this] {
        // The address of the member is passed, so it is good only as long as this view exists.
        views()->showView(ViewId::HisAttentionListView, static_cast<void*>(&m_ownerInfo));
    });
    tv::Widget* ask = bindClick("Button_qingtachuanda", kTagAsk, [this] { onAskTap(); });
    hideForOwnerOrEdition(ask, true);
    m_followButton =
        dynamic_cast<tv::Button*>(bindClick(kFollowButton, kTagFollow, [this] { onFollowTap(); }));
    hideForOwnerOrEdition(m_followButton, false);
}

// Nobody follows or asks himself, and the celebrity edition does neither.
void DarenConceptStoreView::hideForOwnerOrEdition(tv::Widget* button, bool onlyWhenLoggedIn) const {
    if (!button) return;
    if (isMingrenEdition()) {
        button->setVisible(false);
        return;
    }
    // With onlyWhenLoggedIn the owner test counts only for a logged-in user, as for the ask
    // button; the follow button is hidden on a bare id match.
    const bool loggedIn = !onlyWhenLoggedIn || user()->checkLogin();
    if (loggedIn && isOwnPage()) button->setVisible(false);
}

void DarenConceptStoreView::addEvt() {
    listen(StarShopHandler::kDarenInfoBack,
           [this](const MingxingShopInfo& shop) { onUpdataInfo(shop); });
    listen(StarShopHandler::kDarenFansList,
           [this](const StarShopHandler::FansList& list) { onUpdataList(list); });
    listen(CommonHandler::kSongHuaResult,
           [this](const SongHuaRes& result) { onSendFlower(result); });
    listen(CommonHandler::kAddGuanzuResult, [this](const ResponseResult& result) {
        if (result.code != 1) return;
        // The server did what the last request asked: follow (1) or stop following (0).
        const int following = DataCenter::getInstance()->m_followType != 0 ? 1 : 0;
        // An answer that matches the present state is dropped, otherwise the fan count would move
        // twice for one change.
        if (following == m_isFans) return;
        m_isFans = following;
        showFollowButton();
        auto* fans = find<tv::Text>(m_scrollView, kFansCount);
        if (!fans) return;
        // The new count comes from the label's own text, so no shop query is needed: after a
        // follow 12 becomes 13, and an unfollow at 0 gives -1, which the next line raises to 0.
        const int count = std::atoi(fans->getString().c_str()) + (following ? 1 : -1);
        fans->setString(std::to_string(std::max(count, 0)));
    });
}

void DarenConceptStoreView::delEvt() { stopListening(); }

// --- the shop

void DarenConceptStoreView::onUpdataInfo(const MingxingShopInfo& shop) {
    m_ownerInfo = HisInfo{m_shopUserId, shop.name, shop.photo};
    loadImage(m_scrollView, "Image_head", shop.photo);
    setText(m_scrollView, "Label_name", TextFormats::shortened(shop.name, kNameCharacters, ".."));
    const std::string figures = kFigures;
    setText(m_scrollView, figures + "Label_14_0", std::to_string(shop.fansCount));
    setText(m_scrollView, figures + "Label_14_2", std::to_string(shop.orderCount));
    setText(m_scrollView, figures + "Label_24_1_0_1", shop.formerly);
    setText(m_scrollView, figures + "Label_24_1_0_3", shop.majorStyle);
    setText(m_scrollView, figures + "Label_24_1_0_4", shop.slogan);
    setText(m_scrollView, figures + "Label_20", std::to_string(shop.operation_longer));
    setText(m_scrollView, figures + "Label_20_0", std::to_string(shop.reply_longer));
    setText(m_scrollView, figures + "Label_20_1", TextFormats::twoDecimals(shop.price));
    setText(m_scrollView, "Image_time/Label_4", shop.systemTime);
    m_isFans = shop.isFans;
    if (!user()->checkLogin() || !m_followButton) return;
    // Shown first and then hidden again where needed, because hideForOwnerOrEdition never makes a
    // button visible.
    m_followButton->setVisible(true);
    hideForOwnerOrEdition(m_followButton, false);
    showFollowButton();
}

void DarenConceptStoreView::showFollowButton() {
    if (!m_followButton) return;
    m_followButton->loadTextures(m_isFans != 0 ? kUnfollowPicture : kFollowPicture, kFollowPicture,
                                 "");
}

// The button changes once the server's answer says the follow (or unfollow) was done.
void DarenConceptStoreView::onFollowTap() {
    if (!user()->checkLogin()) {
        views()->showView(ViewId::LoginView);
        return;
    }
    // The last argument is the opposite of the present state: 0 ends a follow when m_isFans is
    // set, 1 starts one.
    NetHttp::getInstance()->addGuanzu(user()->m_userId, m_shopUserId, m_isFans != 0 ? 0 : 1);
}

void DarenConceptStoreView::onAskTap() {
    if (!user()->checkLogin()) {
        views()->showView(ViewId::LoginView);
        return;
    }
    views()->showView(ViewId::DapeiTableView, tv::Value(m_shopUserId));
}

// --- fan shows

void DarenConceptStoreView::requestPage() {
    // The number of tiles already on the page marks where the next page begins: 0 for an empty
    // page, 5 after a full first one.
    NetHttp::getInstance()->queryMingXingFansList(m_shopUserId, m_tileCount, kPageSize, -1);
}

void DarenConceptStoreView::onScrollEvent(tv::ScrollEventType type) {
    if (type != tv::ScrollEventType::ScrollToBottom || !m_scrollEventsOn) return;
    if (m_paging.claimNext(m_tileCount)) requestPage();
}

void DarenConceptStoreView::onUpdataList(const StarShopHandler::FansList& list) {
    if (!m_scrollView || !m_tileTemplate) return;
    for (const MingxingFans::FansInfo& show : list) {
        // A show already on the page is skipped, so overlapping pages add no second tile and do
        // not raise m_tileCount.
        if (!tileOf(show.orderId)) addTile(show);
    }
    fitInnerContainer();
}

void DarenConceptStoreView::addTile(const MingxingFans::FansInfo& show) {
    tv::Widget* tile = m_tileTemplate->clone();
    setData(tile, show);
    const tv::LayoutParameter* model = m_tileTemplate->getLayoutParameter();
    tv::Margin margin = model ? model->margin() : tv::Margin();
    const float height = tile->contentSize().height;
    // Integer division puts two tiles in a row. For tiles 300 high, tiles 0 and 1 get 600, tiles 2
    // and 3 get 320 * 1 + 600 = 920; the right one of each pair then drops by another 144.
    const float rowTop = (height + kTileMargin) * static_cast<float>(m_tileCount / 2) + kGridTop;
    if (m_tileCount % 2 == 0) {
        // Only left tiles add height, since a right tile belongs to a row already counted.
        m_leftColumnHeight += height;
        margin.left = kTileMargin;
        margin.top = rowTop;
        place(tile, tv::RelativeAlign::ParentTopLeft, margin);
    } else {
        margin.right = kTileMargin;
        margin.top = rowTop + kRightColumnDrop;
        place(tile, tv::RelativeAlign::ParentTopRight, margin);
    }
    m_scrollView->addChild(tile);
    // Counted last, because the old value decides both column and row above.
    ++m_tileCount;
}

void DarenConceptStoreView::fitInnerContainer() {
    // A bottom event raised while the height changes is ignored by onScrollEvent, so resizing
    // cannot itself request a page.
    m_scrollEventsOn = false;
    // With three tiles 300 high the left column holds two, so the height asked for is 600 + 600 +
    // 284 = 1484.
    ListSizing::fitHeight(m_scrollView, m_leftColumnHeight + kGridTop + kPageEnd);
    m_scrollEventsOn = true;
}

void DarenConceptStoreView::setData(tv::Widget* tile, const MingxingFans::FansInfo& show) {
    fillTile(tile, show.collocationImageUrl, show.photo, show.nick_name, show.flowersCount);
    if (tv::Widget* avatar = find(tile, kAvatar)) {
        avatar->setTag(show.applyer);
        // The handlers copy the ids they need, because show belongs to the list being processed
        // and may be gone when a tap comes.
        onTap(avatar,
              [id = show.applyer] { views()->showView(ViewId::ChuanDaRijiView, tv::Value(id)); });
    }
    if (tv::Widget* photo = find(tile, kPhoto)) {
        photo->setName(show.orderId);
        onTap(photo, [orderId = show.orderId] {
            views()->showView(ViewId::MingRenInfoView, tv::Value(orderId));
        });
    }
    setFlower(tile, show.isflowers != 0, [orderId = show.orderId] {
        NetHttp::getInstance()->sendFlower(orderId, DataCenter::getInstance()->m_userId);
    });
    // The order id as name is the key by which tileOf finds the tile, both for the duplicate check
    // and for a flower result.
    tile->setName(show.orderId);
}

void DarenConceptStoreView::onSendFlower(const SongHuaRes& result) {
    if (result.code != 1) return;
    if (tv::Widget* tile = tileOf(result.orderId)) showFlowerGiven(tile, result.flowersCount);
}
