/*
 * Fills a celebrity's page from two server answers, one with the shop's data and one with a page
 * of fan shows. Entering takes the templates out of the layout, registers the listeners and then
 * sends both requests, so the handlers have something to clone when they run. Reaching the bottom
 * of the page asks for more shows. Follow and flower taps only send a request, and the screen
 * changes when a successful answer comes back. Tiles are kept by order id, which ties a flower
 * answer to its tile and keeps a repeated show off the grid.
 */
#include "social/ChuanDaView.h"

#include <cmath>

#include "app/AppConfig.h"
#include "app/DataCenter.h"
#include "app/GlobalUtils.h"
#include "app/ViewManger.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"
#include "protocol/CommonHandler.h"
#include "protocol/MainPageItem.h"
#include "protocol/MingxingShopInfo.h"
#include "protocol/NetHttp.h"
#include "protocol/ResponseResult.h"
#include "protocol/SongHuaRes.h"
#include "social/TextFormats.h"

namespace {

constexpr const char* kPage = "ScrollView_32";
constexpr const char* kFigures = "ScrollView_32/Image_12";
constexpr const char* kStrip = "ScrollView_32/ScrollView_gundong";
constexpr const char* kFollowButton = "ScrollView_32/Button_guanzhu";
constexpr int kFrontZ = 100;
constexpr tv::Color3B kNameOutline{0, 0, 255};
constexpr float kNameOutlineWidth = 1;
constexpr float kTimeBadgeLeft = 380;
constexpr float kTimeBadgeTop = 10;
constexpr float kTileMargin = 20;
constexpr float kRightColumnDrop = 104;
constexpr float kRowGrowth = 124;
constexpr float kRowStepFactor = 1.1f;
constexpr float kPhotoGap = 20;

ViewManger* views() { return ViewManger::getInstance(); }
DataCenter* user() { return DataCenter::getInstance(); }

// Repacks a fan show as the item type setImageData takes. The flower count travels in the
// followers field, so the number fillTile gets last is the count of flowers.
MainPageItem itemOf(const MingxingFans::FansInfo& show) {
    MainPageItem item;
    item.collocationImageUrl = show.collocationImageUrl;
    item.photo = show.photo;
    item.nick_name = show.nick_name;
    item.followers = show.flowersCount;
    item.orderId = show.orderId;
    return item;
}

}  // namespace

ChuanDaView::ChuanDaView(int viewId) : FanShowGridView(viewId) {}

// Returns null for an order id that has no tile; onMingXingFanslist relies on that to tell new
// shows from repeated ones.
tv::Widget* ChuanDaView::tileOf(const std::string& orderId) const {
    const auto found = m_allTiles.find(orderId);
    return found == m_allTiles.end() ? nullptr : found->second;
}

// --- entering and leaving

void ChuanDaView::onEnter() {
    ViewBase::onEnter();
    // Without a layout nothing is bound, listened to or requested.
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    m_celebId = value().asInt();
    bindButtons();
    m_scrollView = find<tv::ScrollView>(kPage);
    if (m_scrollView) {
        m_scrollView->setDirection(tv::ScrollDirection::Vertical);
        m_scrollView->addEventListener(
            [this](tv::ScrollView*, tv::ScrollEventType type) { userScrollEvent(type); });
    }
    // Templates come before the listeners and the listeners before the requests: the handlers
    // clone the templates, and an answer must find its listener registered.
    takeTemplates();
    addEvt();
    NetHttp* net = NetHttp::getInstance();
    net->queryMingXingShopInfo(m_celebId, 0);
    net->queryMingXingFansList(m_celebId, 0, kPageSize, -1);
}

void ChuanDaView::onExit() {
    delEvt();
    ViewBase::onExit();
}

void ChuanDaView::bindButtons() {
    bindClick("Button_24", kBackTag, [this] { onBackKey(); });
    tv::Widget* ask = bindClick("Button_qingtachuanda", kTagAsk, [this] { onAskTap(); });
    // The ask button is bound in both cases and only hidden in the celebrity edition.
    if (ask && isMingrenEdition()) ask->setVisible(false);
}

