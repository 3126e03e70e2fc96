// The wardrobe's roads over loopback: the real HTTP client against the demo server, from a photo
// of the desktop host's album to a garment that is cut out, tagged and deleted, a batch cut-out
// order paid through the host's payment page, and other users' wardrobes.
#include <gtest/gtest.h>
#include <httplib.h>

#include <string>

#include "app/DataCenter.h"
#include "app/StoreKeys.h"
#include "app/ViewManger.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/KeyValueStore.h"
#include "platform/host/NativeEntry.h"
#include "platform/host/PictureFolder.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "protocol/Cmd.h"
#include "support/ScreenFixture.h"
#include "tools/demo-server/DemoServer.h"
#include "wardrobe/ClipView.h"
#include "wardrobe/DaBiaoQianView.h"
#include "wardrobe/PiLiangEditImgView.h"
#include "wardrobe/TaDeYiGuiView.h"
#include "wardrobe/YiGuiView.h"

namespace tvtest {
namespace {

constexpr int kUser = 57;
// The id under which the demo server stores the first garment uploaded in a test. The user id 3001
// in the last test is unrelated.
constexpr int kFirstNewGarment = 3001;
// Index of "Button_weifenlei" in the table of count().
constexpr int kUnclassifiedTab = 6;

class WardrobeRoadTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        logIn(kUser);
        useDemoServer();
        // Stored before the wardrobe opens, so that it starts with its doors open and the garments
        // can be tapped right away.
        tv::KeyValueStore::getInstance()->setBool(StoreKeys::kYiguiStatus, true);
    }

    tv::demo::WardrobeState& wardrobes() { return demoServer().state().wardrobe(); }

    YiGuiView* openWardrobe() {
        auto* wardrobe = openAs<YiGuiView>(ViewId::YiGuiView);
        // Lets the exchange with the server finish, so callers can read counts and cells at once.
        // The pointer may be null and is checked by the callers that use it.
        settle();
        return wardrobe;
    }
    // Looks the screen up afresh. Tests use it after coming back from other screens, where a
    // pointer from before may belong to a wardrobe that is gone.
    YiGuiView* wardrobeScreen() { return ViewManger::getInstance()->getCurrViewAs<YiGuiView>(); }

    // `tab` runs from 0 (all garments) to 6 (unclassified) and is used as an array index
    // unchecked.
    std::string count(int tab) const {
        static const char* const kTabs[] = {"Button_quanbu",   "Button_shangyi", "Button_kuzi",
                                            "Button_qunzi",    "Button_xiezi",   "Button_danpin",
                                            "Button_weifenlei"};
        return textAt(std::string(kTabs[tab]) + "/Label_62_0");
    }

    // A picture the screen waits for, fetched from the server as the downloader would.
    bool fetchPicture(const std::string& url, std::string* bytes = nullptr) {
        httplib::Client client("127.0.0.1", demoServer().port());
        // The client is already bound to host and port, so the base address is cut off and the
        // path remains. The url must therefore begin with the server's base address.
        const std::string path = url.substr(demoServer().baseUrl().size());
        const auto result = client.Get(path);
        // The result is empty when the connection itself failed, so it is tested before the status
        // is read.
        if (!result || result->status != 200) return false;
        if (bytes) *bytes = result->body;
        if (!tv::FileUtils::getInstance()->writeStringToFile(result->body,
                                                             ViewBase::imageCachePath(url)))
            return false;
        // Announced after the file is written: whoever reacts to the event looks for the picture
        // at its cache path.
        EventCenter::getInstance()->exeImageLoaded(EventCenter::kLoadImageSuccess, url);
        return true;
    }

    // The new garment of the album photo, uploaded through the upload screens.
    void addFromAlbum() {
        // A failed ASSERT in here leaves this helper but not the test that called it; the test's
        // own count checks then fail as well.
        ASSERT_TRUE(tap("Button_tianzhi"));
        ASSERT_TRUE(tap("Panel_main5/Button_shoujixiangce"));
        ASSERT_EQ(host().count("liuCarema"), 1);
        tv::PictureFolder album(std::string(TREV_DEMO_FIXTURE_DIR) + "/images");
        // Plays the host's part: the button only asked the host for its album, and this call
        // reports the picked file. The cut-out test later compares the upload with
        // album-garment-1.jpg, so that must be the folder's first picture.
        tv::native::onSelectImgComplete(album.next());
        // The upload screen opens about a second after the pick, hence a step slightly longer than
        // that.
        stepFor(1.1f);
        ASSERT_EQ(currentId(), ViewId::UploadYifuResView);
        ASSERT_TRUE(tap("Panel_main4/Button_shangchuan"));
        settle();
        ASSERT_EQ(currentId(), ViewId::UploadYifuSuccessView);
        ASSERT_TRUE(tap("Panel_main4/Button_quxiao"));
        settle();
        ASSERT_EQ(currentId(), ViewId::YiGuiView);
    }

