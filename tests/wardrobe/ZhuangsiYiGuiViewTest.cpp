#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/DataCenter.h"
#include "app/OrderPayVo.h"
#include "app/ViewManger.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RelativeLayoutParameter.h"
#include "platform/ui/ScrollView.h"
#include "protocol/Cmd.h"
#include "support/ScreenFixture.h"
#include "wardrobe/ZhuangsiYiGuiView.h"

namespace tvtest {
namespace {

struct Package {
    int id;
    // Written with std::to_string, so 12.5 goes into the reply as 12.500000; zero makes the
    // package free.
    double price;
    // Copied into the JSON without escaping, so it must hold no quotes or backslashes.
    const char* description;
    int styles;
    int patterns;
};

// Packages with their styles (ids id*10+k) and patterns (main elements id*100+k with their top
// and bottom pieces); `applied` names the package in use, `bought` whether it was paid for.
std::string packages(const std::vector<Package>& list, int applied = 0, bool bought = false,
                     int appliedStyle = 0) {
    std::string packageList;
    std::string configs;
    for (const Package& package : list) {
        std::string elements;
        // Each pattern is its own array of two pieces. Package 1 with k = 10 gives main element
        // 110 and a second piece 1104 whose parent is 110, which is why a test can expect
        // patternId() to be 110 for the tenth pattern.
        for (int k = 1; k <= package.patterns; ++k) {
            const std::string id = std::to_string(package.id * 100 + k);
            if (!elements.empty()) elements += ",";
            elements += R"([{"id":)" + id + R"(,"attribute":"花)" + std::to_string(k) +
                        R"(","parent":0,"url":"http://demo.test/images/p)" + id +
                        R"(.png","type":0},{"id":)" + id + R"(4,"parent":)" + id +
                        R"(,"url":"http://demo.test/images/top)" + id + R"(.png","type":4}])";
        }
        if (!packageList.empty()) packageList += ",";
        packageList += R"({"wardrobePackageId":)" + std::to_string(package.id) + R"(,"price":)" +
                       std::to_string(package.price) + R"(,"count":20,"description":")" +
                       package.description + R"(","element":[)" + elements + "]}";
        // Styles of all packages share one list and are told apart by wPackageId. Keep styles at 9
        // or fewer: with k = 11, package 1 would produce id 21, the same as the first style of
        // package 2.
        for (int k = 1; k <= package.styles; ++k) {
            if (!configs.empty()) configs += ",";
            const std::string wId = std::to_string(package.id * 10 + k);
            configs += R"({"wId":)" + wId + R"(,"wPackageId":)" + std::to_string(package.id) +
                       R"(,"wName":"款)" + std::to_string(k) +
                       R"(","url":"http://demo.test/images/s)" + wId +
                       R"(.png","wElement":[[{"type":1,"url":"http://demo.test/images/b)" + wId +
                       R"(.png"}]]})";
        }
    }
    std::string info;
    // Zero means that no package is in use, and the member is then left out altogether. The text
    // carries its own leading comma, so the reply stays valid JSON either way. A paid package is
    // written as wStatus 0, an unpaid one as 1.
    if (applied) {
        info = R"(,"userWardrobeInfo":[{"wPackageId":)" + std::to_string(applied) +
               R"(,"wConfinId":)" + std::to_string(appliedStyle) +
               R"(,"elementId":0,"ultimateDate":"2016-06-01","wStatus":)" + (bought ? "0" : "1") +
               "}]";
    }
    return R"({"responseCode":1,"packageList":[)" + packageList + R"(],"wardrobeConfigList":[)" +
           configs + "]" + info + "}";
}

class ZhuangsiYiGuiViewTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        logIn(57);
        standIn({ViewId::YiGuiView, ViewId::PayMethodView});
        open(ViewId::YiGuiView);
    }

    // Returns null when the screen did not open, and the reply is then not sent, so callers assert
    // on the result before using it. A reply that is not accepted is recorded as a failure but
    // still returns the screen.
    ZhuangsiYiGuiView* openWith(const std::string& body) {
        auto* shop = openAs<ZhuangsiYiGuiView>(ViewId::ZhuangsiYiGuiView);
        if (shop) {
            EXPECT_TRUE(answer(Cmd::kDecorationPackages, body));
        }
        return shop;
    }
    // The cell must be a Widget laid out with RelativeLayoutParameter; both casts are dereferenced
    // unchecked.
    static tv::Margin marginOf(tv::Node* cell) {
        return dynamic_cast<const tv::RelativeLayoutParameter*>(
                   dynamic_cast<tv::Widget*>(cell)->getLayoutParameter())
            ->margin();
    }
    bool shown(const std::string& path) const { return widgetAt(path)->isVisible(); }
};

TEST_F(ZhuangsiYiGuiViewTest, TwoPackagesCaptionTwoTabsAndHideTheOthers) {
    ZhuangsiYiGuiView* shop = openWith(packages({{1, 6, "原木", 1, 0}, {2, 0, "奶白", 1, 0}}));
    ASSERT_NE(shop, nullptr);
    // The opening request carries packageId 0, as no tab has been picked yet; the tap further down
    // sends the id of the chosen package instead.
    EXPECT_EQ(requestMembers(Cmd::kDecorationPackages),
              (std::map<std::string, std::string>{{"userId", "57"}, {"packageId", "0"}}));
    EXPECT_EQ(textAt("Panel_caidan/Label_25_0"), "原木");
    EXPECT_EQ(textAt("Panel_caidan/Label_25_1"), "奶白");
    EXPECT_FALSE(shown("Panel_caidan/Label_25_2"));
    EXPECT_FALSE(shown("Panel_caidan/Label_25_3"));
    EXPECT_EQ(shop->packageIds(), (std::vector<int>{1, 2}));
    EXPECT_EQ(pictureAt("Panel_caidan/Image_14"), ZhuangsiYiGuiView::kTabOn);
    // No reply is given to the request this tap sends, so the checks below see the screen while it
    // is still waiting: the second tab is lit and the old style cells are gone.
    ASSERT_TRUE(tap("Panel_caidan/Label_25_1"));
    EXPECT_EQ(requestMember(Cmd::kDecorationPackages, "packageId"), "2");
    EXPECT_EQ(pictureAt("Panel_caidan/Image_14_0"), ZhuangsiYiGuiView::kTabOn);
    EXPECT_EQ(shop->styleCells()->childrenCount(), 0u) << "cleared until the package arrives";
}

TEST_F(ZhuangsiYiGuiViewTest, StyleCellsFillRowsOfThree) {
    ZhuangsiYiGuiView* shop = openWith(packages({{1, 6, "原木", 5, 0}}));
    ASSERT_NE(shop, nullptr);
    const std::vector<tv::Node*>& cells = shop->styleCells()->children();
    // Has to stop the test on a mismatch, because the loop below indexes the five margins by cell
    // number.
    ASSERT_EQ(cells.size(), 5u);
    // Columns are 227 apart (35, 262, 489) and rows 390 apart (20, 410). Five cells therefore need
    // a second row, and the content height of 800 equals 20 + 2 * 390.
    const tv::Margin margins[] = {
        {35, 20, 0, 0}, {262, 20, 0, 0}, {489, 20, 0, 0}, {35, 410, 0, 0}, {262, 410, 0, 0}};
    for (size_t i = 0; i < cells.size(); ++i) EXPECT_EQ(marginOf(cells[i]), margins[i]) << i;
    EXPECT_FLOAT_EQ(shop->styleCells()->contentSize().height, 800);
}