void ChuanDaView::takeTemplates() {
    m_portraitTemplate = takeTemplate(std::string(kPage) + "/Image_13");
    m_grid = find<tv::Layout>(std::string(kPage) + "/Panel_3");
    if (m_grid) {
        // Both templates must be taken before the grid is emptied. Clearing the grid drops the
        // designer's sample children, which would otherwise be counted when addTile works out an
        // index.
        m_tileTemplate = takeTemplate(m_grid, "Panel_17");
        m_timeTemplate = takeTemplate(m_grid, "Image_time");
        m_grid->removeAllChildren();
    }
    m_photoTemplate = takeTemplate(std::string(kStrip) + "/Image_1");
}

void ChuanDaView::addEvt() {
    listen(StarShopHandler::kMingXingShopInfo,
           [this](const MingxingShopInfo& shop) { onMingXingShopBack(shop); });
    listen(StarShopHandler::kMingXingFansList,
           [this](const StarShopHandler::FansList& list) { onMingXingFanslist(list); });
    listen(CommonHandler::kAddGuanzuResult,
           [this](const ResponseResult& result) { onguanzhuhandle(result); });
    listen(CommonHandler::kSongHuaResult, [this](const SongHuaRes& result) { onsonghua(result); });
}

void ChuanDaView::delEvt() { stopListening(); }

void ChuanDaView::openHeadShow() const {
    views()->showView(ViewId::HeadShowView, tv::Value(m_celebId));
}

// --- the shop

void ChuanDaView::onMingXingShopBack(const MingxingShopInfo& shop) {
    // Kept for showTimeBadge, which writes it on the badge above the fan shows.
    m_systemTime = shop.systemTime;
    showPortrait(shop.photo);
    showFigures(shop);
    showPhotoStrip(shop);
    showFollowButton(shop.isFans);
    setText(std::string(kFigures) + "/Label_mingyan", shop.slogan);
}

void ChuanDaView::showPortrait(const std::string& photo) {
    if (!m_portraitTemplate || !m_scrollView) return;
    // A repeated shop answer replaces the portrait instead of stacking a second one on it.
    if (m_portrait) m_portrait->removeFromParent();
    m_portrait = m_portraitTemplate->clone();
    onTap(m_portrait, [this] { openHeadShow(); });
    m_scrollView->addChild(m_portrait);
    loadImage(dynamic_cast<tv::ImageView*>(m_portrait), photo);
}

void ChuanDaView::showFigures(const MingxingShopInfo& shop) {
    const std::string figures = kFigures;
    setText(figures + "/Label_14_0", std::to_string(shop.fansCount));
    setText(figures + "/Label_14_2", std::to_string(shop.orderCount));
    setText(figures + "/Label_20", std::to_string(shop.operation_longer));
    setText(figures + "/Label_20_0", std::to_string(shop.reply_longer));
    setText(figures + "/Label_20_1", TextFormats::twoDecimals(shop.price));
    if (tv::Text* name = setText(std::string(kPage) + "/Label_4", shop.name)) {
        // The raised z order draws the name over page children with a lower one; the icon below
        // gets the same.
        name->setLocalZOrder(kFrontZ);
        name->enableOutline(kNameOutline, kNameOutlineWidth);
    }
    if (tv::Widget* icon = find(std::string(kPage) + "/Image_tubiao"))
        icon->setLocalZOrder(kFrontZ);
}

