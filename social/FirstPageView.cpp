/*
 * Builds the home page from its layout, fills it from server answers and serves its taps. onEnter
 * prepares the banner and the tile template, registers the listeners and only then sends the two
 * requests, so the answer handlers find their widgets in place. Each new order id becomes a cloned
 * tile, and m_shownOrderIds, m_tiles and m_tileCount grow together in addTile. Taps on a photo or
 * flower find the order id by its index in m_shownOrderIds, while a flower answer finds its tile
 * by order id through m_tiles. onExit stops the banner timer and the listeners.
 */
#include "social/FirstPageView.h"

#include <algorithm>
#include <memory>

#include "app/AppConfig.h"
#include "app/DataCenter.h"
#include "app/EventCenter.h"
#include "app/GlobalUtils.h"
#include "app/PageBar.h"
#include "app/PageViewEx.h"
#include "app/TipsManager.h"
#include "app/ViewManger.h"
#include "platform/engine/Director.h"
#include "platform/engine/Log.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RelativeLayoutParameter.h"
#include "platform/ui/Text.h"
#include "protocol/CommonHandler.h"
#include "protocol/FirstPageHandler.h"
#include "protocol/MainPageItem.h"
#include "protocol/NetHttp.h"
#include "protocol/SongHuaRes.h"
#include "social/DarenView.h"

namespace {

constexpr int kDesignPictures = 5;
// The stylist list opened from here always starts on its first tab, first direction.
constexpr int kDarenSortFromHome = 1;

// Tiles: the right column starts lower than the left, below the time badge.
constexpr float kTileMargin = 20;
// Adds up to 144, so the first right-hand tile starts 124 below the first left-hand one, which has
// a top margin of 20.
constexpr float kRightColumnTop = 20 + 104 + 20;
// Distance from one row to the next in tile heights: a tile 300 high gives a step of 330, which
// leaves a gap of 30.
constexpr float kRowStepFactor = 1.1f;
constexpr float kTimeBadgeLeft = 370;
constexpr float kTimeBadgeTop = 20;
// Below this the back-to-top button stays hidden.
constexpr float kTopButtonMinScroll = 20;
constexpr float kTopButtonHiddenAt = -255;

constexpr const char* kPhoto = "Image_75";
constexpr const char* kAvatar = "Panel_77/Image_78";
constexpr const char* kNickname = "Panel_77/Label_79";
constexpr const char* kFlowerCount = "Panel_77/Label_num";
constexpr const char* kFlower = "Panel_77/Image_80";

ViewManger* views() { return ViewManger::getInstance(); }

DataCenter* user() { return DataCenter::getInstance(); }

}  // namespace

FirstPageView::FirstPageView(int viewId) : ViewBase(viewId) {}

FirstPageView::~FirstPageView() {
    // Drops ids and plain pointers only; clearing m_tiles destroys no widget.
    m_shownOrderIds.clear();
    m_tiles.clear();
}

// Gives nullptr for an order id that has no tile, which onSongHuaBack relies on to ignore such an
// answer.
tv::Widget* FirstPageView::tileOf(const std::string& orderId) const {
    const auto found = m_tiles.find(orderId);
    return found == m_tiles.end() ? nullptr : found->second;
}

// --- entering and leaving

void FirstPageView::onEnter() {
    ViewBase::onEnter();
    // Without a layout nothing below runs: no timer, no listeners and no requests.
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    // Has to come before the banner request, because onBroadcastBack uses m_bannerView and
    // m_pageBar without a null check.
    initBroadcast();
    bindButtons();
    takeTemplates();
    m_scrollView = find<tv::ScrollView>("ScrollView_1");
    if (m_scrollView) {
        m_scrollView->setDirection(tv::ScrollDirection::Vertical);
        m_scrollView->addEventListener([this](tv::ScrollView* sender, tv::ScrollEventType type) {
            userScrollEvent(sender, type);
        });
    }
    // Listening starts before the requests go out, so no answer can arrive unheard.
    addEvt();
    NetHttp* net = NetHttp::getInstance();
    net->queryBroadcast();
    net->queryFirtPageImg(user()->m_userId, 0, kPageSize);
    showBottomBar(kHomeTab);
}

