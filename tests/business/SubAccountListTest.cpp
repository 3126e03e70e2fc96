/*
 * Checks the list of sub-accounts and the notice that leads to creating one. openList shows the
 * list and answers its request with rows from accounts(), so ids and mobile numbers follow from a
 * row's index. Touches are told apart by length: a short one opens the rights of the row, a long
 * one shows its delete button, and a deletion passes through a confirm panel before the server is
 * asked. A deletion empties the list and requests it again, so the test for it looks rows up by
 * index each time.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/TipsManager.h"
#include "app/ViewManger.h"
#include "business/BusinessFixture.h"
#include "business/SubAccountGMView.h"
#include "business/SubAccountRuKouView.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/RelativeLayoutParameter.h"
#include "platform/ui/ScrollView.h"
#include "protocol/Cmd.h"

namespace tvtest {
namespace {

// Row i gets the id 300 + i, day i of June and a mobile number ending in i: the second row has 302
// and 13900000302. A count of 0 gives an empty list.
std::string accounts(int count) {
    std::string rows;
    for (int i = 1; i <= count; ++i) {
        rows += std::string(i > 1 ? "," : "") + R"({"id":)" + std::to_string(300 + i) +
                R"(,"regDatetime":"2015-06-0)" + std::to_string(i) +
                R"( 10:00:00","mobile":"1390000030)" + std::to_string(i) + R"("})";
    }
    return R"({"responseCode":1,"responseMsg":"","sublist":[)" + rows + "]}";
}

class SubAccountListTest : public BusinessFixture {
protected:
    void SetUp() override {
        BusinessFixture::SetUp();
        standIn({ViewId::SubAccountInfoView, ViewId::SubAccountTableView});
        logIn(kStylist);
        setClock(1'000'000);
    }

    SubAccountGMView* openList(int rows) {
        auto* list = dynamic_cast<SubAccountGMView*>(
            ViewManger::getInstance()->showView(ViewId::SubAccountGMView, tv::Value(1)));
        step();
        TipsManager::getInstance()->hideWaiting();
        // A negative count leaves the request unanswered, while 0 answers it with no rows. EXPECT
        // is used because gtest's fatal ASSERT macros need a function that returns void.
        if (list && rows >= 0) {
            EXPECT_TRUE(answer(Cmd::kSubAccounts, accounts(rows)));
        }
        return list;
    }
    tv::Widget* row(SubAccountGMView* list, size_t index) {
        // An index past the end gives null instead of reading beyond the children.
        const auto& rows = list->list()->getChildren();
        return index < rows.size() ? dynamic_cast<tv::Widget*>(rows[index]) : nullptr;
    }
    static bool deleteShown(tv::Widget* row) {
        tv::Widget* button = findWidget(row, "Image_shanchu");
        return button && button->isVisible();
    }
};

TEST_F(SubAccountListTest, RowsShowEachSubAccountFromTheTop) {
    SubAccountGMView* list = openList(3);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(requestMember(Cmd::kSubAccounts, "userId"), "58");
    ASSERT_EQ(list->list()->getChildrenCount(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        tv::Widget* shown = row(list, i);
        const std::string mobile = "1390000030" + std::to_string(i + 1);
        EXPECT_EQ(textAt(shown, "Label_fensishu"), mobile);
        EXPECT_EQ(textAt(shown, "Label_goumaishu"),
                  "2015-06-0" + std::to_string(i + 1) + " 10:00:00");
        EXPECT_EQ(shown->name(), mobile);
        EXPECT_EQ(shown->tag(), 301 + static_cast<int>(i));
        // Rows are stacked in steps of 127, here at 0, 127 and 254.
        EXPECT_EQ(shown->getLayoutParameter()->margin().top, 127.0f * static_cast<float>(i));
        EXPECT_FALSE(deleteShown(shown));
    }
    // Three rows take 381, which fits the visible area, so the inner container stays at the view's
    // own height. Twelve rows need 1524 and stretch it.
    EXPECT_FLOAT_EQ(list->list()->getInnerContainerSize().height,
                    list->list()->contentSize().height);

    SubAccountGMView* many = openList(12);
    EXPECT_FLOAT_EQ(many->list()->getInnerContainerSize().height, 12 * 127.0f);
}

TEST_F(SubAccountListTest, ShortTouchOpensTheRightsAndAHoldShowsOneDeleteButton) {
    SubAccountGMView* list = openList(3);
    ASSERT_NE(list, nullptr);
    // A touch of 1000 already counts as a hold, one of 999 does not. The hold on row 2 also takes
    // the button away from row 1, so the two never show it together.
    hold(row(list, 1), 1000);
    EXPECT_TRUE(deleteShown(row(list, 1)));
    hold(row(list, 2), 1200);
    EXPECT_FALSE(deleteShown(row(list, 1)));
    EXPECT_TRUE(deleteShown(row(list, 2)));
    // A tap on the row whose button shows only hides it.
    hold(row(list, 2), 999);
    EXPECT_FALSE(deleteShown(row(list, 2)));
    EXPECT_EQ(currentId(), ViewId::SubAccountGMView);

    hold(row(list, 0), 999);
    step();
    ASSERT_EQ(currentId(), ViewId::SubAccountInfoView);
    const tv::ValueVector opened = current()->valueList();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].asInt(), 301);
    EXPECT_EQ(opened[1].asString(), "13900000301");
}

TEST_F(SubAccountListTest, DeletingAsksAndRebuildsTheWholeList) {
    SubAccountGMView* list = openList(3);
    ASSERT_NE(list, nullptr);
    hold(row(list, 1), 1500);
    ASSERT_TRUE(tapIn(row(list, 1), "Image_shanchu"));
    tv::Widget* confirm = widgetAt("Panel_main3");
    ASSERT_TRUE(confirm->isVisible());
    EXPECT_FALSE(deleteShown(row(list, 1)));
    ASSERT_TRUE(tap("Panel_main3/Label_quxiao"));
    EXPECT_FALSE(confirm->isVisible());
    EXPECT_EQ(lastRequest(Cmd::kDeleteSubAccount), nullptr);

    // The tap on the delete button hid it again, so the row is held anew to reach the confirm
    // panel a second time.
    hold(row(list, 1), 1500);
    ASSERT_TRUE(tapIn(row(list, 1), "Image_shanchu"));
    ASSERT_TRUE(tap("Panel_main3/Label_shanchu"));
    EXPECT_FALSE(confirm->isVisible());
    EXPECT_EQ(requestMembers(Cmd::kDeleteSubAccount),
              (std::map<std::string, std::string>{{"userId", "58"}, {"subId", "302"}}));
    // Counted before the answer, so a longer log afterwards shows that the answered deletion led
    // to the new list request.
    const size_t listRequests = commands().size();
    ASSERT_TRUE(answer(Cmd::kDeleteSubAccount, R"({"responseCode":1,"responseMsg":""})"));
    EXPECT_EQ(list->list()->getChildrenCount(), 0u);
    ASSERT_GT(commands().size(), listRequests);
    EXPECT_EQ(commands().back(), Cmd::kSubAccounts);
    ASSERT_TRUE(answer(Cmd::kSubAccounts, accounts(2)));
    EXPECT_EQ(list->list()->getChildrenCount(), 2u);
    EXPECT_EQ(row(list, 0)->getLayoutParameter()->margin().top, 0.0f);
}

TEST_F(SubAccountListTest, NoticeCreatesOnlyWithTheAgreementTicked) {
    open(ViewId::SubAccountRuKouView);
    auto* notice = ViewManger::getInstance()->getCurrViewAs<SubAccountRuKouView>();
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(notice->isAgreed());
    // Without the tick this tap leaves the page as it is and shows no message.
    ASSERT_TRUE(tap("Panel_daohang/Label_chuangjian"));
    EXPECT_EQ(currentId(), ViewId::SubAccountRuKouView);
    EXPECT_EQ(messageText(), "");
    ASSERT_TRUE(tap("Label_xieyi"));
    EXPECT_TRUE(notice->isAgreed());
    ASSERT_TRUE(tap("Label_xieyi"));
    EXPECT_FALSE(notice->isAgreed());
    // Opening the agreement is not agreeing: the tick is still off afterwards, since the tap on
    // the checkbox turns it on.
    ASSERT_TRUE(tap("Label_xieyi2"));
    EXPECT_NE(panel(ViewId::ZhuceXieyiView), nullptr);
    ViewManger::getInstance()->hidePanel(ViewId::ZhuceXieyiView);
    ASSERT_TRUE(tap("CheckBox_25"));
    step();
    EXPECT_TRUE(notice->isAgreed());
    ASSERT_TRUE(tap("Panel_daohang/Label_chuangjian"));
    step();
    EXPECT_EQ(currentId(), ViewId::SubAccountTableView);

    // Back from the wizard: the notice is built again, unticked.
    pressBack();
    step();
    auto* again = ViewManger::getInstance()->getCurrViewAs<SubAccountRuKouView>();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->isAgreed());
}

}  // namespace
}  // namespace tvtest