// The photos stand in a row, 20 apart, in a strip as wide as they need.
void ChuanDaView::showPhotoStrip(const MingxingShopInfo& shop) {
    auto* strip = find<tv::ScrollView>(kStrip);
    if (!strip || !m_photoTemplate) return;
    // Removes the sample photo and whatever an earlier answer put here, so the positions below
    // start from an empty strip.
    strip->removeAllChildren();
    const float width = m_photoTemplate->contentSize().width;
    const float count = static_cast<float>(shop.shopShows.size());
    // One gap before each photo and one after the last: three photos 100 wide need 3 * 120 + 20 =
    // 380, standing at 20, 140 and 260. The height stays as it was.
    strip->setInnerContainerSize(
        tv::Size(count * (width + kPhotoGap) + kPhotoGap, strip->getInnerContainerSize().height));
    float left = kPhotoGap;
    for (const MingxingShopInfo::PhotoInfo& photo : shop.shopShows) {
        tv::Widget* copy = m_photoTemplate->clone();
        const tv::LayoutParameter* model = m_photoTemplate->getLayoutParameter();
        // Starts from the template's own margin when it has one, so that only the left side
        // differs between copies.
        tv::Margin margin = model ? model->margin() : tv::Margin();
        margin.left = left;
        place(copy, tv::RelativeAlign::ParentCenterLeft, margin);
        strip->addChild(copy);
        loadImage(dynamic_cast<tv::ImageView*>(copy), photo.imageUrl);
        left = std::floor(left + width + kPhotoGap);
    }
}

// Hidden on one's own page and in the celebrity edition.
void ChuanDaView::showFollowButton(int isFans) {
    auto* button = find<tv::Button>(kFollowButton);
    if (!button) return;
    // Bound here and not on entering, because the tap needs to know whether the viewer already
    // follows. Until the shop answer arrives m_followButton is null.
    m_followButton = bindClick(button, kTagFollow, [this] { onFollowTap(); });
    m_following = isFans != 0;
    // The picture shows what a tap will do, not the present state: a follower sees the unfollow
    // picture.
    const char* picture = m_following ? kUnfollowPicture : kFollowPicture;
    button->loadTextures(picture, picture, "");
    button->setLocalZOrder(kFrontZ);
    if (isMingrenEdition() || user()->m_userId == m_celebId) button->setVisible(false);
}

void ChuanDaView::onFollowTap() {
    if (!user()->checkLogin()) {
        views()->showView(ViewId::LoginView);
        return;
    }
    // The last argument is the wanted state, 0 to unfollow and 1 to follow. m_following stays as
    // it is until onguanzhuhandle gets a successful answer.
    NetHttp::getInstance()->addGuanzu(user()->m_userId, m_celebId, m_following ? 0 : 1);
}

void ChuanDaView::onAskTap() {
    if (!user()->checkLogin()) {
        views()->showView(ViewId::LoginView);
        return;
    }
    views()->showView(ViewId::DapeiTableView, tv::Value(m_celebId));
}

void ChuanDaView::onguanzhuhandle(const ResponseResult& result) {
    // A result code other than 1 leaves the button and the flag untouched, so the next tap sends
    // the same wish again.
    if (result.code != 1) return;
    auto* button = dynamic_cast<tv::Button*>(m_followButton);
    if (!button) return;
    // The new state is not read from the answer; it is the opposite of the one held so far.
    m_following = !m_following;
    const char* picture = m_following ? kUnfollowPicture : kFollowPicture;
    button->loadTextures(picture, picture, "");
}

// --- fan shows

void ChuanDaView::onMingXingFanslist(const StarShopHandler::FansList& list) {
    // The badge goes in ahead of the tiles, since addTile counts it as the grid's first child. The
    // flag keeps later pages from adding another.
    if (!m_timeShown) showTimeBadge();
    if (m_grid && m_tileTemplate) {
        for (const MingxingFans::FansInfo& show : list) {
            // A show that is already on the grid is skipped, so overlapping pages do not produce
            // double tiles.
            if (!tileOf(show.orderId)) addTile(show);
        }
    }
    // Scroll events before the first list are ignored, as there is nothing yet to continue from.
    m_scrollEventsOn = true;
}