    void stroke(const tv::Vec2& from, const tv::Vec2& to) {
        tv::EventDispatcher* touches = tv::Director::getInstance()->eventDispatcher();
        // All events carry the same touch id, 900, so they form one stroke. The ten moves cover a
        // tenth of the way each, by (6, 9) for a stroke of (60, 90), and the last lands on `to`.
        touches->dispatchTouchBegan(900, from);
        for (int i = 1; i <= 10; ++i)
            touches->dispatchTouchMoved(900, from + (to - from) * (i / 10.0f));
        touches->dispatchTouchEnded(900, to);
        step();
    }
};

// One garment through its whole life, each stage building on the one before. The counts follow it:
// all 18, 19, 18; unclassified 1, 2, 1; tops 5, 6, 5.
TEST_F(WardrobeRoadTest, AnAlbumPhotoBecomesAGarmentThatIsCutOutTaggedAndDeleted) {
    ASSERT_NE(openWardrobe(), nullptr);
    EXPECT_EQ(count(0), "18");
    EXPECT_EQ(count(kUnclassifiedTab), "1");
    addFromAlbum();
    EXPECT_EQ(count(0), "19");
    EXPECT_EQ(count(kUnclassifiedTab), "2");
    ASSERT_TRUE(tap("Button_weifenlei"));
    tv::ImageView* cell = wardrobeScreen()->cellOf(kFirstNewGarment);
    ASSERT_NE(cell, nullptr);
    // A cell's name is the address of its picture. It is copied as text because the cell does not
    // outlast the screen changes below.
    const std::string uploaded = cell->name();
    std::string bytes;
    // The cut-out screen works on the cached file, so the picture has to be in the cache before
    // the menu is used.
    ASSERT_TRUE(fetchPicture(uploaded, &bytes)) << uploaded;
    std::string photo;
    ASSERT_TRUE(tv::FileUtils::getInstance()->readFile(
        std::string(TREV_DEMO_FIXTURE_DIR) + "/images/album-garment-1.jpg", photo));
    EXPECT_EQ(bytes, photo) << "the server serves the picture it was sent";

    // Cut out: a stroke over the garment, saved, previewed and uploaded over the picture.
    ASSERT_TRUE(tap(cell));
    ASSERT_TRUE(tap("Panel_main2/Button_koutu"));
    auto* clip = ViewManger::getInstance()->getCurrViewAs<ClipView>();
    ASSERT_NE(clip, nullptr);
    ASSERT_FALSE(clip->mask().isEmpty());
    // The middle of the mask is a point in the overlay's own coordinates, while touches are
    // dispatched in world coordinates.
    const tv::Vec2 centre = clip->overlay()->convertToWorldSpace(
        tv::Vec2(clip->mask().width() / 2.0f, clip->mask().height() / 2.0f));
    stroke(centre, centre + tv::Vec2(60, 90));
    ASSERT_TRUE(tap("Panel_daohang/Label_yulan"));
    ASSERT_EQ(currentId(), ViewId::PreviewClipView);
    // The same label path exists on both screens: the first tap led from the cut-out to the
    // preview, this one leads on to the result.
    ASSERT_TRUE(tap("Panel_daohang/Label_yulan"));
    ASSERT_EQ(currentId(), ViewId::EditYifuImgResView);
    // On this screen the button uploads the result; the button of the same path in the wardrobe's
    // menu opened the cut-out.
    ASSERT_TRUE(tap("Panel_main2/Button_koutu"));
    settle();
    ASSERT_EQ(currentId(), ViewId::YiGuiView);
    // An empty history shows that the cut-out, preview and result screens were dropped, so back
    // cannot return to them.
    EXPECT_EQ(ViewManger::getInstance()->history(), std::vector<int>{});
    settle();
    // Read from the server's own state, which proves that the upload arrived and not just that the
    // screen changed.
    const auto replaced = wardrobes().garment(kUser, {}, kFirstNewGarment);
    ASSERT_TRUE(replaced);
    EXPECT_EQ(replaced->picture.substr(replaced->picture.size() - 4), ".png");
    // The replacement is a png under a new address, so the jpg cached for the old address is not
    // shown in its place.
    EXPECT_NE(demoServer().pictureUrl(replaced->picture), uploaded);

    // Tagged as a top: it moves from the unclassified tab to the tops.
    ASSERT_TRUE(tap("Button_weifenlei"));
    ASSERT_TRUE(tap(wardrobeScreen()->cellOf(kFirstNewGarment)));
    ASSERT_TRUE(tap("Panel_main2/Button_bianji"));
    settle();
    auto* tags = ViewManger::getInstance()->getCurrViewAs<DaBiaoQianView>();
    ASSERT_NE(tags, nullptr);
    // Opens the first category, whose first option sets type 800020, the type counted on the tops
    // tab.
    ASSERT_TRUE(tap(tags->header(0)));
    ASSERT_TRUE(tap(tags->optionLabels(0).at(0)));
    settle();
    EXPECT_EQ(tags->type(), 800020);
    // The finish button sits inside the scroll view, so the view is moved to its end before the
    // tap.
    tags->scrollView()->jumpToBottom();
    ASSERT_TRUE(tap("ScrollView_main/Button_finish"));
    settle();
    ASSERT_EQ(currentId(), ViewId::YiGuiView);
    // Tagging moves the garment between tabs: tops go from 5 to 6 and unclassified from 2 to 1.
    EXPECT_EQ(count(1), "6");
    EXPECT_EQ(count(kUnclassifiedTab), "1");

    // Deleted.
    ASSERT_TRUE(tap("Button_shangyi"));
    ASSERT_TRUE(tap(wardrobeScreen()->cellOf(kFirstNewGarment)));
    ASSERT_EQ(wardrobeScreen()->selection().ids(), std::vector<int>{kFirstNewGarment});
    ASSERT_TRUE(widgetAt("Panel_main2")->isVisible());
    ASSERT_TRUE(tap("Panel_main2/Button_shanchu"));
    ASSERT_TRUE(widgetAt("Panel_main3_0")->isVisible());
    ASSERT_TRUE(tap("Panel_main3_0/Label_queding"));
    settle();
    EXPECT_EQ(count(0), "18");
    EXPECT_EQ(count(1), "5");
    // The counts come from the screen; this makes sure that the garment is gone from the server
    // too.
    EXPECT_FALSE(wardrobes().garment(kUser, {}, kFirstNewGarment));
}