TEST_F(ZhuangsiYiGuiViewTest, ThePackagesStateDecidesTheBuyPanelAndTheBoughtNotice) {
    struct Row {
        double price;
        bool bought;
        bool buyPanel;
        bool notice;
    };
    // An unpaid priced package offers the buy panel, a free one shows neither widget, and a paid
    // one replaces the panel with the notice. Package 1 is in use in all three rows, so price and
    // payment alone make the difference.
    const Row rows[] = {{6, false, true, false}, {0, false, false, false}, {6, true, false, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.price);
        // Drops the packages loaded by the previous row, and YiGuiView is opened again, so that
        // each row begins from the same state.
        DataCenter::getInstance()->destroyYiGuiStyle();
        open(ViewId::YiGuiView);
        ASSERT_NE(openWith(packages({{1, row.price, "原木", 1, 0}}, 1, row.bought)), nullptr);
        EXPECT_EQ(shown("Panel_goumai"), row.buyPanel);
        EXPECT_EQ(shown("ScrollView_center/Label_goumai"), row.notice);
        if (row.notice) {
            EXPECT_EQ(textAt("ScrollView_center/Label_goumai"),
                      "您已购买该套餐包，有效期至2016-06-01");
        }
        // Checked for hidden panels too: the caption is filled in whatever the package's state.
        // Its 20 is the count that packages() writes.
        EXPECT_EQ(textAt("Panel_goumai/Label_neirong"), "此装修包能增加20件衣柜容量");
    }
}

TEST_F(ZhuangsiYiGuiViewTest, APreviewPicksAPatternAndTheArrowWalksTheStrip) {
    // Style 12 is the one in use, so the two cells cover both cases: cell 0 is style 11, which can
    // be applied, and cell 1 is style 12, which cannot.
    ZhuangsiYiGuiView* shop = openWith(packages({{1, 0, "原木", 2, 10}}, 1, false, 12));
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(tap(dynamic_cast<tv::Widget*>(shop->styleCells()->children()[0])));
    EXPECT_EQ(shop->styleId(), 11);
    EXPECT_TRUE(shown("Panel_yuansu"));
    EXPECT_FALSE(shown("Panel_goumai"));
    EXPECT_TRUE(shown("Panel_yuansu/Button_yingyong")) << "a free package is applied";
    ASSERT_EQ(shop->patternStrip()->getChildrenCount(), 10u);
    EXPECT_TRUE(shown("Panel_yuansu/Image_12"));
    // One arrow tap moves the strip by 50 percent, so the first tap gives 50 and the second 100.
    // The third would give 150 but must stay at 100.
    EXPECT_FLOAT_EQ(shop->scrollStep(), 50);
    ASSERT_TRUE(tap("Panel_yuansu/Image_12"));
    EXPECT_FLOAT_EQ(shop->scrollPercent(), 50);
    ASSERT_TRUE(tap("Panel_yuansu/Image_12"));
    ASSERT_TRUE(tap("Panel_yuansu/Image_12"));
    EXPECT_FLOAT_EQ(shop->scrollPercent(), 100);
    // Index 9 is the tenth pattern, with id 1 * 100 + 10 = 110.
    auto* pattern = dynamic_cast<tv::Button*>(shop->patternStrip()->getChildren()[9]);
    ASSERT_TRUE(tap(pattern));
    EXPECT_EQ(shop->patternId(), 110);
    EXPECT_EQ(pattern->normalPicture().name(), ZhuangsiYiGuiView::kPatternPicked);
    EXPECT_TRUE(shown("Panel_yuansu/Image_shang"));
    ASSERT_TRUE(tap(pattern));
    EXPECT_EQ(shop->patternId(), 0) << "a second tap takes the pattern back";
    EXPECT_FALSE(shown("Panel_yuansu/Image_shang"));
    // The applied style has nothing to apply.
    ASSERT_TRUE(tap("Panel_yuansu/Image_quxiao"));
    EXPECT_TRUE(shown("Panel_daohang/Btn_back"));
    ASSERT_TRUE(tap(dynamic_cast<tv::Widget*>(shop->styleCells()->children()[1])));
    EXPECT_FALSE(shown("Panel_yuansu/Button_yingyong"));
}