void FirstPageView::onExit() {
    // Uses the key initBroadcast scheduled under. The timer's callback captures this view, so it
    // must not go on running after the page is left.
    unschedule(kBannerTimer);
    delEvt();
    ViewBase::onExit();
}

void FirstPageView::bindButtons() {
    bindClick("ScrollView_1/Panel_24/Button_33", kTagStarList,
              [] { views()->showView(ViewId::StarListView); });
    bindClick("ScrollView_1/Panel_24/Button_33_0", kTagDarenList, [] {
        // Set before showView, so the value is already in place when the stylist screen opens.
        DarenView::m_eSortType = kDarenSortFromHome;
        // The cast fixes the argument's type as void*, so the choice of overload does not depend
        // on how a bare nullptr would convert.
        views()->showView(ViewId::DarenView, static_cast<void*>(nullptr));
    });
    bindClick("ScrollView_1/Panel_24/Button_33_1", kTagFansList,
              [] { views()->showView(ViewId::FenSiView); });
    bindClick("Panel_daohang/Button_4", kTagSearch,
              [] { views()->showView(ViewId::SearchPageView); });
    m_topButton = bindClick("Button_40", kTagTop, [this] {
        if (m_scrollView) m_scrollView->scrollToTop(kScrollTopSeconds, true);
    });
    // Hidden until userScrollEvent finds the page scrolled far enough down.
    if (m_topButton) m_topButton->setVisible(false);
}

// The tile and its star badge are templates: each tile is a clone, each badge a copy.
void FirstPageView::takeTemplates() {
    m_grid = find<tv::Layout>("ScrollView_1/Panel_3");
    m_tileTemplate = takeTemplate(m_grid, "Panel_17");
    // Taken from the template before any tile is cloned; setImageData adds a copy only to tiles
    // whose bStarIcon is 1.
    if (m_tileTemplate) m_starBadge = takeTemplate(m_tileTemplate.get(), "Image_75/Image_76");
    tv::Widget* timeBadge = find(m_grid, "Image_time");
    // Without the badge m_timeLabel stays null, and onImagesBack then skips the time text.
    if (!timeBadge) return;
    tv::RelativeLayoutParameter place(tv::RelativeAlign::ParentTopLeft);
    place.setMargin(tv::Margin(kTimeBadgeLeft, kTimeBadgeTop, 0, 0));
    timeBadge->setLayoutParameter(place);
    m_timeLabel = setText(timeBadge, "Label_4", "");
}

void FirstPageView::addEvt() {
    listen(FirstPageHandler::kBroadcastSuccess,
           [this](const FirstPageHandler::BannerList& urls) { onBroadcastBack(urls); });
    listen(FirstPageHandler::kFirstPageImages,
           [this](const FirstPageHandler::MainPageList& items) { onImagesBack(items); });
    listen(CommonHandler::kSongHuaResult,
           [this](const SongHuaRes& result) { onSongHuaBack(result); });
}

// Only our own listeners go: a screen that took one of the names over keeps it.
void FirstPageView::delEvt() { stopListening(); }

// --- banner

void FirstPageView::initBroadcast() {
    // Looked up here because onEnter sets m_scrollView only after this method has returned.
    auto* page = find<tv::ScrollView>("ScrollView_1");
    m_bannerView = PageViewEx::create();
    placeBanner(find(page, "PagetView_1_1"));
    m_bannerView->setTouchEnabled(true);
    m_bannerView->setLayoutType(tv::LayoutType::Horizontal);
    m_bannerView->removeAllPages();
    schedule([this](float) { onPlayBroadcast(); }, kBannerTimer, kBannerSeconds, kRepeatForever,
             kBannerSeconds);

    auto* bar = new PageBar();
    bar->autorelease();
    // The RefPtr takes its own reference; with autorelease alone the bar would be freed when the
    // pool drains unless a parent held it.
    m_pageBar = bar;
    if (page) {
        // Needs m_pageBar to be set already, since it gives the bar its layout parameter.
        removeDesignPictures(page);
        page->addChild(bar);
    }
    m_bannerView->addEventListener(
        tv::PageView::PageCallback([this](tv::PageView*, tv::PageEventType) {
            m_pageBar->setSelectedIndex(m_bannerView->getCurrentPageIndex());
        }));
    bar->addEventPageChange([this](PageBar* sender, PageBar::EventType) {
        const int chosen = sender->selectedIndex();
        // Banner and bar update each other. When the banner moved first, the indexes already match
        // here, so no second scroll starts and the two callbacks cannot chase each other.
        if (chosen != m_bannerView->getCurrentPageIndex()) m_bannerView->scrollToPage(chosen);
    });
}

