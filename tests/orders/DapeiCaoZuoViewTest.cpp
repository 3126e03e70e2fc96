/*
 * Drives the screen on which a stylist puts together an outfit for an order, from its first
 * requests to the hand-over to the next view. The tests open the screen, inspect the requests it
 * sent, feed in JSON answers and press garment cells through the real touch dispatcher. An answer
 * has to come before the cells it creates can be pressed. Results are read from the screen's
 * choice and its dressed model, which are separate states, and from the shared DataCenter and
 * ViewManger. Touch times come from a clock the fixture controls.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/DataCenter.h"
#include "app/ViewIds.h"
#include "app/ViewManger.h"
#include "orders/DapeiCaoZuoView.h"
#include "orders/OrderDeskGlobals.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "protocol/Cmd.h"
#include "protocol/DarenOrderInfoRes.h"
#include "support/ScreenFixture.h"
#include "wardrobe/MoXingView.h"

namespace {

constexpr const char* kOrder = "DP201506010009";
constexpr int kTop = 2001;
constexpr int kSecondTop = 2006;
// The garment sent with dispose 0: it can be chosen, but the model never puts it on.
constexpr int kUnwearableTop = 2015;
constexpr int kTrousers = 2002;

// The order id is a parameter so that a test can answer about an order other than the open one.
// Occasion and identity are longer than the two characters the screen shows, which makes the
// cutting visible.
std::string requirement(const std::string& orderId) {
    return R"({"responseCode":1,"responseMsg":"","tColCollOrderMap":[{"photo":"","nick_name":"小雅",)"
           R"("orderId":")" +
           orderId +
           R"(","season":"夏天","occasion":"约会聚餐","style":"甜美","identity":"学生党",)"
           R"("weaher":"晴朗","temperature":"28","demand":"舒服"}]})";
}

std::string garments(int type, const std::vector<std::pair<int, int>>& idsAndDispose) {
    std::string list;
    for (const auto& [id, dispose] : idsAndDispose) {
        // The comma goes before all entries but the first, and an empty list gives a valid empty
        // array. The same type is written into each garment, so one answer covers one category.
        if (!list.empty()) list += ",";
        list += R"({"imageUrl":"http://demo.test/images/g)" + std::to_string(id) +
                R"(.png","apparelId":)" + std::to_string(id) +
                ",\"dispose\":" + std::to_string(dispose) + ",\"type\":" + std::to_string(type) +
                "}";
    }
    return R"({"responseCode":1,"responseMsg":"","apparellist":[)" + list + "]}";
}

class DapeiCaoZuoViewTest : public tvtest::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // The views this screen can lead to are replaced, so opening them needs none of their own
        // data. The login as 58 is what the requests later carry as the stylist's userId.
        standIn({ViewId::YifuInfoView, ViewId::DapeiCaoZuoDescView});
        logIn(58);
    }
    void TearDown() override {
        // The source set by press() captures this fixture, so it must be gone before the fixture
        // is.
        tv::Clock::setSource({});
        ScreenFixture::TearDown();
    }

    DapeiCaoZuoView* openComposition(int requester = 57) {
        // The requester travels in a global that the screen reads while opening, so it is set
        // first; the screen puts it back to 0.
        orderuserid = requester;
        auto* screen = openAs<DapeiCaoZuoView>(ViewId::DapeiCaoZuoView, tv::Value(kOrder));
        EXPECT_NE(screen, nullptr);
        return screen;
    }
    void showTops() {
        answer(Cmd::kOrderWardrobe,
               garments(800020, {{kTop, 1}, {kSecondTop, 1}, {kUnwearableTop, 0}}));
    }
    // A touch held on the cell for `held` ms, starting at `start` on the clock.
    void press(DapeiCaoZuoView* screen, int id, uint32_t start, uint32_t held) {
        tv::Widget* cell = screen->cellOf(id);
        // A failed assertion leaves press() but not the calling test, whose next checks then fail
        // as well.
        ASSERT_NE(cell, nullptr) << id;
        const tv::Size size = cell->contentSize();
        const tv::Vec2 centre =
            cell->convertToWorldSpace(tv::Vec2(size.width / 2, size.height / 2));
        tv::EventDispatcher* touches = tv::Director::getInstance()->eventDispatcher();
        m_now = start;
        // The source reads m_now at each call, so changing the member between began and ended
        // makes time pass without waiting.
        tv::Clock::setSource([this] { return m_now; });
        touches->dispatchTouchBegan(kTouch, centre);
        // Widened before adding, so the clock itself runs past 32 bits. For a start of 0xFFFFFF00
        // and 1500 ms, the end cut to 32 bits is 1244, yet the unsigned 32-bit difference is still
        // 1500.
        m_now = static_cast<int64_t>(start) + held;
        touches->dispatchTouchEnded(kTouch, centre);
    }
    // 100 ms is far below the limit of 1500 that turns a press into a hold.
    void tapCell(DapeiCaoZuoView* screen, int id) { press(screen, id, 5000, 100); }
    bool wears(DapeiCaoZuoView* screen, int id) const { return screen->dresser().isWorn(id); }
    bool nextShown() const { return widgetAt("Image_daohang/Label_xiayibu")->isVisible(); }

    static constexpr int kTouch = 901;
    int64_t m_now = 0;
};

TEST_F(DapeiCaoZuoViewTest, AskTheRequirementAndTopsOfTheOrderAndShowTheRequestersModel) {
    openComposition(57);
    EXPECT_EQ(requestMember(Cmd::kRequirementToDress, "orderId"), kOrder);
    // Two users are involved: the requirement is asked for as the stylist, 58, while the model is
    // that of the requester, 57.
    EXPECT_EQ(requestMember(Cmd::kRequirementToDress, "userId"), "58");
    EXPECT_EQ(requestMember(Cmd::kOrderWardrobe, "type"), "800020");
    EXPECT_EQ(requestMember(Cmd::kModel, "userId"), "57");
    EXPECT_EQ(orderuserid, 0);
    EXPECT_FALSE(nextShown());
    EXPECT_EQ(textAt("Panel_1/Label_name"), "");

    ASSERT_TRUE(answer(Cmd::kRequirementToDress, requirement(kOrder)));
    EXPECT_EQ(textAt("Panel_1/Label_name"), "小雅");
    EXPECT_EQ(textAt("Panel_1/Label_jiudian1"), "约会");  // two characters
    EXPECT_EQ(textAt("Panel_1/Label_zhuren1"), "学生");
    EXPECT_EQ(textAt("Panel_1/Label_wendu1"), "28");
    EXPECT_EQ(textAt("Panel_1/Label_dingdanhao1"), kOrder);
    // The requirement alone brings up the next step, before anything is chosen.
    EXPECT_TRUE(nextShown());
    ASSERT_NE(DataCenter::getInstance()->m_darenOrderInfo, nullptr);
}

// The composition of one order neither keeps nor hands on the requirement of another: a record
// left from an earlier order goes when it opens, and a late answer about another order is
// dropped (and freed).
TEST_F(DapeiCaoZuoViewTest, ARequirementOfAnotherOrderIsNeitherKeptNorShown) {
    auto earlier = std::make_unique<DarenOrderInfoRes>();
    earlier->orderId = "DP201506010001";
    // DataCenter takes ownership here, so opening the screen has to release the record, not just
    // ignore it.
    DataCenter::getInstance()->m_darenOrderInfo = std::move(earlier);
    openComposition();
    EXPECT_EQ(DataCenter::getInstance()->m_darenOrderInfo, nullptr);
    // The answer is delivered and still leaves no trace: no record, no name and no next step.
    ASSERT_TRUE(answer(Cmd::kRequirementToDress, requirement("DP201506010001")));
    EXPECT_EQ(DataCenter::getInstance()->m_darenOrderInfo, nullptr);
    EXPECT_EQ(textAt("Panel_1/Label_name"), "");
    EXPECT_FALSE(nextShown());
}

TEST_F(DapeiCaoZuoViewTest, ATapChoosesAndDressesAndAHoldOverOneAndAHalfSecondsShowsDetails) {
    struct Case {
        uint32_t start;
        uint32_t held;
        bool tap;
    };
    // The limit belongs to the tap: 1500 ms still chooses, and 1501 shows the details instead.
    // Both are repeated across the wrap.
    const Case cases[] = {
        {10000, 1500, true},
        {10000, 1501, false},
        {0xFFFFFF00u, 1500, true},  // the clock wraps while the finger is down
        {0xFFFFFF00u, 1501, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " + " + std::to_string(c.held));
        // Opened afresh for each case, because a second tap on a garment still chosen would give
        // it up.
        DapeiCaoZuoView* screen = openComposition();
        showTops();
        press(screen, kTop, c.start, c.held);
        EXPECT_EQ(screen->hasSelected(kTop), c.tap);
        EXPECT_EQ(wears(screen, kTop), c.tap);
        const ViewBase* details = ViewManger::getInstance()->getPanel(ViewId::YifuInfoView);
        EXPECT_EQ(details != nullptr, !c.tap);
        if (details) {
            EXPECT_EQ(details->value().asInt(), kTop);
            // Hidden again so that the next case does not find this panel and take it for its own;
            // `details` is not used after this.
            ViewManger::getInstance()->hidePanel(ViewId::YifuInfoView);
        }
        close(ViewId::DapeiCaoZuoView);
    }
}

TEST_F(DapeiCaoZuoViewTest, TheModelWearsOneGarmentOfACategoryTheChoiceHoldsThemAll) {
    DapeiCaoZuoView* screen = openComposition();
    ASSERT_TRUE(answerFromDemo(Cmd::kModel));
    showTops();
    tapCell(screen, kUnwearableTop);  // chosen, never worn, no mark
    EXPECT_TRUE(screen->hasSelected(kUnwearableTop));
    EXPECT_FALSE(wears(screen, kUnwearableTop));
    // No requirement is answered in this test, so the next step depends on the garments alone: the
    // unwearable one does not bring it up, and kTop does.
    EXPECT_FALSE(nextShown());
    EXPECT_FALSE(findWidget(screen->cellOf(kUnwearableTop), "Image_xiu")->isVisible());
    EXPECT_TRUE(findWidget(screen->cellOf(kTop), "Image_xiu")->isVisible());

    tapCell(screen, kTop);
    EXPECT_TRUE(nextShown());
    tapCell(screen, kSecondTop);
    EXPECT_TRUE(wears(screen, kSecondTop));
    EXPECT_FALSE(wears(screen, kTop));
    // The choice grew to 2015, 2001, 2006 and now loses 2001. The model has worn 2006 since that
    // was tapped, so giving up 2001 has nothing to take off.
    tapCell(screen, kTop);  // deselecting the replaced top leaves the model as it is
    EXPECT_FALSE(screen->hasSelected(kTop));
    EXPECT_TRUE(wears(screen, kSecondTop));
    EXPECT_NE(screen->model()->getClothes(MoXingView::getClothesType(800020)), nullptr);
    EXPECT_EQ(screen->chosenIds(), (std::vector<int>{kUnwearableTop, kSecondTop}));
    EXPECT_EQ(screen->chosenUrls().size(), 2u);
}

// Another category replaces the cells, not the choice; the next step gets the ids of every
// category in the order chosen, and the chosen pictures.
TEST_F(DapeiCaoZuoViewTest, TheChoiceSpansCategoriesAndGoesToTheGiftWordsInChoiceOrder) {
    DapeiCaoZuoView* screen = openComposition();
    showTops();
    tapCell(screen, kSecondTop);
    ASSERT_TRUE(tap("Panel_caidan/Image_kuzhuang"));
    EXPECT_EQ(requestMember(Cmd::kOrderWardrobe, "type"), "800023");
    // The old cells go as soon as the category changes, before the new answer arrives.
    EXPECT_EQ(screen->cellOf(kSecondTop), nullptr);
    answer(Cmd::kOrderWardrobe, garments(800023, {{kTrousers, 1}}));
    tapCell(screen, kTrousers);
    tapCell(screen, kTrousers);
    tapCell(screen, kTrousers);  // given up and chosen again: now last
    ASSERT_TRUE(tap("Panel_caidan/Image_shangyi"));
    // This answer leaves out kSecondTop, so it has no cell any more, yet it stays first among the
    // chosen ids.
    answer(Cmd::kOrderWardrobe, garments(800020, {{kTop, 1}}));
    tapCell(screen, kTop);
    EXPECT_EQ(DapeiCaoZuoView::getIds(screen->chosenIds()), "2006,2002,2001");

    ASSERT_TRUE(tap("Image_daohang/Label_xiayibu"));
    ASSERT_EQ(currentId(), ViewId::DapeiCaoZuoDescView);
    const tv::ValueVector handed =
        ViewManger::getInstance()->getValueList(ViewId::DapeiCaoZuoDescView);
    // The order id and the joined ids are handed over as values, in that order; the pictures go
    // through DataCenter, one for each of the three garments.
    ASSERT_EQ(handed.size(), 2u);
    EXPECT_EQ(handed[0].asString(), kOrder);
    EXPECT_EQ(handed[1].asString(), "2006,2002,2001");
    EXPECT_EQ(DataCenter::getInstance()->m_dapeiImages.size(), 3u);
}

TEST_F(DapeiCaoZuoViewTest, NothingChosenGoesNowhere) {
    openComposition();
    // Answered first because this is what makes the label visible for the tap. With an empty
    // choice the tap gives a message and the screen stays.
    ASSERT_TRUE(answer(Cmd::kRequirementToDress, requirement(kOrder)));
    ASSERT_TRUE(tap("Image_daohang/Label_xiayibu"));
    EXPECT_EQ(messageText(), DapeiCaoZuoView::kNothingChosenText);
    EXPECT_EQ(currentId(), ViewId::DapeiCaoZuoView);
    EXPECT_EQ(DapeiCaoZuoView::getIds({}), "");
}

// An answer that a quicker change of category overtook does not fill the grid of another.
TEST_F(DapeiCaoZuoViewTest, AnAnswerForAnotherCategoryAddsNoCells) {
    DapeiCaoZuoView* screen = openComposition();
    // The screen now waits for another category, so the tops that arrive next no longer match what
    // it asked for last.
    ASSERT_TRUE(tap("Panel_caidan/Image_xiexue"));
    showTops();
    EXPECT_EQ(screen->cellOf(kTop), nullptr);
}

}  // namespace