TEST_F(ZhuangsiYiGuiViewTest, ApplyingSendsTheStyleAndPatternAndGoesBack) {
    // Nothing is in use and the price is zero, so the apply button is offered. Package 3 gives
    // style 3 * 10 + 1 = 31 and pattern 3 * 100 + 1 = 301, the values expected in the request.
    ZhuangsiYiGuiView* shop = openWith(packages({{3, 0, "简约", 1, 1}}));
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(tap(dynamic_cast<tv::Widget*>(shop->styleCells()->children()[0])));
    ASSERT_TRUE(tap(dynamic_cast<tv::Widget*>(shop->patternStrip()->getChildren()[0])));
    ASSERT_TRUE(tap("Panel_yuansu/Button_yingyong"));
    EXPECT_EQ(requestMembers(Cmd::kApplyDecoration),
              (std::map<std::string, std::string>{
                  {"userId", "57"}, {"packId", "3"}, {"style", "31"}, {"pattern", "301"}}));
    ASSERT_TRUE(answer(Cmd::kApplyDecoration, R"({"responseCode":1})"));
    EXPECT_EQ(messageText(), ZhuangsiYiGuiView::kAppliedText);
    // The screen returned to is the one SetUp() opened beneath the shop.
    EXPECT_EQ(currentId(), ViewId::YiGuiView);
}

TEST_F(ZhuangsiYiGuiViewTest, ABoughtPackageIsPaidThroughThePaymentScreens) {
    ASSERT_NE(openWith(packages({{1, 12.5, "原木", 1, 0}})), nullptr);
    ASSERT_TRUE(tap("Panel_goumai/Button_goumai"));
    ASSERT_NE(lastRequest(Cmd::kWardrobeOrder), nullptr);
    // This reply is the bare order number, not JSON. It sets off three things checked below: the
    // kWardrobePaid request, the change to the payment screen, and the order stored in DataCenter.
    ASSERT_TRUE(answer(Cmd::kWardrobeOrder, "YG201506010001"));
    EXPECT_EQ(requestMember(Cmd::kWardrobePaid, "orderId"), "YG201506010001");
    ASSERT_EQ(currentId(), ViewId::PayMethodView);
    const OrderPayVo* paying = DataCenter::getInstance()->getOrderPay();
    EXPECT_EQ(paying->orderId, "YG201506010001");
    EXPECT_EQ(paying->orderType, OrderPayVo::WardrobePurchase);
}

// The packages belong to the user state: freed there, the screen does not reach them.
TEST_F(ZhuangsiYiGuiViewTest, FreedPackagesAreNotUsed) {
    ZhuangsiYiGuiView* shop = openWith(packages({{1, 6, "原木", 2, 2}}));
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(shop->currentPackage(), nullptr);
    // Taken while the packages exist: the cell is a widget of the screen and is still tapped after
    // its package has been freed.
    tv::Widget* style = dynamic_cast<tv::Widget*>(shop->styleCells()->children()[0]);
    DataCenter::getInstance()->destroyYiGuiStyle();
    EXPECT_EQ(shop->currentPackage(), nullptr);
    // The three taps that follow need a package, so with none left the number of sent requests
    // must not change.
    const size_t before = sent().count();
    ASSERT_TRUE(tap(style));
    ASSERT_TRUE(tap("Panel_yuansu/Image_quxiao"));
    ASSERT_TRUE(tap("Panel_goumai/Button_goumai"));
    EXPECT_EQ(sent().count(), before);
    // Tapped after the count was compared, because a tab tap may itself ask for a package. Here it
    // is enough that the tap is handled.
    ASSERT_TRUE(tap("Panel_caidan/Label_25_0"));
}

}  // namespace
}  // namespace tvtest