// The banner takes the placeholder's place, and its layout parameter so it stays at the top of
// the page while the grid below grows.
void FirstPageView::placeBanner(tv::Widget* placeholder) {
    // The banner then has no parent, but the RefPtr keeps it alive and the timer and answer
    // handlers can still use it.
    if (!placeholder) return;
    m_bannerView->setAnchorPoint(placeholder->anchorPoint());
    m_bannerView->setContentSize(placeholder->contentSize());
    m_bannerView->setPosition(placeholder->position());
    m_bannerView->setLayoutParameter(placeholder->getLayoutParameter());
    tv::Node* parent = placeholder->parent();
    if (!parent) return;
    parent->addChild(m_bannerView.get(), placeholder->localZOrder());
    // Comes last: size, position, layout parameter and parent are all read from the placeholder,
    // which may be destroyed once its parent lets go of it.
    placeholder->removeFromParent();
}

// The design-time pictures go; the last one's place is where the page bar sits.
void FirstPageView::removeDesignPictures(tv::ScrollView* page) {
    std::unique_ptr<tv::LayoutParameter> place;
    for (int i = 1; i <= kDesignPictures; ++i) {
        tv::Widget* picture = findOptional(page, "Image_2_" + std::to_string(i));
        if (!picture) continue;
        if (const tv::LayoutParameter* parameter = picture->getLayoutParameter())
            place = parameter->clone();
        picture->removeFromParent();
    }
    // Used when none of the pictures was found or none had a layout parameter.
    if (!place)
        place = std::make_unique<tv::RelativeLayoutParameter>(tv::RelativeAlign::ParentTopLeft);
    m_pageBar->setLayoutParameter(place.get());
    centrePageBar();
}

void FirstPageView::centrePageBar() {
    const tv::LayoutParameter* current = m_pageBar->getLayoutParameter();
    if (!current || !rootWidget()) return;
    std::unique_ptr<tv::LayoutParameter> place = current->clone();
    tv::Margin margin = place->margin();
    // Equal space on both sides: a root 720 wide and a bar 120 wide give a left margin of 300. The
    // other margins are kept.
    margin.left = (rootWidget()->contentSize().width - m_pageBar->contentSize().width) * 0.5f;
    place->setMargin(margin);
    m_pageBar->setLayoutParameter(place.get());
}

// Bounces between the ends, resting one extra turn on each end page.
void FirstPageView::onPlayBroadcast() {
    const int pages = static_cast<int>(m_bannerView->pageCount());
    // With no pages the code below would ask for page 0, which does not exist.
    if (pages == 0) return;
    const int current = m_bannerView->getCurrentPageIndex();
    int next = m_bannerForward ? current + 1 : current - 1;
    // With three pages, going forward from page 2 gives 3, which is set back to 2 while the
    // direction flips; the following turn goes to 1. The other end mirrors this: -1 becomes 0. A
    // single page stays at 0 while the direction flips each turn.
    if (next >= pages) {
        m_bannerForward = false;
        next -= 1;
    } else if (next < 0) {
        m_bannerForward = true;
        next += 1;
    }
    m_bannerView->scrollToPage(next);
}

void FirstPageView::onBroadcastBack(const std::vector<std::string>& urls) {
    // An answer replaces the whole banner, and an empty one leaves it without pages, which
    // onPlayBroadcast allows for.
    m_bannerView->removeAllPages();
    m_pageBar->setPages(static_cast<int>(urls.size()));
    for (const std::string& url : urls) addBannerPage(url);
    // The new page count can change the bar's width, so its left margin is worked out again.
    centrePageBar();
}

void FirstPageView::addBannerPage(const std::string& url) {
    const tv::Size size = m_bannerView->contentSize();
    tv::Layout* box = tv::Layout::create();
    box->setLayoutType(tv::LayoutType::Relative);
    box->setContentSize(size);
    tv::ImageView* picture = tv::ImageView::create(kBannerPicture);
    // Turned off before the size is set, so the picture keeps the page's size instead of taking
    // that of its texture.
    picture->setAdaptSizeToContent(false);
    picture->setContentSize(size);
    picture->setPosition(tv::Vec2(size.width / 2, size.height / 2));
    box->addChild(picture);
    m_bannerView->addPage(box);
    loadImage(picture, url);
}