void ChuanDaView::showTimeBadge() {
    if (!m_grid || !m_timeTemplate) return;
    tv::Widget* badge = m_timeTemplate->clone();
    place(badge, tv::RelativeAlign::ParentTopLeft, tv::Margin(kTimeBadgeLeft, kTimeBadgeTop, 0, 0));
    setText(badge, "Label_4", m_systemTime);
    m_grid->addChild(badge);
    m_timeShown = true;
}

void ChuanDaView::addTile(const MingxingFans::FansInfo& show) {
    m_shownOrderIds.push_back(show.orderId);
    // The time badge is the grid's first child, so this is the new tile's index.
    const int index = static_cast<int>(m_grid->childrenCount()) - (m_timeShown ? 1 : 0);
    tv::Widget* tile = m_tileTemplate->clone();
    placeTile(tile, index);
    setImageData(tile, itemOf(show));
    // A fan show the viewer has given a flower already keeps its flower given.
    const bool given = show.isflowers != 0;
    // The callbacks hold their own copy of the order id, because the show belongs to the list
    // being handled and they run later.
    setFlower(tile, given, [this, orderId = show.orderId] { giveFlower(orderId); });
    // Only tiles that can still receive a flower go in here; onsonghua looks nowhere else.
    if (!given) m_tiles[show.orderId] = tile;
    onTap(tile, [orderId = show.orderId] {
        views()->showView(ViewId::MingRenInfoView, tv::Value(orderId));
    });
    m_allTiles[show.orderId] = tile;
    m_grid->addChild(tile);
    ++m_tileCount;
}

void ChuanDaView::placeTile(tv::Widget* tile, int index) {
    // Even indexes go left and odd ones right, with the right column 104 lower. For a tile 200
    // high the step is 220, so index 2 stands at 220 + 20 = 240 and index 3 at 344.
    const float step = tile->contentSize().height * kRowStepFactor;
    const float top = step * static_cast<float>(index / 2) + kTileMargin;
    if (index % 2 != 0) {
        place(tile, tv::RelativeAlign::ParentTopRight,
              tv::Margin(0, top + kRightColumnDrop, kTileMargin, 0));
        return;
    }
    place(tile, tv::RelativeAlign::ParentTopLeft, tv::Margin(kTileMargin, top, 0, 0));
    // Only the left tile of a row makes the page longer, once for both tiles; the first row grows
    // nothing. With a step of 220 each further row adds 220 + 124 = 344.
    if (index > 0 && m_scrollView) {
        const tv::Size inner = m_scrollView->getInnerContainerSize();
        m_scrollView->setInnerContainerSize(
            tv::Size(inner.width, inner.height + step + kRowGrowth));
    }
}

void ChuanDaView::setImageData(tv::Widget* tile, const MainPageItem& item) {
    fillTile(tile, item.collocationImageUrl, item.photo, item.nick_name, item.followers);
}

void ChuanDaView::giveFlower(const std::string& orderId) {
    if (!user()->checkLogin()) {
        views()->showView(ViewId::LoginView);
        return;
    }
    // The tile is not touched here; onsonghua shows the flower once the server has accepted it.
    NetHttp::getInstance()->sendFlower(orderId, user()->m_userId);
}

void ChuanDaView::onsonghua(const SongHuaRes& result) {
    if (result.code != 1) return;
    const auto found = m_tiles.find(result.orderId);
    // Answers for shows without an open flower on this page end here.
    if (found == m_tiles.end()) return;
    showFlowerGiven(found->second, result.flowersCount);
    // Once erased, a second answer for the same show finds nothing and changes nothing.
    m_tiles.erase(found);
}

void ChuanDaView::userScrollEvent(tv::ScrollEventType type) {
    if (type != tv::ScrollEventType::ScrollToBottom || !m_scrollEventsOn) return;
    // claimNext decides from the number of tiles whether another page may be requested, so
    // reaching the bottom does not by itself send a request.
    if (m_paging.claimNext(m_tileCount))
        NetHttp::getInstance()->queryMingXingFansList(m_celebId, m_tileCount / kPageSize + 1,
                                                      kPageSize, -1);
}
