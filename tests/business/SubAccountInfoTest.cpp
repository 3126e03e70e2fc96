/*
 * Drives the rights page of one sub-account by answering its requests and tapping its widgets,
 * then checks the switches, what is sent and which page is shown. openInfo puts the list page
 * underneath first, so a save has somewhere to go back to, and opening the page sends the rights
 * request. The answer sets the switches, and taps on them change what the save button sends. The
 * answer has to come before a save, since the page refuses to save rights it has not read.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/TipsManager.h"
#include "app/ViewManger.h"
#include "business/BusinessFixture.h"
#include "business/PermissionSwitches.h"
#include "business/SubAccountInfoView.h"
#include "platform/ui/ImageView.h"
#include "protocol/Cmd.h"

namespace tvtest {
namespace {

// The order fixes the digits of states(). In the tests below these panels carry the right ids 1,
// 2, 8, 9 and 7, so the last digit belongs to 7 and not to the highest id.
const char* const kPanels[] = {"Panel_bianji", "Panel_jieshou", "Panel_dapei", "Panel_renzheng",
                               "Panel_fensixiuguanli"};

// The comma goes in front of an entry once the list holds text, so {1, 7} gives
// [{"authorityId":1},{"authorityId":7}] and no ids give an empty array, which is still valid JSON.
std::string rightsAnswer(const std::vector<int>& ids) {
    std::string list;
    for (const int id : ids)
        list +=
            std::string(list.empty() ? "" : ",") + R"({"authorityId":)" + std::to_string(id) + "}";
    return R"({"responseCode":1,"responseMsg":"","authList":[)" + list + "]}";
}

class SubAccountInfoTest : public BusinessFixture {
protected:
    void SetUp() override {
        BusinessFixture::SetUp();
        standIn({ViewId::SubAccountGMView});
        logIn(kStylist);
    }

    // The two values come back later: 301 as subId in the requests, the mobile number in the
    // title. Loops call this once per row to begin with a newly opened page.
    SubAccountInfoView* openInfo() {
        ViewManger::getInstance()->showView(ViewId::SubAccountGMView, tv::Value(1));
        ViewManger::getInstance()->showView(
            ViewId::SubAccountInfoView, tv::ValueVector{tv::Value(301), tv::Value("13900000301")});
        step();
        TipsManager::getInstance()->hideWaiting();
        return ViewManger::getInstance()->getCurrViewAs<SubAccountInfoView>();
    }
    tv::ImageView* switchOf(const char* panel) {
        return dynamic_cast<tv::ImageView*>(
            widgetAt(std::string("Panel_2/") + panel + "/Image_tubiao"));
    }
    // "1" or "0" per switch in table order.
    std::string states() {
        std::string text;
        for (const char* panel : kPanels)
            text += PermissionSwitches::isOn(switchOf(panel)) ? "1" : "0";
        return text;
    }
};

TEST_F(SubAccountInfoTest, AsksForTheRightsOfItsSubAccountUnderItsTitle) {
    ASSERT_NE(openInfo(), nullptr);
    EXPECT_EQ(requestMembers(Cmd::kSubAccountRights),
              (std::map<std::string, std::string>{
                  {"userId", "58"}, {"subId", "301"}, {"projectId", "1"}}));
    EXPECT_EQ(textAt("Panel_daohang/Label_biaoti"), "子账号：13900000301详情");
}

// Each right is matched as a whole id: 10 and 100 switch on neither 1 nor 0.
TEST_F(SubAccountInfoTest, SwitchesShowExactlyTheGrantedIds) {
    struct Row {
        std::vector<int> granted;
        const char* states;
    };
    const Row rows[] = {
        {{}, "00000"},  {{1, 2, 8, 9, 7}, "11111"}, {{10, 100, 7}, "00001"}, {{2, 8}, "01100"},
        {{9}, "00010"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(rightsAnswer(row.granted));
        ASSERT_NE(openInfo(), nullptr);
        ASSERT_TRUE(answer(Cmd::kSubAccountRights, rightsAnswer(row.granted)));
        EXPECT_EQ(states(), row.states);
        for (const char* panel : kPanels) {
            tv::ImageView* image = switchOf(panel);
            // Ties the picture to what isOn reports, so a third texture would fail even where the
            // digits match.
            EXPECT_EQ(image->textureName(), PermissionSwitches::isOn(image)
                                                ? PermissionSwitches::kOn
                                                : PermissionSwitches::kOff);
        }
    }
}

TEST_F(SubAccountInfoTest, TogglesAreSavedAsTheWholeListAndTheSaveGoesBack) {
    ASSERT_NE(openInfo(), nullptr);
    // Starts from 1 and 7. The first tap adds 2, the second removes 1, and the untouched 7 is sent
    // along, because the request carries the complete list and not the changes.
    ASSERT_TRUE(answer(Cmd::kSubAccountRights, rightsAnswer({1, 7})));
    ASSERT_TRUE(tap("Panel_2/Panel_jieshou/Image_tubiao"));
    ASSERT_TRUE(tap("Panel_2/Panel_bianji/Image_tubiao"));
    ASSERT_TRUE(tap("Button_baocun"));
    EXPECT_EQ(requestMembers(Cmd::kSaveSubAccountRights),
              (std::map<std::string, std::string>{
                  {"userId", "58"}, {"subId", "301"}, {"authoritys", "2,7"}, {"projectId", "1"}}));
    ASSERT_TRUE(answer(Cmd::kSaveSubAccountRights, R"({"responseCode":1,"responseMsg":""})"));
    step();
    EXPECT_EQ(currentId(), ViewId::SubAccountGMView);
}

TEST_F(SubAccountInfoTest, TheCertificationSwitchIsTheCelebrityEditionsButItsRightIsKept) {
    ASSERT_NE(openInfo(), nullptr);
    EXPECT_FALSE(widgetAt("Panel_2/Panel_renzheng")->isVisible());
    EXPECT_EQ(widgetAt("Panel_2/Panel_fensixiuguanli")->getLayoutParameter()->margin().top,
              SubAccountInfoView::kFansTopUser);
    // The switch for 9 is hidden in this edition, yet a granted 9 has to survive the save. Leaving
    // hidden switches out of the list would take the right away.
    ASSERT_TRUE(answer(Cmd::kSubAccountRights, rightsAnswer({1, 9})));
    ASSERT_TRUE(tap("Button_baocun"));
    EXPECT_EQ(requestMember(Cmd::kSaveSubAccountRights, "authoritys"), "1,9");

    useMingrenEdition();
    ASSERT_NE(openInfo(), nullptr);
    EXPECT_TRUE(widgetAt("Panel_2/Panel_renzheng")->isVisible());
    EXPECT_EQ(widgetAt("Panel_2/Panel_fensixiuguanli")->getLayoutParameter()->margin().top,
              SubAccountInfoView::kFansTopCelebrity);
}

// Without the server's rights there is nothing to save: a save would wipe them.
TEST_F(SubAccountInfoTest, NoSaveBeforeTheRightsArrived) {
    for (const bool failed : {false, true}) {
        SCOPED_TRACE(failed ? "refused answer" : "no answer yet");
        // Forgets the requests of the round before, so the null check below speaks for this round
        // alone.
        sent().clear();
        ASSERT_NE(openInfo(), nullptr);
        if (failed) {
            ASSERT_TRUE(answer(Cmd::kSubAccountRights,
                               R"({"responseCode":0,"responseMsg":"子账号不存在"})"));
        }
        ASSERT_TRUE(tap("Button_baocun"));
        EXPECT_EQ(lastRequest(Cmd::kSaveSubAccountRights), nullptr);
        EXPECT_EQ(messageText(), SubAccountInfoView::kNotReadText);
        EXPECT_EQ(currentId(), ViewId::SubAccountInfoView);
    }
}

}  // namespace
}  // namespace tvtest