// --- fan-show tiles

void FirstPageView::onImagesBack(const std::vector<MainPageItem*>& items) {
    if (m_grid && m_tileTemplate) {
        for (const MainPageItem* item : items) {
            // Null entries and order ids already shown are skipped, so a page that is answered
            // twice adds no second tile.
            if (item && !hasShow(item->orderId)) addTile(*item);
        }
    }
    // Runs for an empty answer too, and even when the grid or template is missing.
    if (m_timeLabel) m_timeLabel->setString(user()->m_systemTime);
}

// Every shown order id has its tile filed under it, so a page of answers costs one lookup a
// tile, not a walk through every tile shown.
bool FirstPageView::hasShow(const std::string& orderId) const { return m_tiles.count(orderId) > 0; }

void FirstPageView::addTile(const MainPageItem& item) {
    // The time badge is the grid's first child, so this is the new tile's index.
    const int index = std::max(0, static_cast<int>(m_grid->childrenCount()) - 1);
    tv::Widget* tile = m_tileTemplate->clone();
    placeTile(tile, index);
    setImageData(tile, item);
    // Stored before bindTile so that size() - 1 is this id's position. Bound tiles keep that
    // number for their taps, so entries must not be removed or reordered while tiles are shown.
    m_shownOrderIds.push_back(item.orderId);
    bindTile(tile, item, static_cast<int>(m_shownOrderIds.size()) - 1);
    // A plain pointer; the grid keeps the tile alive once it is added as a child.
    m_tiles[item.orderId] = tile;
    m_grid->addChild(tile);
    ++m_tileCount;
}

void FirstPageView::placeTile(tv::Widget* tile, int index) {
    const float step = tile->contentSize().height * kRowStepFactor;
    // Two tiles share a row: indexes 0 and 1 give row 0, 2 and 3 give row 1. With a step of 330,
    // tile 2 has a top margin of 350 and tile 3 one of 474.
    const float row = static_cast<float>(index / 2);
    tv::RelativeLayoutParameter place;
    if (index % 2 == 0) {
        place.setAlign(tv::RelativeAlign::ParentTopLeft);
        place.setMargin(tv::Margin(kTileMargin, step * row + kTileMargin, 0, 0));
        // A left tile opens a new row, so the scroll area grows by one step here and not for the
        // right tile. Tile 0 adds nothing, as the first row uses the height already there.
        if (index > 0 && m_scrollView) {
            const tv::Size inner = m_scrollView->getInnerContainerSize();
            m_scrollView->setInnerContainerSize(tv::Size(inner.width, inner.height + step));
        }
    } else {
        place.setAlign(tv::RelativeAlign::ParentTopRight);
        place.setMargin(tv::Margin(0, step * row + kRightColumnTop, kTileMargin, 0));
    }
    tile->setLayoutParameter(place);
}

void FirstPageView::bindTile(tv::Widget* tile, const MainPageItem& item, int index) {
    if (tv::Widget* photo = find(tile, kPhoto)) {
        photo->setTag(index);
        photo->setActionTag(item.base_info_id);
        onTap(photo, [this, index] { onClickPhoto(index); });
    }
    if (tv::Widget* avatar = find(tile, kAvatar)) {
        avatar->setTag(item.base_info_id);
        // Copies the id, because item is only a reference and may be gone by the time of the tap.
        onTap(avatar, [userId = item.base_info_id] {
            views()->showView(ViewId::ChuanDaRijiView, tv::Value(userId));
        });
    }
    auto* flower = find<tv::ImageView>(tile, kFlower);
    if (!flower) return;
    // A flower already given gets tag 0, which onClickFlower ignores. Otherwise the tag is the
    // user's id and the picture shows that a flower can still be given.
    if (item.sendFlowers) {
        flower->setTag(0);
    } else {
        flower->setTag(item.base_info_id);
        flower->loadTexture(kFlowerOpen);
    }
    flower->setActionTag(index);
    onTap(flower, [this, flower] { onClickFlower(flower); });
}

