/*
 * Feeds several track answers to one open order screen and checks that each replaces the lines of
 * the last. trackOf builds the answers, and shownSteps reads back the texts shown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ViewIds.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "protocol/Cmd.h"
#include "support/ScreenFixture.h"

namespace {

// An answer of the track with one step per description (dynamic 7 reads "已完成", 0 "用户下单").
std::string trackOf(const std::string& name, const std::vector<int>& dynamics) {
    std::string steps;
    for (size_t i = 0; i < dynamics.size(); ++i) {
        if (i) steps += ",";
        // The day is a zero followed by i + 1, so up to nine steps give a proper two-digit day.
        steps += R"({"id":")" + std::to_string(i) +
                 R"(","userType":1,"nick_name":"林青","arisesDate":"2015-06-0)" +
                 std::to_string(i + 1) + R"(","photo":"","dynamic":)" +
                 std::to_string(dynamics[i]) + "}";
    }
    return R"({"responseCode":1,"responseMsg":"","ordermsg":{"nick_name":")" + name +
           R"(","createDate":"2015-06-01","price":30},"logList":[)" + steps + "]}";
}

class MyOrderTrackViewTest : public tvtest::ScreenFixture {
protected:
    // The list also holds the order's header panel, so only children named Panel_1 count as steps.
    // Without the list the result is empty, so a case expecting no steps relies on the earlier
    // checks that found some.
    std::vector<std::string> shownSteps() const {
        std::vector<std::string> steps;
        auto* list = dynamic_cast<tv::ScrollView*>(widgetAt("ScrollView_center"));
        if (!list) return steps;
        for (tv::Node* child : list->getChildren()) {
            if (child->name() == "Panel_1") steps.push_back(textAt(child, "Label_neirong"));
        }
        return steps;
    }
};

TEST_F(MyOrderTrackViewTest, ANewAnswerReplacesTheLinesOfTheOneBefore) {
    ASSERT_NE(open(ViewId::MyOrderTrackView, tv::Value("DP1")), nullptr);
    ASSERT_TRUE(answer(Cmd::kOrderTrack, trackOf("小雅", {0, 1, 2})));
    EXPECT_EQ(shownSteps().size(), 3u);

    // Two steps follow three, so appended lines would show as five and a leftover line as three.
    ASSERT_TRUE(answer(Cmd::kOrderTrack, trackOf("小美", {0, 7})));
    EXPECT_EQ(shownSteps(), (std::vector<std::string>{"用户下单", "已完成"}));
    EXPECT_EQ(textAt("ScrollView_center/Panel_dingdan/Label_name"), "小美");

    // An answer without steps leaves none of the earlier ones behind.
    ASSERT_TRUE(answer(Cmd::kOrderTrack, trackOf("小美", {})));
    EXPECT_TRUE(shownSteps().empty());
}

}  // namespace
