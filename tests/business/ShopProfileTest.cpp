/*
 * Checks the screen on which a stylist edits the shop profile: how it fills from the server's
 * answer, how the hour picker, style grid and input panel change it, and what the save sends.
 * Tests open it with openProfile() and feed it replies built by profile() and catalogue(). The
 * order matters, since a save is accepted only after a profile has been loaded. Labels may show
 * shortened text, so the tests compare the stored or sent values as well.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/TipsManager.h"
#include "app/TxtInputView.h"
#include "app/ViewManger.h"
#include "business/BusinessFixture.h"
#include "business/DianpuziliaoView.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextField.h"
#include "protocol/Cmd.h"

namespace tvtest {
namespace {

// Ids are the odd numbers 2 * i + 1, so a style's id differs from its position for all but the
// first: the second style has id 3, the fourth id 7. `styles` must not exceed the twenty names in
// the array.
std::string catalogue(int styles) {
    const char* names[] = {"简约", "韩系", "通勤", "欧美", "街头", "复古", "甜美",
                           "中性", "森系", "学院", "运动", "名媛", "民族", "朋克",
                           "田园", "嘻哈", "混搭", "淑女", "日系", "英伦"};
    std::string list;
    for (int i = 0; i < styles; ++i)
        list += std::string(i ? "," : "") + R"({"id":)" + std::to_string(2 * i + 1) +
                R"(,"attribute":")" + names[i] + R"("})";
    return "[" + list + "]";
}

// `majorStyle` is inserted as raw JSON, so a test can pass an array of ids or a value of another
// type. `slogan` is placed between quotes without escaping. The catalogue is a sibling of
// talentManage, not a part of it.
std::string profile(const std::string& majorStyle, const std::string& slogan = "穿出自己的样子",
                    int styles = 4) {
    return R"({"responseCode":1,"responseMsg":"","talentManage":[{"photo":"http://img.test/head.png",)"
           R"("nick_name":"顾衣","fansCount":356,"buyCount":128,"slogan":")" +
           slogan +
           R"(","reply_longer":2,"operation_longer":24,"price":30.5,"formerly":"时尚杂志编辑",)"
           R"("majorStyle":)" +
           majorStyle + R"(}],"allmajorStyle":)" + catalogue(styles) + "}";
}

class ShopProfileTest : public BusinessFixture {
protected:
    void SetUp() override {
        BusinessFixture::SetUp();
        standIn({ViewId::DarenShopGMView});
        logIn(kStylist);
    }

    DianpuziliaoView* openProfile() {
        // Lays down a history of exactly two views, the menu below and the profile on top, so that
        // going back has a known target. The step lets the opening finish before the view is
        // fetched.
        ViewManger::getInstance()->clearHistory();
        ViewManger::getInstance()->showView(ViewId::DarenShopGMView);
        ViewManger::getInstance()->showView(ViewId::DianpuziliaoView);
        step();
        return ViewManger::getInstance()->getCurrViewAs<DianpuziliaoView>();
    }
    // Cells are numbered from 1, unlike the children of the hour list, which are indexed from 0.
    tv::ImageView* cell(int k) {
        return dynamic_cast<tv::ImageView*>(
            widgetAt("Panel_fengge/ScrollView_fengge/Image_" + std::to_string(k)));
    }
    tv::Widget* picker() { return widgetAt("Panel_shijiankuang"); }
    TxtInputView* inputPanel() { return dynamic_cast<TxtInputView*>(panel(ViewId::TxtInputView)); }
};

TEST_F(ShopProfileTest, EntersClearedAndAsksForTheShopsProfile) {
    ASSERT_NE(openProfile(), nullptr);
    EXPECT_EQ(requestMember(Cmd::kShopProfile, "userId"), "58");
    EXPECT_FALSE(widgetAt("Panel_1/Image_head")->isVisible());
    for (const char* label :
         {"Panel_1/Label_name", "Panel_dianpuguanggao/Label_1", "Panel_huifushijian/Label_1",
          "Panel_jiage/Label_81", "Panel_shanchangfengge/Label_1"})
        EXPECT_EQ(textAt(label), "") << label;
    auto* past = dynamic_cast<tv::TextField*>(widgetAt("Panel_kuang/TextField_kuang"));
    EXPECT_EQ(past->placeholder(), "请输入闪亮过往，最多30个字");
    EXPECT_FALSE(widgetAt("Panel_kuang/Label_38")->isVisible());
    EXPECT_FALSE(picker()->isVisible());
    auto* hours = dynamic_cast<tv::ScrollView*>(widgetAt("Panel_shijiankuang/ScrollView_time"));
    ASSERT_EQ(hours->getChildrenCount(), 24u);
    // Index 7 is hour 8. Entries are 80 apart and shifted up by 9, so this one lies at 551, and
    // all 24 together give 80 * 24 - 9 = 1911, the inner height checked below.
    auto* eighth = dynamic_cast<tv::Widget*>(hours->getChildren()[7]);
    EXPECT_EQ(eighth->tag(), 8);
    EXPECT_EQ(textAt(eighth, "Label_87"), "8");
    EXPECT_EQ(eighth->getLayoutParameter()->margin().top, 80 * 7 - 9.0f);
    EXPECT_FLOAT_EQ(hours->getInnerContainerSize().height, 1911);
}

TEST_F(ShopProfileTest, ProfileAnswerFillsTheScreenAndMarksTheShopsStyles) {
    ASSERT_NE(openProfile(), nullptr);
    ASSERT_TRUE(answer(Cmd::kShopProfile, profile(R"([{"id":3},{"id":7}])")));
    EXPECT_TRUE(widgetAt("Panel_1/Image_head")->isVisible());
    EXPECT_EQ(downloads().urls().back(), "http://img.test/head.png");
    EXPECT_EQ(textAt("Panel_1/Label_name"), "顾衣");
    EXPECT_EQ(textAt("Panel_1/Label_fensishu"), "356");
    EXPECT_EQ(textAt("Panel_1/Label_goumaishu"), "128");
    EXPECT_EQ(textAt("Panel_huifushijian/Label_1"), "2");
    EXPECT_EQ(textAt("Panel_caozuoshijian/Label_1"), "24");
    // The reply says 30.5, but the label shows whole units with the fraction dropped.
    EXPECT_EQ(textAt("Panel_jiage/Label_81"), "30");
    EXPECT_EQ(textAt("Panel_shanchangfengge/Label_1"), "韩系,欧美");
    EXPECT_EQ(fieldText("Panel_kuang/TextField_kuang"), "时尚杂志编辑");
    for (int k = 1; k <= 16; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(cell(k)->isVisible(), k <= 4);
        // Tag, picture and id are checked only on cells that hold a style; the hidden ones carry
        // none.
        if (k > 4) continue;
        const bool chosen = k == 2 || k == 4;
        // The tag holds whether a style is chosen and the action tag holds its id. Cell 2 carries
        // id 3 and cell 4 id 7, the two ids in the answer.
        EXPECT_EQ(cell(k)->tag(), chosen ? 1 : 0);
        EXPECT_EQ(cell(k)->textureName(), chosen ? "icon_click.png" : "icon2.png");
        EXPECT_EQ(cell(k)->actionTag(), 2 * k - 1);
    }
    EXPECT_EQ(textAt(cell(2), "Label_neirong"), "韩系");

    // A second answer refills the open screen. The catalogue now has twenty styles, more than the
    // sixteen cells looked at above, and the last of those cells must be in use.
    ASSERT_TRUE(answer(Cmd::kShopProfile, profile("[]", "穿", 20)));
    EXPECT_TRUE(cell(16)->isVisible());
}

TEST_F(ShopProfileTest, LongTextsAreCutForTheirLabels) {
    struct Row {
        const char* slogan;
        const char* shown;
    };
    // The limit is fourteen characters, not bytes: the first slogan has exactly fourteen and stays
    // whole, the second has fifteen and loses its last one to the dots.
    const Row rows[] = {{"一二三四五六七八九十一二三四", "一二三四五六七八九十一二三四"},
                        {"一二三四五六七八九十一二三四五", "一二三四五六七八九十一二三四..."}};
    for (const Row& row : rows) {
        DianpuziliaoView* screen = openProfile();
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(answer(Cmd::kShopProfile, profile("[]", row.slogan)));
        EXPECT_EQ(textAt("Panel_dianpuguanggao/Label_1"), row.shown);
        // Only the label is cut. The screen keeps the full slogan, and this is the text that a
        // save sends.
        EXPECT_EQ(screen->slogan(), row.slogan);
    }
    ASSERT_NE(openProfile(), nullptr);
    // Eight styles are needed because id 11 is the sixth entry, beyond the default four. The
    // joined names make seventeen characters with their commas, and sixteen are kept before the
    // dots.
    ASSERT_TRUE(
        answer(Cmd::kShopProfile,
               profile(R"([{"id":1},{"id":3},{"id":5},{"id":7},{"id":9},{"id":11}])", "穿", 8)));
    EXPECT_EQ(textAt("Panel_shanchangfengge/Label_1"), "简约,韩系,通勤,欧美,街头,复...");
}

TEST_F(ShopProfileTest, HourPickerWritesTheChosenHourIntoItsTime) {
    ASSERT_NE(openProfile(), nullptr);
    ASSERT_TRUE(answer(Cmd::kShopProfile, profile("[]")));
    // Both times share one picker, which moves to the row that opened it: bottom margin 280 for
    // the reply time, 200 for the operation time. The screen has to remember which row that was to
    // write the hour into the right label.
    ASSERT_TRUE(tap("Panel_huifushijian"));
    EXPECT_TRUE(picker()->isVisible());
    EXPECT_EQ(picker()->getLayoutParameter()->margin().bottom, 280);
    auto* hours = dynamic_cast<tv::ScrollView*>(widgetAt("Panel_shijiankuang/ScrollView_time"));
    ASSERT_TRUE(tap(dynamic_cast<tv::Widget*>(hours->getChildren()[7])));
    EXPECT_FALSE(picker()->isVisible());
    EXPECT_EQ(textAt("Panel_huifushijian/Label_1"), "8");
    EXPECT_EQ(textAt("Panel_caozuoshijian/Label_1"), "24");

    ASSERT_TRUE(tap("Panel_caozuoshijian"));
    EXPECT_EQ(picker()->getLayoutParameter()->margin().bottom, 200);
    // This closes the picker without a choice, so the time must stay as it was.
    ASSERT_TRUE(tap("Panel_shijiankuang/Image_cuo"));
    EXPECT_FALSE(picker()->isVisible());
    EXPECT_EQ(textAt("Panel_caozuoshijian/Label_1"), "24");
}

TEST_F(ShopProfileTest, EditedProfileIsSavedWholeAndTheSaveGoesBack) {
    ASSERT_NE(openProfile(), nullptr);
    ASSERT_TRUE(answer(Cmd::kShopProfile, profile(R"([{"id":3},{"id":7}])")));
    // Styles: drop 韩系, add 简约.
    ASSERT_TRUE(tap("Panel_shanchangfengge"));
    EXPECT_TRUE(widgetAt("Panel_fengge")->isVisible());
    // A tap flips a cell: the chosen cell 2 is released and cell 1 is taken. The resulting text
    // follows the order of the cells, not of the taps, so the style added last comes first.
    ASSERT_TRUE(tap("Panel_fengge/ScrollView_fengge/Image_2"));
    ASSERT_TRUE(tap("Panel_fengge/ScrollView_fengge/Image_1"));
    EXPECT_EQ(cell(2)->textureName(), "icon2.png");
    ASSERT_TRUE(tap("Panel_fengge/ScrollView_fengge/Button_queding"));
    EXPECT_FALSE(widgetAt("Panel_fengge")->isVisible());
    EXPECT_EQ(textAt("Panel_shanchangfengge/Label_1"), "简约,欧美");
    // Slogan and shining past through the input panel.
    ASSERT_TRUE(tap("Panel_dianpuguanggao"));
    TxtInputView* input = inputPanel();
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->textField()->getString(), "穿出自己的样子");
    // Fifteen characters, one more than the label shows, so the save below proves that the uncut
    // slogan is sent.
    input->textField()->setString("一件衣服，一种态度，一段好时光");
    input->complete();
    step();
    EXPECT_EQ(textAt("Panel_dianpuguanggao/Label_1"), "一件衣服，一种态度，一段好时...");
    ASSERT_TRUE(tap("Panel_kuang"));
    // The panel is looked up again because it was closed by complete() and opened anew for another
    // field.
    ASSERT_NE(inputPanel(), nullptr);
    inputPanel()->textField()->setString("十年杂志造型");
    inputPanel()->complete();
    step();
    ASSERT_TRUE(tap("Panel_jiage"));
    EXPECT_EQ(messageText(), DianpuziliaoView::kPaidComingText);

    ASSERT_TRUE(tap("Button_baocun"));
    // The request carries every field, including the times and the price that were never edited.
    // The styles travel as ids, 1 and 7, not as the names shown.
    EXPECT_EQ(requestMembers(Cmd::kSaveShopProfile),
              (std::map<std::string, std::string>{{"userId", "58"},
                                                  {"operationLonger", "24"},
                                                  {"replyLonger", "2"},
                                                  {"slogan", "一件衣服，一种态度，一段好时光"},
                                                  {"price", "30"},
                                                  {"majorStyle", "1,7"},
                                                  {"formerly", "十年杂志造型"}}));
    ASSERT_TRUE(answer(Cmd::kSaveShopProfile, R"({"responseCode":1,"responseMsg":""})"));
    step();
    EXPECT_EQ(currentId(), ViewId::DarenShopGMView);
}

// A shop without styles saves none (not a style 0); a screen whose profile never came saves
// nothing at all, so the shop's profile is never wiped.
TEST_F(ShopProfileTest, SavesNeitherAStyleZeroNorAnEmptyScreen) {
    ASSERT_NE(openProfile(), nullptr);
    ASSERT_TRUE(answer(Cmd::kShopProfile, profile(R"("")")));
    ASSERT_TRUE(tap("Button_baocun"));
    EXPECT_EQ(requestMember(Cmd::kSaveShopProfile, "majorStyle"), "");

    // Covers both ways of having no profile: no answer has come yet, or the server refused.
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused);
        // The first part of this test did send a save, which lastRequest() would otherwise still
        // find.
        sent().clear();
        ASSERT_NE(openProfile(), nullptr);
        if (refused) {
            ASSERT_TRUE(answer(Cmd::kShopProfile, R"({"responseCode":0,"responseMsg":"无店铺"})"));
            EXPECT_EQ(messageText(), DianpuziliaoView::kLoadFailText);
        } else {
            // No reply arrives in this pass to end the waiting state, so the test ends it before
            // tapping.
            TipsManager::getInstance()->hideWaiting();
        }
        ASSERT_TRUE(tap("Button_baocun"));
        EXPECT_EQ(lastRequest(Cmd::kSaveShopProfile), nullptr);
        EXPECT_EQ(messageText(), DianpuziliaoView::kNotLoadedText);
    }
}

}  // namespace
}  // namespace tvtest