void FirstPageView::setImageData(tv::Widget* tile, const MainPageItem& item) {
    tv::ImageView* photo = loadImage(tile, kPhoto, item.collocationImageUrl);
    loadImage(tile, kAvatar, item.photo);
    setText(tile, kNickname, item.nick_name);
    setText(tile, kFlowerCount, std::to_string(item.followers));
    if (item.bStarIcon == 1 && photo && m_starBadge) photo->addChild(m_starBadge->clone());
}

// --- taps

void FirstPageView::onClickPhoto(int index) {
    if (index < 0 || index >= static_cast<int>(m_shownOrderIds.size())) return;
    views()->showView(ViewId::MingRenInfoView,
                      tv::Value(m_shownOrderIds[static_cast<size_t>(index)]));
}

// The flower's tag is the user to thank (below 1: nothing to do), its action tag the tile.
void FirstPageView::onClickFlower(tv::Widget* flower) {
    // Checked before the tag, so a user who is not logged in is sent to the login page even from a
    // flower that has nothing left to do.
    if (!user()->checkLogin()) {
        views()->showView(ViewId::LoginView);
        return;
    }
    if (flower->tag() < 1) return;
    const int index = flower->actionTag();
    if (index < 0 || index >= static_cast<int>(m_shownOrderIds.size())) return;
    NetHttp::getInstance()->sendFlower(m_shownOrderIds[static_cast<size_t>(index)],
                                       user()->m_userId);
}

void FirstPageView::onSongHuaBack(const SongHuaRes& result) {
    // The tile changes only on code 1. After any other code the flower keeps its tag and can be
    // tapped again.
    if (result.code != 1) return;
    tv::Widget* tile = tileOf(result.orderId);
    if (!tile) return;
    if (tv::ImageView* flower = setPicture(tile, kFlower, kFlowerGiven)) flower->setTag(0);
    setText(tile, kFlowerCount, std::to_string(result.flowersCount));
}

// --- scrolling and the back key

void FirstPageView::userScrollEvent(tv::ScrollView* sender, tv::ScrollEventType type) {
    // With 4 tiles and the mark at 0, 7 >= 0 asks for page 4 / 4 + 1 = 2 and sets the mark to 8.
    // Reaching the bottom again before tiles arrive gives 7 >= 8 and sends nothing, and an answer
    // without new tiles keeps it that way. One new tile is enough to allow another request.
    if (type == tv::ScrollEventType::ScrollToBottom && m_tileCount + 3 >= m_requestMark) {
        m_requestMark = m_tileCount + kPageSize;
        NetHttp::getInstance()->queryFirtPageImg(user()->m_userId, m_tileCount / kPageSize + 1,
                                                 kPageSize);
    }
    if (!m_topButton || !sender) return;
    const float y = sender->getInnerContainerPosition().y;
    // The container's y when scrolled right to the top; y rises as the user scrolls down. A view
    // 800 high over 2000 of content gives -1200, so the button can appear once y is above -1180.
    const float top = sender->contentSize().height - sender->getInnerContainerSize().height;
    m_topButton->setVisible(y > top + kTopButtonMinScroll && y != kTopButtonHiddenAt);
}

void FirstPageView::onBackKey() {
    // In this edition Back logs out and returns to the login page, without the double-press check.
    if (isMingrenEdition()) {
        user()->logout();
        views()->clearHistory();
        views()->showView(ViewId::LoginView);
        return;
    }
    const uint32_t now = Sys_GetTime();
    if (!m_lastBackTime) {
        showBackAgainMessage(now);
        return;
    }
    const uint32_t elapsed = Sys_TimeDiff(now, *m_lastBackTime);
    tv::Log::info("dex time = %u", elapsed);
    // The limit itself counts: a second press 8000 ms after the message quits, one at 8001 ms
    // shows the message again.
    if (elapsed <= kQuitWithinMs) {
        tv::Director::getInstance()->end();
        return;
    }
    showBackAgainMessage(now);
}

void FirstPageView::showBackAgainMessage(uint32_t now) {
    // Each message restarts the wait. Presses at 0, 9 and 15 seconds quit on the third, which
    // comes 6 seconds after the second.
    m_lastBackTime = now;
    TipsManager::getInstance()->showFloatMsg(kBackAgainText);
}
