/*
 * Drives the user's own wardrobe screen with canned answers instead of a server. Most tests open
 * it through openWith, which stores the door state, opens the screen and answers its wardrobe
 * request; then they tap widgets and check cells, counts, menus and the commands sent. Door state
 * and current garment live in the shared KeyValueStore and DataCenter, so they are set or read
 * there. Delays are stepped by hand, which lets a test look just before and just after a timed
 * change.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "WardrobeAnswers.h"
#include "app/DataCenter.h"
#include "app/StoreKeys.h"
#include "app/ViewManger.h"
#include "platform/engine/KeyValueStore.h"
#include "platform/host/NativeEntry.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/RelativeLayoutParameter.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "protocol/Cmd.h"
#include "protocol/NetHttpRequest.h"
#include "protocol/YiGuiRes.h"
#include "support/ScreenFixture.h"
#include "wardrobe/WardrobeCategories.h"
#include "wardrobe/YiGuiView.h"

namespace tvtest {
namespace {

constexpr int kUser = 57;

class YiGuiViewTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        standIn({ViewId::ClipView, ViewId::DaBiaoQianView, ViewId::PiLiangEditImgView,
                 ViewId::UploadYifuResView, ViewId::FangdaYiFuView});
        logIn(kUser);
    }

    // The screen with its doors as stored, and the wardrobe answered.
    YiGuiView* openWith(const std::vector<Garment>& list, bool doorsOpen = true) {
        // Must be stored before the screen opens, because the doors are set up from it on entry.
        tv::KeyValueStore::getInstance()->setBool(StoreKeys::kYiguiStatus, doorsOpen);
        auto* wardrobe = openAs<YiGuiView>(ViewId::YiGuiView);
        // A null screen skips the answer and is passed on for the caller's ASSERT_NE. An ASSERT
        // cannot be used here, since it needs a function returning void.
        if (wardrobe) {
            EXPECT_TRUE(answer(Cmd::kWardrobe, wardrobeAnswer(list)));
        }
        return wardrobe;
    }

    // Texts in the order of the tabs: all, tops, trousers, skirts, shoes, single items,
    // unclassified. The comparisons below rely on that order.
    std::vector<std::string> counts() const {
        std::vector<std::string> shown;
        for (const char* tab : WardrobeCategories::kTabButtons)
            shown.push_back(textAt(std::string(tab) + "/Label_62_0"));
        return shown;
    }

    void scrollToBottom(YiGuiView* wardrobe) {
        // The jump is followed by a drag, so the list also receives a real touch at its end; the
        // tests expect the next page after the two together.
        wardrobe->grid().scrollView()->jumpToBottom();
        drag(tv::Vec2(360, 400), tv::Vec2(0, 100));
    }

    // The cell must carry a relative layout parameter: the result of the cast is used without a
    // check.
    static tv::Margin marginOf(tv::Widget* cell) {
        return dynamic_cast<const tv::RelativeLayoutParameter*>(cell->getLayoutParameter())
            ->margin();
    }

    bool menuShown(const char* panel) const { return widgetAt(panel)->isVisible(); }

    // Counts exact matches, so 1 means that the picture was requested and was not requested twice.
    int urlRequests(const std::string& url) {
        const auto& urls = downloads().urls();
        return static_cast<int>(std::count(urls.begin(), urls.end(), url));
    }
};

TEST_F(YiGuiViewTest, EntryAsksForTheTipAndTheWardrobeWithZeroCountsUntilItArrives) {
    // Shut doors are stored explicitly, so the checks on the door panel and its button do not
    // depend on a default.
    tv::KeyValueStore::getInstance()->setBool(StoreKeys::kYiguiStatus, false);
    YiGuiView* wardrobe = openAs<YiGuiView>(ViewId::YiGuiView);
    ASSERT_NE(wardrobe, nullptr);
    EXPECT_EQ(requestMember(Cmd::kWardrobeTip, "userId"), "57");
    EXPECT_EQ(requestMembers(Cmd::kWardrobe),
              (std::map<std::string, std::string>{{"userId", "57"}, {"type", "0"}}));
    // The tabs show "0" instead of staying blank, although there is no wardrobe object yet.
    EXPECT_EQ(counts(), std::vector<std::string>(7, "0"));
    EXPECT_EQ(wardrobe->wardrobe(), nullptr);
    EXPECT_NE(ViewManger::getInstance()->getMenu(ViewId::BottomNavView), nullptr);
    EXPECT_TRUE(widgetAt("Panel_yigui")->isVisible());
    EXPECT_EQ(
        dynamic_cast<tv::Button*>(widgetAt("Panel_daohang/Button_guimen"))->normalPicture().name(),
        YiGuiView::kDoorsShut);
    EXPECT_FALSE(widgetAt("Image_tianzhikuang")->isVisible());
}

TEST_F(YiGuiViewTest, TwentyGarmentsFillThreeColumnsFifteenAtATime) {
    YiGuiView* wardrobe = openWith(garments(20));
    ASSERT_NE(wardrobe, nullptr);
    ASSERT_EQ(wardrobe->grid().cellCount(), 15u);
    // Rows are 224 apart below a top margin of 20, so 1364 = 20 + 6 * 224: one row more than the
    // five that 15 cells fill.
    EXPECT_FLOAT_EQ(wardrobe->grid().scrollView()->getInnerContainerSize().height, 1364);
    tv::ImageView* cell = wardrobe->cellOf(2005);
    ASSERT_NE(cell, nullptr);
    // Columns are 170 apart from 10 and rows 224 apart from 20. Garment 2005 has index 4: 4 / 3 =
    // row 1 and 4 % 3 = column 1, so left is 10 + 170 = 180 and top 20 + 224 = 244.
    EXPECT_EQ(marginOf(cell), tv::Margin(180, 244, 0, 0)) << "n 4: row 1, column 1";
    EXPECT_EQ(cell->name(), garmentUrl(2005));
    // The cell carries its garment's type as action tag, next to the picture address in its name.
    EXPECT_EQ(cell->actionTag(), 800020);
    EXPECT_EQ(cell->contentSize(), tv::Size(160, 204));
    EXPECT_EQ(urlRequests(garmentUrl(2005)), 1);
    scrollToBottom(wardrobe);
    EXPECT_EQ(wardrobe->grid().cellCount(), 20u);
    EXPECT_EQ(marginOf(wardrobe->cellOf(2016)), tv::Margin(10, 1140, 0, 0)) << "n 15: row 5";
    EXPECT_EQ(marginOf(wardrobe->cellOf(2020)), tv::Margin(180, 1364, 0, 0)) << "n 19: row 6";
    scrollToBottom(wardrobe);
    EXPECT_EQ(wardrobe->grid().cellCount(), 20u);
    // The second scroll finds no garments left and adds no cells, yet the page index still moves
    // on to 2.
    EXPECT_EQ(wardrobe->wardrobe()->pageIndex, 2);
}

TEST_F(YiGuiViewTest, TabsCountTheWholeWardrobeAndShowTheirOwnGarments) {
    // Six types over nine garments: indexes 6 to 8 start the list again. So 800020 comes three
    // times (0, 4, 6), 800023 and 800024 twice, 0 and 800059 once. No garment falls under shoes.
    YiGuiView* wardrobe = openWith(garments(9, {800020, 800023, 800024, 0, 800020, 800059}));
    ASSERT_NE(wardrobe, nullptr);
    EXPECT_EQ(counts(), (std::vector<std::string>{"9", "3", "2", "2", "0", "1", "1"}));
    ASSERT_TRUE(tap("Button_shangyi"));
    EXPECT_EQ(wardrobe->currentTab(), 1);
    EXPECT_EQ(wardrobe->grid().cellCount(), 3u);
    // Choosing a tab changes the grid but not the counts, which still cover the whole wardrobe.
    EXPECT_EQ(counts()[0], "9");
    EXPECT_EQ(dynamic_cast<tv::Button*>(widgetAt("Button_shangyi"))->normalPicture().name(),
              YiGuiView::kTabCurrent);
    EXPECT_EQ(dynamic_cast<tv::Button*>(widgetAt("Button_quanbu"))->normalPicture().name(),
              YiGuiView::kTabNormal);
    ASSERT_TRUE(tap("Button_weifenlei"));
    EXPECT_EQ(wardrobe->grid().cellCount(), 1u);
    // Garment 2004 has index 3 and therefore type 0, which belongs to the unclassified tab.
    EXPECT_NE(wardrobe->cellOf(2004), nullptr);
}

TEST_F(YiGuiViewTest, AnswersReplaceTheWardrobeAFailedOneToo) {
    YiGuiView* wardrobe = openWith(garments(4));
    ASSERT_NE(wardrobe, nullptr);
    // Kept for comparing addresses only; it is not read after the next answer, which replaces the
    // object.
    const YiGuiRes* first = wardrobe->wardrobe();
    // Response code 0 marks a failed answer, but the list in it is shown all the same.
    ASSERT_TRUE(answer(Cmd::kWardrobe, wardrobeAnswer(garments(2), 0)));
    EXPECT_NE(wardrobe->wardrobe(), first);
    EXPECT_EQ(wardrobe->grid().cellCount(), 2u);
    EXPECT_EQ(counts()[0], "2");
    // Called directly to stand for an answer without data: the old wardrobe is dropped and the
    // counts fall back to zero.
    wardrobe->onYiGuiDataBack(nullptr);
    EXPECT_EQ(counts()[0], "0");
    scrollToBottom(wardrobe);
    ASSERT_TRUE(tap("Button_kuzi"));
    EXPECT_EQ(wardrobe->grid().cellCount(), 0u) << "no wardrobe: tabs and paging add nothing";
}

TEST_F(YiGuiViewTest, AnEmptyWardrobeBehindOpenDoorsOffersToAddClothes) {
    YiGuiView* wardrobe = openWith({});
    ASSERT_NE(wardrobe, nullptr);
    ASSERT_TRUE(widgetAt("Image_tianzhikuang")->isVisible());
    // The offer opens the same add menu as "Button_tianzhi". The bottom navigation goes while that
    // menu is up and returns on cancel.
    ASSERT_TRUE(tap("Image_tianzhikuang"));
    EXPECT_TRUE(menuShown("Panel_main5"));
    EXPECT_EQ(ViewManger::getInstance()->getMenu(ViewId::BottomNavView), nullptr);
    ASSERT_TRUE(tap("Panel_main5/Button_quxiao"));
    EXPECT_FALSE(menuShown("Panel_main5"));
    EXPECT_NE(ViewManger::getInstance()->getMenu(ViewId::BottomNavView), nullptr);
    ASSERT_TRUE(tap("Panel_daohang/Button_guimen"));
    EXPECT_FALSE(widgetAt("Image_tianzhikuang")->isVisible()) << "closing hides it at once";
    // The default passed is the opposite of the expected value, so a setting that was never
    // written would fail the check.
    EXPECT_FALSE(tv::KeyValueStore::getInstance()->getBool(StoreKeys::kYiguiStatus, true));
}

TEST_F(YiGuiViewTest, TheDoorsSlideApartAndBackAndTheTipComesAfterTheyClose) {
    YiGuiView* wardrobe = openWith(garments(3), false);
    ASSERT_NE(wardrobe, nullptr);
    tv::Widget* left = widgetAt("Panel_yigui/Image_left");
    tv::Widget* right = widgetAt("Panel_yigui/Image_rigth");
    // Start positions are recorded while the doors are shut; the later checks measure from them.
    const float leftX = left->position().x;
    const float rightX = right->position().x;
    ASSERT_TRUE(tap("Panel_yigui"));
    // The new state is stored at the tap, before the slide has run.
    EXPECT_TRUE(tv::KeyValueStore::getInstance()->getBool(StoreKeys::kYiguiStatus, false));
    // Enough time for the whole slide: each door has then moved 400 outwards and the door panel is
    // hidden.
    stepFor(0.6f);
    EXPECT_FLOAT_EQ(left->position().x, leftX - 400);
    EXPECT_FLOAT_EQ(right->position().x, rightX + 400);
    EXPECT_FALSE(widgetAt("Panel_yigui")->isVisible());
    EXPECT_EQ(
        dynamic_cast<tv::Button*>(widgetAt("Panel_daohang/Button_guimen"))->normalPicture().name(),
        YiGuiView::kDoorsOpen);
    // A tip that arrives while the doors are open waits for them to close.
    ASSERT_TRUE(
        answer(Cmd::kWardrobeTip, R"({"responseCode":1,"pointOut1":"你的上衣比 78% 的用户都多"})"));
    tv::Widget* tip = widgetAt("Panel_yigui/Panel_20");
    EXPECT_FALSE(tip->isVisible());
    // The button shuts the doors again; once they are back at their start positions the waiting
    // tip appears.
    ASSERT_TRUE(tap("Panel_daohang/Button_guimen"));
    stepFor(0.6f);
    EXPECT_FLOAT_EQ(left->position().x, leftX);
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(textAt("Panel_yigui/Panel_20/Label_101"), "你的上衣比 78% 的用户都多");
    // The tip hides by itself after about five seconds.
    stepFor(5.1f);
    EXPECT_FALSE(tip->isVisible());
}

TEST_F(YiGuiViewTest, ATapSelectsTheGarmentAndOpensItsMenuInSingleMode) {
    YiGuiView* wardrobe = openWith(garments(3, {800024}));
    ASSERT_NE(wardrobe, nullptr);
    ASSERT_TRUE(tap(wardrobe->cellOf(2002)));
    EXPECT_EQ(wardrobe->selection().ids(), std::vector<int>{2002});
    // "Image_2" is the selection mark of a cell.
    EXPECT_TRUE(findWidget(wardrobe->cellOf(2002), "Image_2")->isVisible());
    EXPECT_TRUE(menuShown("Panel_main2"));
    // Id and type go into the DataCenter, where screens opened from the menu can find the current
    // garment.
    EXPECT_EQ(DataCenter::getInstance()->m_curApparelId, 2002);
    EXPECT_EQ(DataCenter::getInstance()->m_curApparelType, 800024);
    EXPECT_EQ(wardrobe->curImageUrl(), garmentUrl(2002));
    // Cancelling undoes all of it: selection, mark and the hidden bottom navigation.
    ASSERT_TRUE(tap("Panel_main2/Button_quxiao"));
    EXPECT_TRUE(wardrobe->selection().isEmpty());
    EXPECT_FALSE(findWidget(wardrobe->cellOf(2002), "Image_2")->isVisible());
    EXPECT_NE(ViewManger::getInstance()->getMenu(ViewId::BottomNavView), nullptr);
}

TEST_F(YiGuiViewTest, TheGarmentMenuOpensTheGarmentsScreens) {
    struct Row {
        const char* button;
        int view;
    };
    const Row rows[] = {{"Panel_main2/Button_koutu", ViewId::ClipView},
                        {"Panel_main2/Button_bianji", ViewId::DaBiaoQianView}};
    const std::string cached = ViewBase::imageCachePath(garmentUrl(2001));
    for (const Row& row : rows) {
        // Opened anew for each row, because the tap at the end of a row leaves the wardrobe for
        // another screen.
        YiGuiView* wardrobe = openWith(garments(2));
        ASSERT_NE(wardrobe, nullptr);
        ASSERT_TRUE(tap(wardrobe->cellOf(2001)));
        ASSERT_TRUE(tap(row.button));
        EXPECT_EQ(currentId(), row.view) << row.button;
    }
    EXPECT_EQ(DataCenter::getInstance()->m_photoPath, cached);
    // After the loop the current screen is the tagging one from the last row. It receives the path
    // of the cached file, while the enlarged view below receives the web address.
    EXPECT_EQ(current()->value().asString(), cached);
    YiGuiView* wardrobe = openWith(garments(2));
    ASSERT_NE(wardrobe, nullptr);
    ASSERT_TRUE(tap(wardrobe->cellOf(2002)));
    ASSERT_TRUE(tap("Panel_main2/Button_fangda"));
    // The enlarged garment is a panel over the wardrobe and not a screen of its own, so it is
    // looked up with getPanel.
    ViewBase* enlarged = ViewManger::getInstance()->getPanel(ViewId::FangdaYiFuView);
    ASSERT_NE(enlarged, nullptr);
    EXPECT_EQ(enlarged->value().asString(), garmentUrl(2002));
    EXPECT_FALSE(menuShown("Panel_main2"));
}

TEST_F(YiGuiViewTest, BatchModeSelectsSeveralAndDeletesThemTogether) {
    YiGuiView* wardrobe = openWith(garments(5));
    ASSERT_NE(wardrobe, nullptr);
    ASSERT_TRUE(tap("Panel_caidan/Label_25_2"));
    EXPECT_TRUE(wardrobe->isBatchMode());
    EXPECT_TRUE(menuShown("Panel_queren"));
    EXPECT_EQ(ViewManger::getInstance()->getMenu(ViewId::BottomNavView), nullptr);
    EXPECT_EQ(pictureAt("Panel_caidan/Image_14_1"), YiGuiView::kModeOn);
    EXPECT_EQ(pictureAt("Panel_caidan/Image_14"), YiGuiView::kModeOff);
    // Tapped out of order on purpose: the request below must list the ids in the order of the
    // taps, 2004,2001,2003, not sorted.
    for (int id : {2004, 2001, 2003}) ASSERT_TRUE(tap(wardrobe->cellOf(id)));
    EXPECT_FALSE(menuShown("Panel_main2")) << "batch taps only select";
    ASSERT_TRUE(tap("Panel_queren/Button_shanchu"));
    EXPECT_TRUE(menuShown("Panel_main3_0"));
    // The question names the number of selected garments, here 3.
    EXPECT_EQ(textAt("Panel_main3_0/Label_neirong"), "确认删除这3件衣饰吗？");
    ASSERT_TRUE(tap("Panel_main3_0/Label_queding"));
    EXPECT_EQ(requestMember(Cmd::kDeleteGarment, "apparelId"), "2004,2001,2003");
    // The ids also travel as the request's tag, so they are at hand when the answer comes back.
    EXPECT_EQ(lastRequest(Cmd::kDeleteGarment)->tag(), "2004,2001,2003");
    EXPECT_FALSE(menuShown("Panel_main3_0"));
    // Counted before the answer, to show that a successful deletion sends exactly one more
    // command, a new request for the wardrobe.
    const size_t asked = commands().size();
    ASSERT_TRUE(answer(Cmd::kDeleteGarment, R"({"responseCode":1,"ordresStatus":1})"));
    // The grid is emptied at once and stays empty until the new wardrobe arrives.
    EXPECT_EQ(wardrobe->grid().cellCount(), 0u);
    EXPECT_TRUE(wardrobe->selection().isEmpty());
    ASSERT_EQ(commands().size(), asked + 1);
    EXPECT_EQ(commands().back(), Cmd::kWardrobe);
    // Back to single mode the marks go.
    ASSERT_TRUE(answer(Cmd::kWardrobe, wardrobeAnswer(garments(2))));
    // Marks a garment while batch mode is still on, so that the switch to single mode has
    // something to clear.
    ASSERT_TRUE(tap(wardrobe->cellOf(2001)));
    ASSERT_TRUE(tap("Panel_caidan/Label_25_0"));
    EXPECT_TRUE(wardrobe->selection().isEmpty());
    EXPECT_FALSE(findWidget(wardrobe->cellOf(2001), "Image_2")->isVisible());
    EXPECT_FALSE(menuShown("Panel_queren"));
}

TEST_F(YiGuiViewTest, NothingSelectedAsksForAGarmentAndSendsNothing) {
    YiGuiView* wardrobe = openWith(garments(2));
    ASSERT_NE(wardrobe, nullptr);
    ASSERT_TRUE(tap("Panel_caidan/Label_25_2"));
    // Taken after the switch to batch mode, so any difference could only come from the two
    // buttons.
    const size_t before = commands().size();
    for (const char* button : {"Panel_queren/Button_shanchu", "Panel_queren/Button_koutu"}) {
        ASSERT_TRUE(tap(button));
        EXPECT_EQ(messageText(), YiGuiView::kNothingSelected) << button;
    }
    EXPECT_EQ(commands().size(), before);
    ASSERT_TRUE(tap("Panel_caidan/Label_25_1"));
    EXPECT_FALSE(messageText().empty()) << "an entry not offered yet says so";
}

TEST_F(YiGuiViewTest, ABatchCutOutOrderOpensItsOrder) {
    YiGuiView* wardrobe = openWith(garments(3));
    ASSERT_NE(wardrobe, nullptr);
    ASSERT_TRUE(tap("Panel_caidan/Label_25_2"));
    ASSERT_TRUE(tap(wardrobe->cellOf(2002)));
    ASSERT_TRUE(tap(wardrobe->cellOf(2003)));
    ASSERT_TRUE(tap("Panel_queren/Button_koutu"));
    // The garments go out as one list joined by commas, in the order of the taps.
    EXPECT_EQ(requestMembers(Cmd::kBatchCutout),
              (std::map<std::string, std::string>{
                  {"userId", "57"}, {"personsId", "0"}, {"apparelId", "2002,2003"}}));
    EXPECT_EQ(lastRequest(Cmd::kBatchCutout)->subCMD(), 2);
    ASSERT_TRUE(answer(Cmd::kBatchCutout,
                       R"({"responseCode":1,"orderInfo":{"id":"PL570001","createtime":"x"}})"));
    EXPECT_EQ(currentId(), ViewId::PiLiangEditImgView);
    // The id inside `orderInfo` becomes the value of the order screen.
    EXPECT_EQ(current()->value().asString(), "PL570001");
}

TEST_F(YiGuiViewTest, APickedPhotoGoesToTheUploadScreenASecondLater) {
    YiGuiView* wardrobe = openWith(garments(1));
    ASSERT_NE(wardrobe, nullptr);
    ASSERT_TRUE(tap("Button_tianzhi"));
    ASSERT_TRUE(tap("Panel_main5/Button_paizhao"));
    EXPECT_EQ(host().count("paiZhao"), 1);
    tv::native::onSelectImgComplete("/photos/shirt.jpg");
    // Just short of the one-second delay, the wardrobe must still be showing; the next 0.2 s bring
    // the total to 1.1 s and open the upload screen.
    stepFor(0.9f);
    EXPECT_EQ(currentId(), ViewId::YiGuiView);
    stepFor(0.2f);
    EXPECT_EQ(currentId(), ViewId::UploadYifuResView);
    EXPECT_EQ(current()->value().asString(), "/photos/shirt.jpg");
    // A photo picked just before the screen leaves opens nothing.
    wardrobe = openWith(garments(1));
    ASSERT_TRUE(tap("Button_tianzhi"));
    ASSERT_TRUE(tap("Panel_main5/Button_shoujixiangce"));
    EXPECT_EQ(host().count("liuCarema"), 1);
    tv::native::onSelectImgComplete("/photos/skirt.jpg");
    // Leaves within the delay. The pending opening must end with the wardrobe, or it would replace
    // the new screen a second later.
    ViewManger::getInstance()->showView(ViewId::ClipView);
    // Longer than the delay, so an opening that was still pending would have happened by now.
    stepFor(1.2f);
    EXPECT_EQ(currentId(), ViewId::ClipView);
}

}  // namespace
}  // namespace tvtest