TEST_F(WardrobeRoadTest, ABatchCutOutOrderIsPaidOnTheHostsPaymentPage) {
    YiGuiView* wardrobe = openWardrobe();
    ASSERT_NE(wardrobe, nullptr);
    // Switches to batch mode, in which taps collect garments instead of opening the menu of one.
    ASSERT_TRUE(tap("Panel_caidan/Label_25_2"));
    ASSERT_TRUE(tap(wardrobe->cellOf(2002)));
    ASSERT_TRUE(tap(wardrobe->cellOf(2003)));
    ASSERT_TRUE(tap("Panel_queren/Button_koutu"));
    settle();
    ASSERT_EQ(currentId(), ViewId::PiLiangEditImgView);
    // Two rounds are needed: the order's answer opens the screen, and that screen then loads its
    // own details.
    settle();
    // The order screen is opened with the order id as its value; the later checks on screen,
    // payment and server all use this id.
    const std::string orderId = current()->value().asString();
    EXPECT_EQ(textAt("Panel_shuliang/Label_xuanxiang"), "2");
    EXPECT_EQ(textAt("Image_43/Label_jiage_0"), "￥6");
    EXPECT_EQ(textAt("Panel_dingdanxiangqing/Label_num"), orderId);
    ASSERT_TRUE(tap("Image_43/Button_45"));
    ASSERT_EQ(currentId(), ViewId::PayMethodView);
    // The payment screen gets its order through the DataCenter, so the id there must be that of
    // the order just shown.
    EXPECT_EQ(DataCenter::getInstance()->getOrderPay()->orderId, orderId);
    settle();
    ASSERT_TRUE(tap("Panel_2/Panel_qita"));
    ASSERT_TRUE(tap("Image_43/Button_tijiao"));
    ASSERT_NE(host().lastCall(), nullptr);
    ASSERT_EQ(host().lastCall()->operation, "pay");
    // The payment page takes the money, the host reports the page closed.
    const std::string page = host().lastCall()->arguments.at(0);
    httplib::Client client("127.0.0.1", demoServer().port());
    // Fetching the page is what makes the server count the order as paid. The host's report below
    // only tells the app to look again.
    const auto paid = client.Get(page.substr(demoServer().baseUrl().size()));
    ASSERT_TRUE(paid);
    EXPECT_EQ(paid->status, 200);
    tv::native::payResult(1);
    // The way back to the order screen is checked after a delay of a little over a second, and the
    // settle that follows brings the new status.
    stepFor(1.1f);
    ASSERT_EQ(currentId(), ViewId::PiLiangEditImgView);
    settle();
    EXPECT_EQ(PiLiangEditImgView::info().status, PiLiangEditImgView::kPaid);
    auto* pay = dynamic_cast<tv::Button*>(widgetAt("Image_43/Button_45"));
    // The same two buttons serve paid and unpaid orders, so their titles tell which state the
    // screen believes in.
    EXPECT_EQ(pay->titleText(), PiLiangEditImgView::kPaidText);
    EXPECT_EQ(dynamic_cast<tv::Button*>(widgetAt("Image_43/Button_44"))->titleText(),
              PiLiangEditImgView::kDeleteText);
    // A paid order is deleted, not cancelled.
    ASSERT_TRUE(tap("Image_43/Button_44"));
    settle();
    // Deleting removes the order from the server altogether, unlike cancelling, which keeps it
    // with another status.
    EXPECT_FALSE(wardrobes().batchOrder(orderId));
}

