/*
 * Drives the home page through a fake network and checks what it shows, what it sends and where
 * taps lead. A typical test opens the page, which sends the banner and fan-show requests, feeds
 * JSON built by the helpers below into answer(), then reads the widgets or the recorded requests.
 * Order matters: login, clock and demo server have to be set up before open(), because opening
 * already sends requests. Time moves only when a test steps the frames or changes the fake clock,
 * so animations and timers need an explicit stepFor() before their result is read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "app/AppConfig.h"
#include "app/BottomNavView.h"
#include "app/DataCenter.h"
#include "app/EventCenter.h"
#include "app/PageBar.h"
#include "app/PageViewEx.h"
#include "app/StoreKeys.h"
#include "app/TipsManager.h"
#include "app/ViewManger.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Director.h"
#include "platform/engine/KeyValueStore.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RelativeLayoutParameter.h"
#include "platform/ui/Text.h"
#include "protocol/Cmd.h"
#include "protocol/CommonHandler.h"
#include "protocol/FirstPageHandler.h"
#include "protocol/NetHttpRequest.h"
#include "social/FirstPageView.h"
#include "support/ScreenFixture.h"

namespace {
namespace {

constexpr int kUser = 57;

// One fan show as the server would list it. The defaults describe a plain tile: no star badge (a
// star of 1 gives one, 3 does not), no flowers, and none sent yet by the user. Tests build it by
// position, so the order of the members matters.
struct Show {
    std::string orderId;
    int userId = 0;
    int star = 3;
    int flowers = 0;
    int sent = 0;
    std::string photo;  // "" gives a URL of its own
};

// Builds a predictable address, so a test can name the same picture again when it counts requests
// or completes a download.
std::string pictureUrl(const std::string& kind, const std::string& name) {
    return "http://img.test/" + kind + "-" + name + ".jpg";
}

// Values are pasted in without escaping, so an order id or photo must not contain quotes or
// backslashes. An empty photo becomes an avatar address made from the order id, which keeps the
// avatars of different shows distinct unless a test shares one on purpose.
std::string showJson(const Show& show) {
    const std::string photo = show.photo.empty() ? pictureUrl("avatar", show.orderId) : show.photo;
    return R"({"orderId":")" + show.orderId + R"(","base_info_id":)" + std::to_string(show.userId) +
           R"(,"nick_name":"nick-)" + show.orderId + R"(","photo":")" + photo +
           R"(","collocationImageUrl":")" + pictureUrl("outfit", show.orderId) +
           R"(","followers":)" + std::to_string(show.flowers) + R"(,"bStarIcon":)" +
           std::to_string(show.star) + R"(,"sendFlowersCount":)" + std::to_string(show.sent) + "}";
}

// A successful answer. An empty vector gives an empty orderData array, which the page still has to
// accept, as it carries a new time.
std::string fanShows(const std::vector<Show>& shows, const std::string& time = "2015-06-01 10:30") {
    std::string list;
    for (const Show& show : shows) list += (list.empty() ? "" : ",") + showJson(show);
    return R"({"responseCode":1,"systemTime":")" + time + R"(","orderData":[)" + list + "]}";
}

// Order ids and user ids run in step: numbered(3, 3) gives FS3, FS4 and FS5 of users 1003, 1004
// and 1005. Overlapping ranges therefore repeat the same order ids, which is how the tests make
// duplicates.
std::vector<Show> numbered(int from, int count) {
    std::vector<Show> shows;
    for (int i = from; i < from + count; ++i)
        shows.push_back({"FS" + std::to_string(i), 1000 + i, 3, 0, 0, ""});
    return shows;
}

// Pictures count from 1 while banner pages count from 0, so page 1 shows picture "2". A count of 0
// gives an empty list.
std::string banners(int count) {
    std::string list;
    for (int i = 1; i <= count; ++i)
        list += std::string(i > 1 ? "," : "") + "[\"" + pictureUrl("banner", std::to_string(i)) +
                "\",\"caption\"]";
    return R"({"responseCode":1,"ads":[)" + list + "]}";
}

// Adds to the screen fixture what the home page tests share: opening helpers, readers that
// tolerate null widgets, and a clock that stands still until a test moves it.
class FirstPageViewTest : public tvtest::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // The screens the home page opens.
        standIn({ViewId::LoginView, ViewId::StarListView, ViewId::MingRenInfoView,
                 ViewId::DarenView, ViewId::FenSiView, ViewId::ChuanDaRijiView,
                 ViewId::SearchPageView});
    }
    void TearDown() override {
        // The source installed by setClock() captures this fixture. It is cleared before the
        // fixture goes away, or a later clock reading would call into a destroyed object.
        tv::Clock::setSource({});
        ScreenFixture::TearDown();
    }

    // The home page as the splash opens it, the waiting indicator of its requests taken away so
    // that touches reach the page.
    FirstPageView* open() {
        ViewManger::getInstance()->showView(ViewId::FirstPageView, tv::Value(10));
        TipsManager::getInstance()->hideWaiting();
        return ViewManger::getInstance()->getCurrViewAs<FirstPageView>();
    }
    // The home page with its first page of fan shows shown.
    FirstPageView* openWith(const std::vector<Show>& shows) {
        // A null page is passed on to the caller, whose ASSERT_NE stops the test there. The answer
        // is checked with EXPECT because ASSERT macros need a function returning void.
        FirstPageView* home = open();
        if (home) {
            EXPECT_TRUE(answer(Cmd::kFanShows, fanShows(shows)));
        }
        return home;
    }

    static tv::Widget* part(tv::Widget* tile, const std::string& path) {
        return findWidget(tile, path);
    }
    // Margins of -1 stand for a missing widget or layout parameter, so a comparison fails with
    // readable values instead of crashing.
    static tv::Margin marginOf(tv::Widget* widget) {
        const tv::LayoutParameter* place = widget ? widget->getLayoutParameter() : nullptr;
        return place ? place->margin() : tv::Margin(-1, -1, -1, -1);
    }
    // None covers three cases: no widget, no layout parameter, and a parameter that is not a
    // relative one.
    static tv::RelativeAlign alignOf(tv::Widget* widget) {
        const auto* place = dynamic_cast<const tv::RelativeLayoutParameter*>(
            widget ? widget->getLayoutParameter() : nullptr);
        return place ? place->align() : tv::RelativeAlign::None;
    }
    // Counts exact matches in the record of downloads, so a result of 1 shows both that the
    // picture was asked for and that it was not asked for twice.
    int urlRequests(const std::string& url) {
        const auto& urls = downloads().urls();
        return static_cast<int>(std::count(urls.begin(), urls.end(), url));
    }
    // The members of the last request of the command in a fixed order, whatever order the body
    // writes them in.
    std::string lastRequest(int mainCMD, std::initializer_list<const char*> names) {
        const NetHttpRequest* request = ScreenFixture::lastRequest(mainCMD);
        if (!request) return "(none)";
        const std::map<std::string, std::string> members = requestMembers(mainCMD);
        std::string text = "sub " + std::to_string(request->subCMD());
        // A name that the request lacks is written as "(none)" rather than skipped, so its absence
        // shows up in the comparison.
        for (const char* name : names) {
            const auto found = members.find(name);
            text +=
                std::string(" ") + name + "=" + (found == members.end() ? "(none)" : found->second);
        }
        // The member count makes an unexpected extra field fail too. A first page for user 57
        // reads "sub 0 userId=57 pageNo=0 pageSize=4 (3 members)".
        return text + " (" + std::to_string(members.size()) + " members)";
    }
    using ScreenFixture::lastRequest;
    std::string lastFanShowRequest() {
        return lastRequest(Cmd::kFanShows, {"userId", "pageNo", "pageSize"});
    }
    // Pushes the content against its bottom edge, as a finger dragging the page up does.
    void scrollToBottom(FirstPageView* home) {
        // After the jump the content is already at its end, so the drag of 100 has to push beyond
        // the edge. Tests rely on this to trigger the request for the next page.
        home->scrollView()->jumpToBottom();
        drag(tv::Vec2(360, 600), tv::Vec2(0, 100));
    }
    // The source reads m_now at the time of each call. Tests can therefore call this once and then
    // move time on by adding to m_now.
    void setClock(int64_t milliseconds) {
        m_now = milliseconds;
        tv::Clock::setSource([this] { return m_now; });
    }

    int64_t m_now = 0;
};

// --- entering

TEST_F(FirstPageViewTest, OpensWithEveryBoundWidgetInItsLayout) {
    // Nothing has been answered yet, so the checks below describe the page as built from its
    // layout: no banner pages, no tiles and an empty time.
    FirstPageView* home = open();
    ASSERT_NE(home, nullptr);
    ASSERT_NE(home->rootWidget(), nullptr);
    EXPECT_EQ(home->layoutFile(), FirstPageView::kLayout);
    tv::ScrollView* page = home->scrollView();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->direction(), tv::ScrollDirection::Vertical);

    // The banner took its placeholder's place; the design pictures made room for the dots.
    ASSERT_NE(home->bannerView(), nullptr);
    EXPECT_EQ(home->bannerView()->parent(), page->getInnerContainer());
    // The string has to match the layout's own spelling, odd as it looks: an unknown name also
    // gives null, and the check would then pass without showing anything.
    EXPECT_EQ(page->getChildByName("PagetView_1_1"), nullptr);
    EXPECT_EQ(home->bannerView()->contentSize(), tv::Size(720, 300));
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(page->getChildByName("Image_2_" + std::to_string(i)), nullptr) << i;
    ASSERT_NE(home->pageBar(), nullptr);
    EXPECT_EQ(home->pageBar()->parent(), page->getInnerContainer());
    EXPECT_EQ(home->bannerView()->pageCount(), 0u);

    // Only the time badge stays in the grid; the tile and its badge are templates now.
    ASSERT_NE(home->grid(), nullptr);
    ASSERT_EQ(home->grid()->childrenCount(), 1u);
    tv::Widget* badge = findWidget(home->grid(), "Image_time");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(alignOf(badge), tv::RelativeAlign::ParentTopLeft);
    EXPECT_EQ(marginOf(badge), tv::Margin(370, 20, 0, 0));
    EXPECT_EQ(textAt(badge, "Label_4"), "");

    ASSERT_NE(home->topButton(), nullptr);
    EXPECT_FALSE(home->topButton()->isVisible());
    // Walks the tags as numbers, so the entry buttons' tags must stay consecutive from
    // kTagStarList to kTagSearch.
    for (int tag = FirstPageView::kTagStarList; tag <= FirstPageView::kTagSearch; ++tag) {
        ASSERT_NE(home->getTempChild(tag), nullptr) << tag;
        EXPECT_TRUE(home->getTempChild(tag)->isTouchEnabled()) << tag;
    }
    EXPECT_TRUE(home->isScheduled(FirstPageView::kBannerTimer));

    auto* bar =
        dynamic_cast<BottomNavView*>(ViewManger::getInstance()->getMenu(ViewId::BottomNavView));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->currPage(), 1);
}

TEST_F(FirstPageViewTest, EnteringAsksForTheBannerAndTheFirstPageOfFanShows) {
    logIn(kUser);
    ASSERT_NE(open(), nullptr);
    // Compares the whole list, so the order of the two requests counts and a third one would fail
    // the test. The body at index 0 below is the banner request for the same reason.
    ASSERT_EQ(commands(), (std::vector<int>{Cmd::kBanners, Cmd::kFanShows}));
    EXPECT_EQ(sent().body(0), R"(BF={"adid":1})");
    EXPECT_EQ(lastFanShowRequest(), "sub 0 userId=57 pageNo=0 pageSize=4 (3 members)");
}

TEST_F(FirstPageViewTest, LeavingDropsTheTimerTheListenersAndTheBar) {
    FirstPageView* home = open();
    ASSERT_NE(home, nullptr);
    // Must come while the page still exists. After the step the pointer may dangle, so it serves
    // only as an identity for isAlive() and must not be dereferenced.
    watch(home);
    ViewManger::getInstance()->showView(ViewId::StarListView);
    step();
    EXPECT_FALSE(isAlive(home));
    EventCenter* events = EventCenter::getInstance();
    // A listener left behind under one of these names would be called for a page that is gone.
    for (const char* name :
         {FirstPageHandler::kBroadcastSuccess.name, FirstPageHandler::kFirstPageImages.name,
          CommonHandler::kSongHuaResult.name})
        EXPECT_FALSE(events->hasListener(name)) << name;
    EXPECT_EQ(ViewManger::getInstance()->getMenu(ViewId::BottomNavView), nullptr);
}

// The same page against the demo server on loopback: its banners and its first page of fan
// shows arrive through the real HTTP client and the parsers.
TEST_F(FirstPageViewTest, OverLoopbackTheDemoServerFillsBannerAndGrid) {
    // Has to precede open(), since the requests go out while the page opens.
    useDemoServer();
    FirstPageView* home = open();
    ASSERT_NE(home, nullptr);
    settle();
    EXPECT_EQ(home->bannerView()->pageCount(), 3u);
    EXPECT_EQ(home->tileCount(), FirstPageView::kPageSize);
    EXPECT_EQ(textAt(home->tileOf(home->shownOrderIds().front()), "Panel_77/Label_79"), "林青");
}

// --- banner

TEST_F(FirstPageViewTest, BannerAnswerMakesOnePagePerPictureWithItsDot) {
    FirstPageView* home = open();
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(answer(Cmd::kBanners, banners(3)));
    PageViewEx* banner = home->bannerView();
    ASSERT_EQ(banner->pageCount(), 3u);
    for (int i = 0; i < 3; ++i) {
        tv::Layout* page = banner->getPage(i);
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->childrenCount(), 1u);
        auto* picture = dynamic_cast<tv::ImageView*>(page->children()[0]);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->textureName(), FirstPageView::kBannerPicture);
        EXPECT_EQ(picture->contentSize(), tv::Size(720, 300));
        // Exactly one download per picture; page i belongs to picture i + 1.
        EXPECT_EQ(urlRequests(pictureUrl("banner", std::to_string(i + 1))), 1) << i;
    }
    PageBar* dots = home->pageBar();
    EXPECT_EQ(dots->pageCount(), 3);
    // The bar is centred on the 720 wide page by its left margin, which depends on the number of
    // dots: a bar 120 wide would start at 300.
    EXPECT_FLOAT_EQ(marginOf(dots).left, (720 - dots->contentSize().width) * 0.5f);

    // A picture that arrives replaces the placeholder; the dots follow the pages.
    completeDownload(pictureUrl("banner", "2"));
    auto* second = dynamic_cast<tv::ImageView*>(banner->getPage(1)->children()[0]);
    EXPECT_EQ(second->textureName(), ViewBase::imageCachePath(pictureUrl("banner", "2")));
    // The link between banner and dots is checked both ways: scrolling the banner moves the
    // selected dot, and tapping a dot scrolls the banner. Each scroll is animated, hence the half
    // second before reading.
    banner->scrollToPage(2);
    stepFor(0.5f);
    EXPECT_EQ(dots->selectedIndex(), 2);
    ASSERT_NE(dots->dotAt(0), nullptr);
    tap(dots->dotAt(0));
    stepFor(0.5f);
    EXPECT_EQ(banner->getCurrentPageIndex(), 0);
}

TEST_F(FirstPageViewTest, BannerBouncesBetweenItsEndsEveryTenSeconds) {
    struct Row {
        int pages;
        std::vector<int> shown;  // the page after each tick
    };
    // Turning round costs a tick. With three pages the ticks at 10 s and 20 s lead to pages 1 and
    // 2, the one at 30 s stays on 2, then 40 s and 50 s lead back to 1 and 0, and 60 s stays on 0.
    // A single page stays at 0, and without pages the index is -1.
    const Row rows[] = {{3, {1, 2, 2, 1, 0, 0, 1, 2}}, {1, {0, 0, 0}}, {0, {-1, -1}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pages);
        // Leaves the home page of the previous row, which ends its timer, so that every row starts
        // counting from a fresh page.
        ViewManger::getInstance()->showView(ViewId::StarListView);
        FirstPageView* home = open();
        ASSERT_NE(home, nullptr);
        ASSERT_TRUE(answer(Cmd::kBanners, banners(row.pages)));
        // Read half-way between ticks, which come at 10 s, 20 s, ...
        stepFor(5);
        EXPECT_EQ(home->bannerView()->getCurrentPageIndex(), row.pages > 0 ? 0 : -1);
        std::vector<int> shown;
        // From 5 s to 15 s, past the first tick. The loop then reads at 15 s, 25 s and so on, 5 s
        // away from the ticks on either side.
        stepFor(10);
        for (size_t tick = 0; tick < row.shown.size(); ++tick) {
            shown.push_back(home->bannerView()->getCurrentPageIndex());
            stepFor(10);
        }
        EXPECT_EQ(shown, row.shown);
    }
}

TEST_F(FirstPageViewTest, FailedBannerAnswersLeaveTheBannerAlone) {
    FirstPageView* home = open();
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(answer(Cmd::kBanners, banners(2)));
    // One body is a refusal, the other claims success but has no ads. Neither may clear the two
    // pages shown before, and neither may put up a message.
    for (const char* body : {R"({"responseCode":0,"responseMsg":"no"})", R"({"responseCode":1})"}) {
        ASSERT_TRUE(answer(Cmd::kBanners, body));
        EXPECT_EQ(home->bannerView()->pageCount(), 2u) << body;
        EXPECT_EQ(messageText(), "") << body;
    }
}

// --- fan-show tiles

TEST_F(FirstPageViewTest, FanShowsFillTheGridInTwoColumns) {
    // Each changed member touches a different show, so that a tile with the feature can be
    // compared with one without it.
    std::vector<Show> shows = numbered(1, 4);
    shows[0].star = 1;
    shows[1].flowers = 12;
    shows[2].sent = 3;
    FirstPageView* home = open();
    ASSERT_NE(home, nullptr);
    // Taken before the tiles arrive. Four tiles make two rows, but the content may grow by one
    // step only, because the first row does not add to the height.
    const tv::Size innerBefore = home->scrollView()->getInnerContainerSize();
    ASSERT_TRUE(answer(Cmd::kFanShows, fanShows(shows)));

    EXPECT_EQ(home->shownOrderIds(), (std::vector<std::string>{"FS1", "FS2", "FS3", "FS4"}));
    EXPECT_EQ(home->tileCount(), 4);
    // Four tiles and the time badge, which stays a child of the grid.
    ASSERT_EQ(home->grid()->childrenCount(), 5u);
    EXPECT_EQ(textAt(findWidget(home->grid(), "Image_time"), "Label_4"), "2015-06-01 10:30");

    tv::Widget* first = home->tileOf("FS1");
    ASSERT_NE(first, nullptr);
    // Distance from one row to the next: the tile height plus a tenth, so tiles 500 high would lie
    // 550 apart.
    const float step = first->contentSize().height * 1.1f;
    struct Place {
        const char* orderId;
        tv::RelativeAlign align;
        tv::Margin margin;
    };
    // Shows alternate between left and right, and the right column starts 124 lower than the left
    // (144 against 20). FS3 has index 2, so it is on the left of the second row, at step + 20.
    // Right-hand tiles are placed by their right margin, which is why their left one is 0.
    const Place places[] = {
        {"FS1", tv::RelativeAlign::ParentTopLeft, {20, 20, 0, 0}},
        {"FS2", tv::RelativeAlign::ParentTopRight, {0, 144, 20, 0}},
        {"FS3", tv::RelativeAlign::ParentTopLeft, {20, step + 20, 0, 0}},
        {"FS4", tv::RelativeAlign::ParentTopRight, {0, step + 144, 20, 0}},
    };
    for (const Place& place : places) {
        tv::Widget* tile = home->tileOf(place.orderId);
        ASSERT_NE(tile, nullptr) << place.orderId;
        EXPECT_EQ(alignOf(tile), place.align) << place.orderId;
        EXPECT_EQ(marginOf(tile), place.margin) << place.orderId;
        EXPECT_EQ(textAt(tile, "Panel_77/Label_79"), std::string("nick-") + place.orderId);
    }
    // The third tile opens a new row.
    EXPECT_FLOAT_EQ(home->scrollView()->getInnerContainerSize().height, innerBefore.height + step);

    EXPECT_EQ(textAt(home->tileOf("FS2"), "Panel_77/Label_num"), "12");
    EXPECT_EQ(part(home->tileOf("FS1"), "Image_75")->childrenCount(), 1u) << "star badge";
    EXPECT_EQ(part(home->tileOf("FS2"), "Image_75")->childrenCount(), 0u);
    EXPECT_EQ(pictureAt(home->tileOf("FS2"), "Panel_77/Image_80"), FirstPageView::kFlowerOpen);
    EXPECT_EQ(pictureAt(home->tileOf("FS3"), "Panel_77/Image_80"), FirstPageView::kFlowerGiven)
        << "keeps the layout's picture";
    // The flower's tag holds the show's user id while a flower can be given and 0 once one was
    // sent, so FS3 has 0 and FS4 has 1004. The action tag and the photo's tag hold the tile's
    // index counted from 0, which is 3 for FS4.
    EXPECT_EQ(part(home->tileOf("FS3"), "Panel_77/Image_80")->tag(), 0);
    EXPECT_EQ(part(home->tileOf("FS4"), "Panel_77/Image_80")->tag(), 1004);
    EXPECT_EQ(part(home->tileOf("FS4"), "Panel_77/Image_80")->actionTag(), 3);
    EXPECT_EQ(part(home->tileOf("FS4"), "Image_75")->tag(), 3);
}

TEST_F(FirstPageViewTest, EachPictureIsAskedForOnceAndShownInEveryTileThatWaitsForIt) {
    std::vector<Show> shows = numbered(1, 3);
    const std::string sharedAvatar = pictureUrl("avatar", "shared");
    shows[0].photo = sharedAvatar;
    shows[2].photo = sharedAvatar;
    FirstPageView* home = openWith(shows);
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(urlRequests(sharedAvatar), 1);
    EXPECT_EQ(urlRequests(pictureUrl("avatar", "FS2")), 1);
    for (const char* id : {"FS1", "FS2", "FS3"})
        EXPECT_EQ(urlRequests(pictureUrl("outfit", id)), 1);
    // One download is on its way, but two widgets wait for it. If a second request were merely
    // suppressed without adding the widget, FS3 would keep its placeholder.
    EXPECT_EQ(home->waitingWidgetCount(sharedAvatar), 2u);

    completeDownload(sharedAvatar);
    const std::string cached = ViewBase::imageCachePath(sharedAvatar);
    EXPECT_EQ(pictureAt(home->tileOf("FS1"), "Panel_77/Image_78"), cached);
    EXPECT_EQ(pictureAt(home->tileOf("FS3"), "Panel_77/Image_78"), cached);
    EXPECT_NE(pictureAt(home->tileOf("FS2"), "Panel_77/Image_78"), cached);
}

TEST_F(FirstPageViewTest, RepeatedFanShowsAreSkipped) {
    FirstPageView* home = openWith(numbered(1, 4));
    ASSERT_NE(home, nullptr);
    std::vector<Show> again = numbered(3, 3);  // FS3 and FS4 are shown already
    ASSERT_TRUE(answer(Cmd::kFanShows, fanShows(again, "2015-06-02 09:00")));
    EXPECT_EQ(home->shownOrderIds(), (std::vector<std::string>{"FS1", "FS2", "FS3", "FS4", "FS5"}));
    // Five tiles and the time badge: of the three shows in the second answer, FS5 alone is new.
    EXPECT_EQ(home->grid()->childrenCount(), 6u);
    EXPECT_EQ(textAt(findWidget(home->grid(), "Image_time"), "Label_4"), "2015-06-02 09:00");

    // An answer without shows removes nothing, yet its time still replaces the one on the badge.
    ASSERT_TRUE(answer(Cmd::kFanShows, fanShows({}, "2015-06-03 08:00")));
    EXPECT_EQ(home->tileCount(), 5);
    EXPECT_EQ(textAt(findWidget(home->grid(), "Image_time"), "Label_4"), "2015-06-03 08:00");
}

// The expected numbers follow from the tiles shown at the moment of asking: the page is shown / 4
// + 1 in whole numbers and the mark is shown + 4. With 0, 4 and 7 tiles that gives pages 1, 2 and
// 2, and marks 4, 8 and 11. Another request needs at least one new tile since the last one.
TEST_F(FirstPageViewTest, ScrollingToTheBottomAsksForTheNextPageOnce) {
    FirstPageView* home = open();
    ASSERT_NE(home, nullptr);
    // Before any answer: page 1, and the mark keeps a second scroll from asking again.
    scrollToBottom(home);
    EXPECT_EQ(lastFanShowRequest(), "sub 1 userId=0 pageNo=1 pageSize=4 (3 members)");
    EXPECT_EQ(home->requestMark(), 4);

    ASSERT_TRUE(answer(Cmd::kFanShows, fanShows(numbered(1, 4))));
    const size_t before = sent().count();
    scrollToBottom(home);
    EXPECT_EQ(lastFanShowRequest(), "sub 2 userId=0 pageNo=2 pageSize=4 (3 members)");
    EXPECT_EQ(home->requestMark(), 8);
    scrollToBottom(home);
    EXPECT_EQ(sent().count(), before + 1) << "the mark holds while the page is on its way";

    // A short page: 7 shown, mark 8, so the same page is asked for again.
    ASSERT_TRUE(answer(Cmd::kFanShows, fanShows(numbered(5, 3))));
    scrollToBottom(home);
    EXPECT_EQ(lastFanShowRequest(), "sub 2 userId=0 pageNo=2 pageSize=4 (3 members)");
    EXPECT_EQ(home->requestMark(), 11);

    // A page of repeats adds nothing, so paging stops.
    ASSERT_TRUE(answer(Cmd::kFanShows, fanShows(numbered(1, 4))));
    // Still 7 tiles against a mark of 11, the same state as while an answer is awaited, so a
    // further scroll has to stay silent.
    const size_t stopped = sent().count();
    scrollToBottom(home);
    EXPECT_EQ(sent().count(), stopped);
}

TEST_F(FirstPageViewTest, BackToTopButtonShowsOnceThePageIsScrolledDown) {
    FirstPageView* home = openWith(numbered(1, 4));
    ASSERT_NE(home, nullptr);
    tv::ScrollView* page = home->scrollView();
    // The position of the content when its top is in view. It is negative, and it rises towards 0
    // as the page is scrolled down.
    const float top = page->contentSize().height - page->getInnerContainerSize().height;
    // Keeps the two pairs of rows below apart: with top under -300, top + 21 is still under -279
    // and cannot reach -255.
    ASSERT_LT(top, -300.0f);
    struct Row {
        float y;
        bool visible;
    };
    // Pins two places where the button changes: between 15 and 21 past the top, and between the
    // fixed positions -255 and -254.
    const Row rows[] = {{top + 15, false}, {top + 21, true}, {-255, false}, {-254, true}};
    for (const Row& row : rows) {
        // Starting from the top makes the drag distance row.y - top land exactly on row.y, which
        // the position check confirms before the button is judged.
        page->jumpToTop();
        drag(tv::Vec2(360, 600), tv::Vec2(0, row.y - top));
        EXPECT_FLOAT_EQ(page->getInnerContainerPosition().y, row.y);
        EXPECT_EQ(home->topButton()->isVisible(), row.visible) << row.y;
    }
    ASSERT_TRUE(tap(home->topButton()));
    stepFor(0.6f);
    EXPECT_FLOAT_EQ(page->getInnerContainerPosition().y, top);
}

// --- taps

TEST_F(FirstPageViewTest, EntryButtonsOpenTheirLists) {
    struct Row {
        const char* path;
        int view;
    };
    const Row rows[] = {{"ScrollView_1/Panel_24/Button_33", ViewId::StarListView},
                        {"ScrollView_1/Panel_24/Button_33_0", ViewId::DarenView},
                        {"ScrollView_1/Panel_24/Button_33_1", ViewId::FenSiView},
                        {"Panel_daohang/Button_4", ViewId::SearchPageView}};
    for (const Row& row : rows) {
        // The previous tap left the home page, so each row needs a newly opened one; the old
        // pointer is not used again.
        FirstPageView* home = open();
        ASSERT_NE(home, nullptr);
        ASSERT_TRUE(tap(home, row.path));
        EXPECT_EQ(ViewManger::getInstance()->getCurrViewId(), row.view) << row.path;
    }
}

TEST_F(FirstPageViewTest, TilePhotoAndAvatarOpenTheFanShowAndTheDiaries) {
    FirstPageView* home = openWith(numbered(1, 2));
    ASSERT_NE(home, nullptr);
    // Brings the tiles into view, because a tap is aimed at the place of the widget on the screen.
    home->scrollView()->jumpToBottom();
    ASSERT_TRUE(tap(part(home->tileOf("FS2"), "Image_75")));
    ViewManger* views = ViewManger::getInstance();
    ASSERT_EQ(views->getCurrViewId(), ViewId::MingRenInfoView);
    // The photo hands over the order id as a string, while the avatar further down hands over the
    // show's user id as a number, 1001 for FS1.
    EXPECT_EQ(views->getCurrView()->value().asString(), "FS2");

    home = openWith(numbered(1, 2));
    ASSERT_NE(home, nullptr);
    home->scrollView()->jumpToBottom();
    ASSERT_TRUE(tap(part(home->tileOf("FS1"), "Panel_77/Image_78")));
    ASSERT_EQ(views->getCurrViewId(), ViewId::ChuanDaRijiView);
    EXPECT_EQ(views->getCurrView()->value().asInt(), 1001);
}

// No logIn() here, so the user id is 0. The tap must lead to the login and must not send a flower
// request first.
TEST_F(FirstPageViewTest, AFlowerWhileLoggedOutAsksForTheLogin) {
    FirstPageView* home = openWith(numbered(1, 2));
    ASSERT_NE(home, nullptr);
    home->scrollView()->jumpToBottom();
    ASSERT_TRUE(tap(part(home->tileOf("FS1"), "Panel_77/Image_80")));
    EXPECT_EQ(loginRequests(), 1);
    EXPECT_EQ(lastRequest(Cmd::kGiveFlower), nullptr);
}

TEST_F(FirstPageViewTest, AGivenFlowerChangesItsTileOnce) {
    logIn(kUser);
    std::vector<Show> shows = numbered(1, 3);
    // Gives FS2 a flower picture whose tag is 0 from the start, the same value that marks a flower
    // already given.
    shows[1].userId = 0;
    FirstPageView* home = openWith(shows);
    ASSERT_NE(home, nullptr);
    home->scrollView()->jumpToBottom();
    // Kept across the answers below, which works because an answer changes the tile in place and
    // does not rebuild it.
    tv::Widget* flower = part(home->tileOf("FS1"), "Panel_77/Image_80");

    // Refused: nothing changes.
    ASSERT_TRUE(tap(flower));
    ASSERT_NE(lastRequest(Cmd::kGiveFlower), nullptr);
    // The answers below name no order, so the order id travels in the request's tag.
    EXPECT_EQ(lastRequest(Cmd::kGiveFlower)->tag(), "FS1");
    EXPECT_EQ(lastRequest(Cmd::kGiveFlower, {"orderId", "userId"}),
              "sub -1 orderId=FS1 userId=57 (2 members)");
    // The refusal carries a flowersCount of 9 as well, so the label staying at "0" shows that the
    // count is ignored on failure.
    ASSERT_TRUE(
        answer(Cmd::kGiveFlower, R"({"responseCode":0,"responseMsg":"no","flowersCount":9})"));
    EXPECT_EQ(pictureAt(home->tileOf("FS1"), "Panel_77/Image_80"), FirstPageView::kFlowerOpen);
    EXPECT_EQ(textAt(home->tileOf("FS1"), "Panel_77/Label_num"), "0");

    // The same widget can be tapped again after a refusal, since its tag was left alone.
    ASSERT_TRUE(tap(flower));
    ASSERT_TRUE(
        answer(Cmd::kGiveFlower, R"({"responseCode":1,"responseMsg":"ok","flowersCount":9})"));
    EXPECT_EQ(messageText(), "送花成功");
    EXPECT_EQ(pictureAt(home->tileOf("FS1"), "Panel_77/Image_80"), FirstPageView::kFlowerGiven);
    EXPECT_EQ(textAt(home->tileOf("FS1"), "Panel_77/Label_num"), "9");
    EXPECT_EQ(flower->tag(), 0);

    const size_t before = sent().count();
    ASSERT_TRUE(tap(flower));
    EXPECT_EQ(sent().count(), before) << "a given flower is given once";
    // A tile of user 0 offers a flower it cannot give.
    EXPECT_EQ(pictureAt(home->tileOf("FS2"), "Panel_77/Image_80"), FirstPageView::kFlowerOpen);
    ASSERT_TRUE(tap(part(home->tileOf("FS2"), "Panel_77/Image_80")));
    EXPECT_EQ(sent().count(), before);
}

// --- back key

TEST_F(FirstPageViewTest, BackTwiceWithinEightSecondsEndsTheApp) {
    setClock(1'000'000);
    ASSERT_NE(open(), nullptr);
    tv::Director* director = tv::Director::getInstance();

    pressBack();
    EXPECT_EQ(messageText(), FirstPageView::kBackAgainText);
    EXPECT_FALSE(director->isEndRequested());
    // One millisecond over the limit, so this press counts as a first one again.
    m_now += 8001;
    // Removes the first warning. Without this the old text would still be there and the next check
    // could not tell whether a second warning came.
    TipsManager::release();
    pressBack();
    EXPECT_EQ(messageText(), FirstPageView::kBackAgainText) << "too late: the interval restarts";
    EXPECT_FALSE(director->isEndRequested());
    // Exactly 8000 after the second press still counts as in time, so the limit is inclusive and
    // runs from the latest warning.
    m_now += 8000;
    pressBack();
    EXPECT_TRUE(director->isEndRequested());
    EXPECT_EQ(ViewManger::getInstance()->getCurrViewId(), ViewId::FirstPageView);
}

// Two traps are covered: a press time that starts at 0, and one kept from an earlier visit.
TEST_F(FirstPageViewTest, TheFirstBackPressOfAVisitAlwaysWarns) {
    // Deliberately below 8000: if "no press yet" were taken as a press at time 0, this first press
    // would seem 5 seconds late and end the app.
    setClock(5'000);
    ASSERT_NE(open(), nullptr);
    pressBack();
    ViewManger::getInstance()->showView(ViewId::StarListView);
    // Well inside the interval, so the press of the earlier visit would end the app if the page
    // remembered it.
    m_now += 100;
    ASSERT_NE(open(), nullptr);
    TipsManager::release();
    pressBack();
    EXPECT_EQ(messageText(), FirstPageView::kBackAgainText);
    EXPECT_FALSE(tv::Director::getInstance()->isEndRequested());
}

TEST_F(FirstPageViewTest, CelebrityEditionBackKeyLogsOutAndShowsTheLogin) {
    APP_DEFINE = kMingrenAppDef;
    logIn(kUser);
    ViewManger* views = ViewManger::getInstance();
    // Puts another screen into the history, so the later check shows that it was emptied.
    views->showView(ViewId::StarListView);
    ASSERT_NE(open(), nullptr);
    pressBack();
    EXPECT_EQ(views->getCurrViewId(), ViewId::LoginView);
    EXPECT_EQ(views->history(), (std::vector<int>{ViewId::FirstPageView}))
        << "cleared before the login opens";
    EXPECT_EQ(DataCenter::getInstance()->m_userId, 0);
    // The default of -1 tells a stored 0 from a missing entry: the logout has to write 0 to the
    // store as well as reset the id in memory.
    EXPECT_EQ(tv::KeyValueStore::getInstance()->getInteger(StoreKeys::kUserId, -1), 0);
    EXPECT_FALSE(tv::Director::getInstance()->isEndRequested());
}

}  // namespace
}  // namespace
