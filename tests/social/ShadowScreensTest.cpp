/*
 * Plays through the booking screens: a service page, a city picker, the list of a city's shadows,
 * one shadow's detail, the order form and the order's own page. Tests open a screen, tap its
 * widgets, and check the shown texts, the requests sent and which screen is current. In most tests
 * nothing arrives until the test itself answers a request, so the screen must have sent it first.
 * The two loopback tests use the demo server instead and call settle() so that its answers arrive
 * before the next check. The JSON builders at the top supply the answers given by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/BottomNavView.h"
#include "app/DataCenter.h"
#include "app/OrderPayVo.h"
#include "app/TextFieldEx.h"
#include "app/TipsManager.h"
#include "app/TxtInputView.h"
#include "app/ViewManger.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImeDispatcher.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextField.h"
#include "protocol/Cmd.h"
#include "protocol/NetHttpRequest.h"
#include "protocol/YingziSingle.h"
#include "social/IdCity.h"
#include "social/SelectCityView.h"
#include "social/ShadowPayView.h"
#include "social/ShadowProcessView.h"
#include "social/YingZiInfoView.h"
#include "social/YingZiSelectView.h"
#include "support/ScreenFixture.h"
#include "tools/demo-server/DemoServer.h"

namespace {

constexpr int kUser = 57;

// Only the name and the image address follow the id, so a check on "影2" proves which record is
// shown. The hobby and concept texts are longer than a list row shows, which lets the tests see
// where they are cut.
std::string shadowJson(int id) {
    return R"({"id":)" + std::to_string(id) + R"(,"name":"影)" + std::to_string(id) +
           R"(","hobby":"电影，看展，偶尔爬山","speciality":"人像","imageid":"http://img.test/s)" +
           std::to_string(id) +
           R"(.png","constellation":"双鱼座","concept":"每张照片都是一个故事，不摆姿势，只抓瞬间"})";
}

// Holds the ids from first to first + count - 1: shadowPage(16, 2) gives 16 and 17. The comma goes
// before an entry only when the list already has one. A count of 0 gives a successful answer with
// an empty list, which is not the same as a failed answer.
std::string shadowPage(int first, int count) {
    std::string list;
    for (int i = first; i < first + count; ++i) list += (list.empty() ? "" : ",") + shadowJson(i);
    return R"({"responseCode":1,"shadowList":[)" + list + "]}";
}

// The status decides which buttons the order page shows. The count and the unit cost are fixed,
// and price does not have to be their product, so a test can set it freely to check how the total
// is displayed.
std::string orderAnswer(const std::string& orderId, int status, double price = 150) {
    return R"({"responseCode":1,"orderType":8,"ordresInfo":{"orderId":")" + orderId +
           R"(","ordertime":"2015-06-02 10:00","price":)" + std::to_string(price) +
           R"(,"number":3,"cost":50.9,"cusphoto":"http://img.test/s.png","cusname":"阿影","status":)" +
           std::to_string(status) + "}}";
}

class ShadowScreensTest : public tvtest::ScreenFixture {
protected:
    // The screen as the picker or the list opens it: with a record that lives only during the call.
    template <class Record>
    ViewBase* openWith(int viewId, Record record) {
        // The pointer loses its type here, so callers must pass exactly the record type that the
        // screen reads.
        ViewBase* view = ViewManger::getInstance()->showView(viewId, static_cast<void*>(&record));
        step();
        TipsManager::getInstance()->hideWaiting();
        return view;
    }
    // Puts the list at its end, then drags from its centre 100 units up. The finger asks for
    // content below the last row, and that pull past the end is what the paging tests rely on. The
    // centre is converted because touches are given in world coordinates.
    void scrollToBottom(tv::ScrollView* list) {
        list->jumpToBottom();
        const tv::Vec2 centre = list->convertToWorldSpace(
            tv::Vec2(list->contentSize().width / 2, list->contentSize().height / 2));
        drag(centre, tv::Vec2(0, 100));
    }
    // Joins the two members into one text, so "10+5" means five entries starting at offset 10.
    std::string lastPageAsked() {
        return requestMember(Cmd::kCityShadows, "startNum") + "+" +
               requestMember(Cmd::kCityShadows, "num");
    }
    // The panel must be open already, normally by a tap on one of the form's fields. A failed
    // ASSERT here leaves only this helper, and the calling test goes on.
    void typeInPanel(const std::string& text) {
        auto* panel =
            dynamic_cast<TxtInputView*>(ViewManger::getInstance()->getPanel(ViewId::TxtInputView));
        ASSERT_NE(panel, nullptr);
        // The number panel has a field of its own, so the input type decides which one gets the
        // text. The cast gives both branches the same pointer type.
        tv::TextField* field = panel->inputType() == TxtInputView::kInputNumber
                                   ? static_cast<tv::TextField*>(panel->numberField())
                                   : panel->textField();
        ASSERT_NE(field, nullptr);
        field->setString(text);
        panel->complete();
        step();
    }
};

// --- the service page and the city picker

TEST_F(ShadowScreensTest, TheServicePageChatsOrPicksACity) {
    ASSERT_NE(open(ViewId::MyYingziView), nullptr);
    auto* bar =
        dynamic_cast<BottomNavView*>(ViewManger::getInstance()->getMenu(ViewId::BottomNavView));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->currPage(), 3);
    // Chatting is handed to the host and leaves the service page in place, so the second button
    // can be tapped without opening the page again.
    ASSERT_TRUE(tap("Button_fuwu"));
    EXPECT_EQ(host().count("JumpToChat"), 1);
    ASSERT_TRUE(tap("Button_paizhao"));
    EXPECT_EQ(currentId(), ViewId::SelectCityView);
}

TEST_F(ShadowScreensTest, ThePickerListsEverySectionAndItsContentCoversEveryRow) {
    auto* picker = openAs<SelectCityView>(ViewId::SelectCityView);
    ASSERT_NE(picker, nullptr);
    // rfind with position 0 tests only the start of the text, so further decimals after these
    // digits are accepted.
    EXPECT_EQ(requestMember(Cmd::kCities, "x").rfind("114.0259", 0), 0u);
    EXPECT_EQ(requestMember(Cmd::kCities, "y").rfind("22.54", 0), 0u);
    ASSERT_TRUE(answerFromDemo(Cmd::kCities));
    EXPECT_EQ(textAt("Panel_daohang/Label_chengshi"), "北京");

    tv::ScrollView* list = picker->list();
    int headers = 0;
    int rows = 0;
    float lowest = 1e9f;
    float headerHeight = 0;
    float rowHeight = 0;
    // Children that are Text count as section titles and the others as city rows. The heights keep
    // the value of the last child seen, so the sums below hold only while titles share one height
    // and rows share another.
    for (tv::Node* child : list->getChildren()) {
        lowest = std::min(lowest, child->position().y);
        if (dynamic_cast<tv::Text*>(child)) {
            ++headers;
            headerHeight = child->contentSize().height;
        } else {
            ++rows;
            rowHeight = child->contentSize().height;
            EXPECT_NE(child->name(), "Panel_1") << "the template is not left in the list";
        }
    }
    // 28 titles; the current city once, 4 hot cities and 20 under their letters.
    EXPECT_EQ(headers, 28);
    EXPECT_EQ(rows, 1 + 4 + 20);
    // The content is exactly as high as its titles and rows together, 25 being 1 + 4 + 20. With
    // the lowest child at 0 as well, no empty strip is left under the last row.
    EXPECT_FLOAT_EQ(list->getInnerContainerSize().height, 28 * headerHeight + 25 * rowHeight);
    EXPECT_FLOAT_EQ(lowest, 0) << "the last row ends at the bottom of the content";
    // A letter without cities still has its section, right below the one before it.
    EXPECT_FLOAT_EQ(picker->sectionOffset("Y") - picker->sectionOffset("X"),
                    headerHeight + 2 * rowHeight);
    EXPECT_FLOAT_EQ(picker->sectionOffset("not a title"), 0);

    // A letter brings its header to the top of the list.
    ASSERT_TRUE(tap("Panel_zimu/Label_3"));
    // sectionOffset() runs from the top of the content down to the lower edge of the title, so
    // adding the title's height gives its upper edge. With a content height of 1000, an offset of
    // 200 and a title of 40, that edge lies at 840. Adding the container's position must then give
    // the height of the list, which means the title touches its top.
    const float cTop =
        list->getInnerContainerSize().height - picker->sectionOffset("C") + headerHeight;
    EXPECT_NEAR(list->getInnerContainerPosition().y + cTop, list->contentSize().height, 1);

    // A city opens its shadows.
    list->jumpToTop();
    tv::Widget* beijing = picker->rowOf(1);
    ASSERT_NE(beijing, nullptr);
    ASSERT_TRUE(tap(beijing));
    EXPECT_EQ(currentId(), ViewId::YingZiSelectView);
    EXPECT_EQ(YingZiSelectView::city().id, 1);
    EXPECT_EQ(YingZiSelectView::city().name, "北京");
}

TEST_F(ShadowScreensTest, APickerWhoseAnswerFailsStaysEmpty) {
    auto* picker = openAs<SelectCityView>(ViewId::SelectCityView);
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(answer(Cmd::kCities, R"({"responseCode":0,"responseMsg":"no"})"));
    EXPECT_EQ(picker->list()->getChildrenCount(), 0u);
    // There are no sections to go to, so the tap must leave the top of the content at the top of
    // the list.
    ASSERT_TRUE(tap("Panel_zimu/Label_1"));
    EXPECT_FLOAT_EQ(
        picker->list()->getInnerContainerPosition().y,
        picker->list()->contentSize().height - picker->list()->getInnerContainerSize().height);
}

// --- the shadows of a city and one shadow

TEST_F(ShadowScreensTest, TheListPagesFiveAtATimeUntilAnAnswerAddsNothing) {
    auto* list =
        dynamic_cast<YingZiSelectView*>(openWith(ViewId::YingZiSelectView, IdCity{7, "南京"}));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(textAt("Panel_daohang/Label_chengshi"), "南京");
    EXPECT_EQ(requestMember(Cmd::kCityShadows, "cityId"), "7");
    EXPECT_EQ(lastPageAsked(), "0+10");
    EXPECT_FALSE(list->list()->isVisible());
    ASSERT_TRUE(answer(Cmd::kCityShadows, shadowPage(1, 10)));
    EXPECT_EQ(list->rowCount(), 10);
    tv::Widget* first = list->rowOf(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(textAt(first, "Label_aihaolei"), "电影，看展，...") << "six characters";
    EXPECT_EQ(textAt(first, "Label_linianlei"), "每张照片都是一个故事，不...") << "twelve";
    EXPECT_EQ(textAt(first, "Label_pinglunlei"), "");

    struct Step {
        int answered;
        const char* asked;
    };
    // Each pull starts from the number of shadows received so far: 10 rows ask for "10+5", five
    // more make 15, two more make 17. The page of two is shorter than asked but does not end the
    // paging, since "17+5" still follows it; the empty one does.
    const Step steps[] = {{5, "10+5"}, {2, "15+5"}, {0, "17+5"}};
    // The first page used ids 1 to 10. Moving on by the number answered keeps ids from repeating,
    // so every answered entry has to add a row.
    int next = 11;
    for (const Step& step : steps) {
        scrollToBottom(list->list());
        EXPECT_EQ(lastPageAsked(), step.asked);
        // The request from the first pull is still unanswered here, so a second pull must not send
        // it again.
        const size_t before = sent().count();
        scrollToBottom(list->list());
        EXPECT_EQ(sent().count(), before) << "once per page";
        ASSERT_TRUE(answer(Cmd::kCityShadows, shadowPage(next, step.answered)));
        next += step.answered;
    }
    EXPECT_EQ(list->rowCount(), 17);
    const size_t settled = sent().count();
    scrollToBottom(list->list());
    EXPECT_EQ(sent().count(), settled) << "an answer that added nothing ends the paging";
    // A shadow shown already is not shown twice.
    ASSERT_TRUE(answer(Cmd::kCityShadows, shadowPage(16, 2)));
    // Ids 16 and 17 came with the page of two, so this repeated answer leaves the count at 17.
    EXPECT_EQ(list->rowCount(), 17);
}

TEST_F(ShadowScreensTest, ACityWithoutShadowsShowsItsPanel) {
    auto* list =
        dynamic_cast<YingZiSelectView*>(openWith(ViewId::YingZiSelectView, IdCity{3, "广州"}));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(answer(Cmd::kCityShadows, shadowPage(1, 0)));
    EXPECT_TRUE(widgetAt("Panel_center")->isVisible());
    EXPECT_FALSE(list->list()->isVisible());
    EXPECT_EQ(list->mode(), YingZiSelectView::Mode::NoShadows);
}

// A row leads to the form in two ways: its picture opens the detail, whose button opens the form,
// while the row's own button goes there directly. The city, the shadow and the order are read
// through static methods, so they can be checked without holding a view.
TEST_F(ShadowScreensTest, AShadowOpensItsDetailAndItsOrderFormAndBackKeepsTheCity) {
    ViewManger* views = ViewManger::getInstance();
    views->showView(ViewId::FirstPageView);
    auto* list =
        dynamic_cast<YingZiSelectView*>(openWith(ViewId::YingZiSelectView, IdCity{7, "南京"}));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(answer(Cmd::kCityShadows, shadowPage(1, 3)));
    ASSERT_TRUE(tapIn(list->rowOf(2), "Image_head"));
    ASSERT_EQ(currentId(), ViewId::YingZiInfoView);
    EXPECT_EQ(textAt("Label_name"), "影2");
    EXPECT_EQ(textAt("Label_linianlei"), "每张照片都是一个故事，不摆姿势，只抓瞬间");
    EXPECT_EQ(YingZiInfoView::shadow().id, 2);

    ASSERT_TRUE(tap("Button_qingtachulu"));
    ASSERT_EQ(currentId(), ViewId::ShadowProcessView);
    EXPECT_EQ(textAt("ScrollView_center/Label_name"), "影2");
    EXPECT_EQ(ShadowProcessView::order().shadowId, 2);

    // Back rebuilds the detail without its record: it shows the shadow copied last.
    pressBack();
    ASSERT_EQ(currentId(), ViewId::YingZiInfoView);
    EXPECT_EQ(textAt("Label_name"), "影2");
    pressBack();
    ASSERT_EQ(currentId(), ViewId::YingZiSelectView);
    EXPECT_EQ(textAt("Panel_daohang/Label_chengshi"), "南京");
    EXPECT_EQ(lastPageAsked(), "0+10");
    ASSERT_TRUE(answer(Cmd::kCityShadows, shadowPage(1, 3)));
    // Going back built the list again and it asked from 0 once more, so the view is fetched anew
    // and the earlier pointer is not used.
    list = ViewManger::getInstance()->getCurrViewAs<YingZiSelectView>();
    ASSERT_TRUE(tapIn(list->rowOf(3), "Button_qingtachuli"));
    EXPECT_EQ(currentId(), ViewId::ShadowProcessView);
    EXPECT_EQ(ShadowProcessView::order().shadowId, 3);
}

// --- the order form

TEST_F(ShadowScreensTest, TheFormAsksForACountAndAWeChatIdBeforeItOrders) {
    logIn(kUser);
    YingziSingle shadow;
    shadow.id = 3001;
    shadow.name = "阿影";
    ASSERT_NE(openWith(ViewId::ShadowProcessView, shadow), nullptr);
    struct Row {
        const char* count;
        const char* weixin;
        const char* message;
    };
    // Each row has a single fault, so the message shows which check refused the form. "0" and
    // "abc" are refused like an empty field because both give a count of 0.
    const Row rows[] = {{"", "wx", "请填写数量"},
                        {"0", "wx", "请填写数量"},
                        {"abc", "wx", "请填写数量"},
                        {"3", "", "请填写微信号"}};
    for (const Row& row : rows) {
        // Drops the message of the previous row. Three rows expect the same text, so a leftover
        // message would let a row pass that showed nothing.
        TipsManager::release();
        dynamic_cast<tv::TextField*>(widgetAt("ScrollView_center/Image_shuliang/TextField_1"))
            ->setString(row.count);
        dynamic_cast<tv::TextField*>(widgetAt("ScrollView_center/Image_weixinhao/TextField_1"))
            ->setString(row.weixin);
        ASSERT_TRUE(tap("ScrollView_center/Button_29"));
        EXPECT_EQ(messageText(), row.message) << row.count << "/" << row.weixin;
        EXPECT_EQ(lastRequest(Cmd::kShadowOrder), nullptr);
    }

    // The count comes from the number panel: 007 arrives as 7, and its hint goes.
    ASSERT_TRUE(tap("ScrollView_center/Image_shuliang"));
    auto* panel =
        dynamic_cast<TxtInputView*>(ViewManger::getInstance()->getPanel(ViewId::TxtInputView));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->inputType(), TxtInputView::kInputNumber);
    typeInPanel("007");
    EXPECT_FALSE(widgetAt("ScrollView_center/Image_shuliang/Label_1")->isVisible());
    ASSERT_TRUE(tap("ScrollView_center/Image_weixinhao"));
    typeInPanel("xiaoya");
    ASSERT_TRUE(tap("ScrollView_center/Button_29"));
    // The whole map is compared, so a missing or an extra member fails too. The user comes from
    // logIn() and the shadow from the record the form was opened with.
    EXPECT_EQ(requestMembers(Cmd::kShadowOrder),
              (std::map<std::string, std::string>{
                  {"userId", "57"}, {"shadowId", "3001"}, {"count", "7"}, {"weixin", "xiaoya"}}));

    ASSERT_TRUE(answer(Cmd::kShadowOrder,
                       R"({"responseCode":1,"price":350,"orderId":"YZ1","createTime":"t"})"));
    EXPECT_EQ(currentId(), ViewId::ShadowPayView);
    // The order id from the answer travels to the order page as its value, and the form stays in
    // the history for going back.
    EXPECT_EQ(current()->value().asString(), "YZ1");
    EXPECT_EQ(ViewManger::getInstance()->history().back(), ViewId::ShadowProcessView);
}

TEST_F(ShadowScreensTest, CountsAreTheLeadingDigitsOfTheField) {
    struct Row {
        const char* text;
        int count;
    };
    // Reading stops at the first character that is not a digit, so "12张" gives 12 and "x1" gives
    // 0. Eleven nines do not fit an int and give 0 rather than a wrapped number; the form refuses
    // 0 as a missing count.
    const Row rows[] = {{"007", 7}, {"12张", 12}, {"", 0}, {"x1", 0}, {"99999999999", 0}};
    for (const Row& row : rows)
        EXPECT_EQ(ShadowProcessView::leadingCount(row.text), row.count) << row.text;
}

// --- the order detail

TEST_F(ShadowScreensTest, TheDetailShowsAndActsOnTheOrderItWasOpenedFor) {
    auto* detail = openAs<ShadowPayView>(ViewId::ShadowPayView, tv::Value("YZ2"));
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(requestMember(Cmd::kMyOrderDetail, "orderId"), "YZ2");
    EXPECT_EQ(textAt("Panel_dingdanxiangqing/Label_num"), "YZ2");
    EXPECT_FALSE(widgetAt("Panel_quxiao/Button_quxiao")->isVisible())
        << "no action before the answer";
    EXPECT_FALSE(widgetAt("Panel_quxiao/Button_fukuan")->isVisible());

    // A late answer about another order is not taken for this one.
    ASSERT_TRUE(answer(Cmd::kMyOrderDetail, orderAnswer("YZ1", 1)));
    EXPECT_FALSE(detail->hasOrder());
    EXPECT_FALSE(widgetAt("Panel_quxiao/Button_quxiao")->isVisible());

    // Amounts are cut to whole numbers, not rounded: 152.9 shows as 152 and the unit cost 50.9 as
    // 50, where rounding would give 153 and 51.
    ASSERT_TRUE(answer(Cmd::kMyOrderDetail, orderAnswer("YZ2", 0, 152.9)));
    EXPECT_EQ(textAt("Panel_danjia/Label_xuanxiang"), "50元/张");
    EXPECT_EQ(textAt("Panel_paizhao/Label_num"), "3");
    EXPECT_EQ(textAt("Panel_quxiao/Label_num"), "￥152");
    EXPECT_EQ(textAt("Panel_zongjia/Label_147"), "152");
    EXPECT_EQ(textAt("Panel_yingzi/Label_name"), "阿影");
    EXPECT_EQ(textAt("Panel_dingdanxiangqing/Label_time"), "2015-06-02 10:00");

    // The payment record is shared through DataCenter and keeps what an earlier payment left in
    // it. Wrong values are put in first, so the checks prove that the pay button sets all three
    // members.
    OrderPayVo* pay = DataCenter::getInstance()->getOrderPay();
    pay->orderId = "stale";
    pay->payFlag = 1;
    pay->orderType = OrderPayVo::StylingOrder;
    ASSERT_TRUE(tap("Panel_quxiao/Button_fukuan"));
    EXPECT_EQ(currentId(), ViewId::PayMethodView);
    EXPECT_EQ(pay->orderId, "YZ2");
    EXPECT_EQ(pay->payFlag, 0);
    EXPECT_EQ(pay->orderType, OrderPayVo::OtherPayment);
}

TEST_F(ShadowScreensTest, TheButtonsFollowTheOrdersState) {
    struct Row {
        int status;
        const char* cancel;
        const char* pay;  // nullptr: hidden
        std::string change;
    };
    // The left button serves two purposes: for status 0 it cancels with type 1, for the other
    // states listed here it deletes with type 2. The right button pays only at status 0; at 1 and
    // 7 it merely names the state, and at 2 it is hidden.
    const Row rows[] = {{0, "取消订单", "付款", "1 取消订单"},
                        {1, "删除订单", "已付款", "2 删除订单"},
                        {7, "删除订单", "已完成", "2 删除订单"},
                        {2, "删除订单", nullptr, "2 删除订单"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.status);
        // Puts the form into the history first, so that going back after the change has a known
        // screen to reach.
        ViewManger::getInstance()->showView(ViewId::ShadowProcessView);
        ASSERT_NE(open(ViewId::ShadowPayView, tv::Value("YZ3")), nullptr);
        ASSERT_TRUE(answer(Cmd::kMyOrderDetail, orderAnswer("YZ3", row.status)));
        auto* cancel = dynamic_cast<tv::Button*>(widgetAt("Panel_quxiao/Button_quxiao"));
        auto* pay = dynamic_cast<tv::Button*>(widgetAt("Panel_quxiao/Button_fukuan"));
        EXPECT_TRUE(cancel->isVisible());
        EXPECT_EQ(cancel->titleText(), row.cancel);
        EXPECT_EQ(pay->isVisible(), row.pay != nullptr);
        if (row.pay) {
            EXPECT_EQ(pay->titleText(), row.pay);
        }
        if (row.status != 0 && row.pay) {
            ASSERT_TRUE(tap(pay));
            EXPECT_EQ(currentId(), ViewId::ShadowPayView) << "only an unpaid order is paid";
        }
        ASSERT_TRUE(tap(cancel));
        EXPECT_EQ(requestMember(Cmd::kOrderChange, "type") + " " +
                      requestMember(Cmd::kOrderChange, "reason"),
                  row.change);
        // Both answers carry responseCode 1, and orderMsg alone tells whether the change was made.
        // The first answer leaves the page open, so the same request can be answered again with 1.
        ASSERT_TRUE(answer(Cmd::kOrderChange, R"({"responseCode":1,"orderMsg":0})"));
        EXPECT_EQ(currentId(), ViewId::ShadowPayView) << "not done: the screen stays";
        ASSERT_TRUE(answer(Cmd::kOrderChange, R"({"responseCode":1,"orderMsg":1})"));
        EXPECT_EQ(currentId(), ViewId::ShadowProcessView) << "done: back";
    }
}

// The whole road against the demo server: a city, one of its shadows, the form, the new order
// and its payment from the account balance; the paid order then shows as paid.
TEST_F(ShadowScreensTest, OverLoopbackACityLeadsToAPaidOrder) {
    useDemoServer();
    logIn(kUser);
    ASSERT_NE(open(ViewId::MyYingziView), nullptr);
    ASSERT_TRUE(tap("Button_paizhao"));
    settle();
    auto* picker = ViewManger::getInstance()->getCurrViewAs<SelectCityView>();
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(tap(picker->rowOf(1)));
    settle();
    auto* list = ViewManger::getInstance()->getCurrViewAs<YingZiSelectView>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->rowCount(), 10);
    // rowOf() takes the shadow's id, not its position: the list has only ten rows.
    ASSERT_TRUE(tapIn(list->rowOf(3002), "Image_head"));
    ASSERT_TRUE(tap("Button_qingtachulu"));
    dynamic_cast<tv::TextField*>(widgetAt("ScrollView_center/Image_shuliang/TextField_1"))
        ->setString("3");
    dynamic_cast<tv::TextField*>(widgetAt("ScrollView_center/Image_weixinhao/TextField_1"))
        ->setString("xiaoya");
    ASSERT_TRUE(tap("ScrollView_center/Button_29"));
    settle();
    auto* detail = ViewManger::getInstance()->getCurrViewAs<ShadowPayView>();
    ASSERT_NE(detail, nullptr);
    // Two exchanges are needed: the first settle() brings the booking's answer, which opens the
    // order page, and the second brings the order that this page asks for.
    settle();
    ASSERT_TRUE(detail->hasOrder());
    EXPECT_EQ(detail->order().status, 0);
    EXPECT_EQ(textAt("Panel_yingzi/Label_name"), "小光");
    EXPECT_EQ(textAt("Panel_paizhao/Label_num"), "3");
    const std::string orderId = detail->orderId();
    const auto booked = demoServer().state().content().shadows.order(orderId);
    ASSERT_TRUE(booked);
    // The total is compared with the server's own record, so the test does not depend on a price
    // written here.
    EXPECT_EQ(textAt("Panel_zongjia/Label_147"), std::to_string(booked->price()));

    // Paid from the account balance, with the pay password.
    host().setPayPwdFlag(1);
    ASSERT_TRUE(tap("Panel_quxiao/Button_fukuan"));
    settle();
    ASSERT_EQ(currentId(), ViewId::PayMethodView);
    EXPECT_EQ(DataCenter::getInstance()->getOrderPay()->orderId, orderId);
    EXPECT_EQ(DataCenter::getInstance()->getOrderPay()->payMoney, booked->price());
    ASSERT_TRUE(tap("Image_43/Button_tijiao"));
    settle();
    ASSERT_EQ(currentId(), ViewId::PayZelvorView);
    ASSERT_TRUE(tap("Panel_1/Panel_mima/Image_1/TextField_num"));
    // The text goes through the input dispatcher to the field that has the focus, so the tap on
    // the field has to come first.
    tv::ImeDispatcher::getInstance()->insertText("123456");
    ASSERT_TRUE(tap("Button_xiayibu"));
    settle();
    settle();
    ASSERT_EQ(currentId(), ViewId::PayZelvorResView);
    ASSERT_TRUE(tap("Button_xiayibu"));
    settle();
    ASSERT_EQ(currentId(), ViewId::ShadowPayView) << "back to the order, shown afresh";
    detail = ViewManger::getInstance()->getCurrViewAs<ShadowPayView>();
    ASSERT_TRUE(detail->hasOrder());
    EXPECT_EQ(detail->order().status, ShadowPayView::kPaid);
    EXPECT_EQ(dynamic_cast<tv::Button*>(widgetAt("Panel_quxiao/Button_fukuan"))->titleText(),
              "已付款");

    // A paid order is deleted, and the form shows again.
    ASSERT_TRUE(tap("Panel_quxiao/Button_quxiao"));
    settle();
    EXPECT_EQ(currentId(), ViewId::ShadowProcessView);
    // Deleting removes the order from the server, so the lookup comes back empty.
    EXPECT_FALSE(demoServer().state().content().shadows.order(orderId));
}

// An unpaid booking is cancelled and stays in the service's books as cancelled.
TEST_F(ShadowScreensTest, OverLoopbackAnUnpaidOrderIsCancelled) {
    useDemoServer();
    logIn(kUser);
    YingziSingle shadow;
    // The name stays unset, as the id is enough to book.
    shadow.id = 3001;
    ASSERT_NE(openWith(ViewId::ShadowProcessView, shadow), nullptr);
    dynamic_cast<tv::TextField*>(widgetAt("ScrollView_center/Image_shuliang/TextField_1"))
        ->setString("2");
    dynamic_cast<tv::TextField*>(widgetAt("ScrollView_center/Image_weixinhao/TextField_1"))
        ->setString("wx");
    ASSERT_TRUE(tap("ScrollView_center/Button_29"));
    settle();
    settle();
    auto* detail = ViewManger::getInstance()->getCurrViewAs<ShadowPayView>();
    ASSERT_NE(detail, nullptr);
    const auto booked = demoServer().state().content().shadows.order(detail->orderId());
    ASSERT_TRUE(booked);
    // The same button would delete an order in another state, so its title is checked before the
    // tap.
    ASSERT_EQ(dynamic_cast<tv::Button*>(widgetAt("Panel_quxiao/Button_quxiao"))->titleText(),
              "取消订单");
    ASSERT_TRUE(tap("Panel_quxiao/Button_quxiao"));
    settle();
    EXPECT_EQ(currentId(), ViewId::ShadowProcessView);
    // Unlike a deleted order, a cancelled one is still found by its id; only its status has
    // changed.
    EXPECT_EQ(demoServer().state().content().shadows.order(booked->orderId)->status, 10);
}

}  // namespace