TEST_F(WardrobeRoadTest, AnUnpaidBatchCutOutOrderIsCancelled) {
    YiGuiView* wardrobe = openWardrobe();
    ASSERT_NE(wardrobe, nullptr);
    ASSERT_TRUE(tap("Panel_caidan/Label_25_2"));
    ASSERT_TRUE(tap(wardrobe->cellOf(2001)));
    ASSERT_TRUE(tap("Panel_queren/Button_koutu"));
    settle();
    settle();
    const std::string orderId = current()->value().asString();
    // Checked before the tap because this one button cancels or deletes depending on the payment.
    ASSERT_EQ(dynamic_cast<tv::Button*>(widgetAt("Image_43/Button_44"))->titleText(),
              PiLiangEditImgView::kCancelText);
    ASSERT_TRUE(tap("Image_43/Button_44"));
    settle();
    EXPECT_EQ(currentId(), ViewId::YiGuiView) << "a done change goes back";
    // The order must still exist before its status is read through the result.
    ASSERT_TRUE(wardrobes().batchOrder(orderId));
    EXPECT_EQ(wardrobes().batchOrder(orderId)->status, tv::demo::WardrobeState::kCancelled);
}

TEST_F(WardrobeRoadTest, AnotherUsersWardrobeOpensOnlyWhenItsOwnerAllows) {
    auto* allowed = openAs<TaDeYiGuiView>(ViewId::TaDeYiGuiView, tv::Value(3001));
    ASSERT_NE(allowed, nullptr);
    settle();
    // The first round brings the owner's permission, the second the wardrobe that is requested
    // because of it.
    settle();
    EXPECT_FALSE(widgetAt("Panel_quanxian")->isVisible());
    ASSERT_NE(allowed->wardrobe(), nullptr);
    EXPECT_EQ(allowed->grid().cellCount(), 6u);
    EXPECT_EQ(textAt("Button_quanbu/Label_62_0"), "6");
    EXPECT_EQ(demoServer().journal().entriesFor(Cmd::kWardrobe).back().member("userId"), "3001");

    // Puts the user's own wardrobe between the two visits and settles it, so that its request is
    // already in the journal when the count below is taken.
    openWardrobe();
    auto* refused = openAs<TaDeYiGuiView>(ViewId::TaDeYiGuiView, tv::Value(3004));
    ASSERT_NE(refused, nullptr);
    // Counted before the refusal arrives; an equal number afterwards means that the refused
    // wardrobe was never requested.
    const size_t wardrobeAsks = demoServer().journal().entriesFor(Cmd::kWardrobe).size();
    settle();
    EXPECT_TRUE(widgetAt("Panel_quanxian")->isVisible());
    EXPECT_EQ(textAt("Panel_quanxian/Image_25/Label_26"), TaDeYiGuiView::kRefusedText);
    EXPECT_EQ(refused->wardrobe(), nullptr);
    EXPECT_EQ(demoServer().journal().entriesFor(Cmd::kWardrobe).size(), wardrobeAsks);
}

}  // namespace
}  // namespace tvtest
