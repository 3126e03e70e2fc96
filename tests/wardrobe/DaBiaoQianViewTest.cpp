#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/DataCenter.h"
#include "app/TextFieldEx.h"
#include "app/TipsManager.h"
#include "app/TxtInputView.h"
#include "app/ViewManger.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RelativeLayoutParameter.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextField.h"
#include "protocol/Cmd.h"
#include "support/ScreenFixture.h"
#include "wardrobe/DaBiaoQianView.h"

namespace tvtest {
namespace {

// SetUp makes this the current garment, and the requests are expected to carry it as the text
// "2001".
constexpr int kGarment = 2001;

// Builds a JSON array by hand without escaping, so a name must not hold a quote or a backslash.
// {{1,"春"},{2,"夏"}} gives [{"id":1,"attribute":"春"},{"id":2,"attribute":"夏"}], and an empty list
// gives [].
std::string options(const std::vector<std::pair<int, std::string>>& list) {
    std::string text;
    for (const auto& [id, name] : list) {
        if (!text.empty()) text += ",";
        text += R"({"id":)" + std::to_string(id) + R"(,"attribute":")" + name + R"("})";
    }
    return "[" + text + "]";
}

// The order matters: tests tap categories by index, so index 0 is 800020, index 1 is 800023 and
// index 2 is 800024.
const std::string kCategories = options(
    {{800020, "上衣"}, {800023, "裤子"}, {800024, "裙子"}, {800027, "鞋子"}, {800059, "单品"}});
// Seven cuts, so that the second row of five labels is only partly filled. Their ids must stay
// apart from the trouser cuts' 11 and 12, or the stored style 2 could match a trouser cut.
const std::string kTopCuts = options({{1, "修身款"},
                                      {2, "宽松款"},
                                      {3, "短款"},
                                      {4, "长款"},
                                      {5, "衬衫"},
                                      {6, "卫衣"},
                                      {7, "针织衫"}});
const std::string kTrouserCuts = options({{11, "直筒"}, {12, "阔腿"}});
// One season more than the five labels the screen makes, to show that the sixth is dropped.
const std::string kSeasons =
    options({{1, "春"}, {2, "夏"}, {3, "秋"}, {4, "冬"}, {5, "四季"}, {6, "雨季"}});

// The stored choices are fixed whatever lists are passed: category 800020, style 2, pattern 1,
// seasons 1 and 3, love degree 2. With kTrouserCuts the answer therefore still names style 2,
// which that list lacks. The cuts and patterns go in as raw JSON arrays, while the price is put
// between quotes.
std::string tagAnswer(const std::string& cuts, const std::string& price = "100-300",
                      const std::string& patterns = options({{1, "纯色"}, {2, "条纹"}})) {
    return R"({"responseCode":1,"trappInfo":{"type":800020,"style":2,"pattern":1,"season":"1,3",)"
           R"("loveDegree":2,"priceInterval":")" +
           price + R"("},"trappTypeList":)" + kCategories + R"(,"styleList":)" + cuts +
           R"(,"patternList":)" + patterns + R"(,"seasonList":)" + kSeasons + "}";
}

class DaBiaoQianViewTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        logIn(57);
        standIn({ViewId::YiGuiView});
        open(ViewId::YiGuiView);
        // Set before openWith runs, because the screen takes the garment id when it opens.
        DataCenter::getInstance()->m_curApparelId = kGarment;
    }

    // Showing YiGuiView again first lets a loop call this repeatedly from the same starting
    // screen. Returns null, with no answer given, when the tag screen did not open, so callers
    // check the result.
    DaBiaoQianView* openWith(const std::string& body) {
        open(ViewId::YiGuiView);
        auto* tags = openAs<DaBiaoQianView>(ViewId::DaBiaoQianView, tv::Value(""));
        if (tags) {
            // A non-fatal check, since gtest's ASSERT macros can be used only in functions that
            // return void.
            EXPECT_TRUE(answer(Cmd::kGarmentTags, body));
        }
        return tags;
    }

    std::string fieldText(const char* side) const {
        auto* field = dynamic_cast<tv::TextField*>(widgetAt(
            std::string("ScrollView_main/Panel_jiagequjian/") + side + "/TextField_neirong"));
        // "(none)" tells a missing field apart from an empty one, which gives "".
        return field ? field->getString() : "(none)";
    }

    // A header has two labels: its title is in Label_neirong and the chosen value, read here, in
    // Label_neirong_0.
    static std::string value(DaBiaoQianView* tags, int header) {
        return textAt(tags->header(header), "Label_neirong_0");
    }

    // Opens the number panel of a price field and finishes it with `text`.
    void typePrice(const char* side, const std::string& text) {
        // A failed ASSERT leaves this helper but not the calling test, which goes on with its next
        // line.
        ASSERT_TRUE(tap(std::string("ScrollView_main/Panel_jiagequjian/") + side));
        auto* input =
            dynamic_cast<TxtInputView*>(ViewManger::getInstance()->getPanel(ViewId::TxtInputView));
        ASSERT_NE(input, nullptr);
        input->numberField()->setString(text);
        input->complete();
        step();
        // The panel has to be gone after one frame, since the next tap is meant for the tag screen
        // below it.
        ASSERT_EQ(ViewManger::getInstance()->getPanel(ViewId::TxtInputView), nullptr);
    }

    // Sends the request without answering it, so the tag screen stays open and a test can edit and
    // save again.
    void save() {
        ASSERT_TRUE(dynamic_cast<DaBiaoQianView*>(current()));
        dynamic_cast<DaBiaoQianView*>(current())->commit();
        // The request's waiting indicator would take the next taps.
        TipsManager::getInstance()->hideWaiting();
    }

    // Counts lit pictures among stars 0 to 4 but does not check that they are next to each other.
    int litStars() const {
        int lit = 0;
        for (int i = 0; i < 5; ++i) {
            lit += pictureAt("ScrollView_main/Panel_xiaichengdu/Image_jiantou_" +
                             std::to_string(i)) == DaBiaoQianView::kStarLit
                       ? 1
                       : 0;
        }
        return lit;
    }
};

TEST_F(DaBiaoQianViewTest, TheStoredTagsFillTheHeadersAndOptions) {
    DaBiaoQianView* tags = openWith(tagAnswer(kTopCuts));
    ASSERT_NE(tags, nullptr);
    // Type "0" goes out on opening, when no category has been picked; picking one sends its id
    // instead.
    EXPECT_EQ(
        requestMembers(Cmd::kGarmentTags),
        (std::map<std::string, std::string>{{"userId", "57"}, {"trappId", "2001"}, {"type", "0"}}));
    EXPECT_EQ(textAt(tags->header(0), "Label_neirong"), "类别");
    EXPECT_EQ(value(tags, 0), "上衣");
    EXPECT_EQ(value(tags, 1), "宽松款");
    EXPECT_EQ(value(tags, 2), "纯色");
    // The stored "1,3" is looked up id by id in the season list and joined with a comma.
    EXPECT_EQ(value(tags, 3), "春,秋");
    EXPECT_EQ(textAt(tags->header(5), "Label_neirong_0"), "元");
    EXPECT_EQ(litStars(), 2);
    EXPECT_EQ(fieldText("Image_left"), "100");
    EXPECT_EQ(tags->price(), "100-300");
    // Cuts: two rows of five labels, each showing two characters of its cut.
    const std::vector<tv::Text*> cuts = tags->optionLabels(DaBiaoQianView::kCut);
    // Seven cuts are rounded up to two full rows. The label at index 6 shows 针织衫 cut to two
    // characters, and those from index 7 on are left over and hidden.
    ASSERT_EQ(cuts.size(), 10u);
    EXPECT_EQ(cuts[6]->getString(), "针织");
    EXPECT_FALSE(cuts[7]->isVisible());
    // Index 1 holds id 2, the stored style.
    EXPECT_EQ(cuts[1]->textColor(), DaBiaoQianView::kChosenColour);
    EXPECT_EQ(tags->optionPanel(DaBiaoQianView::kCut)->contentSize().height, 180);
    // At most five seasons, the chosen ones marked.
    const std::vector<tv::Text*> seasons = tags->optionLabels(DaBiaoQianView::kSeason);
    ASSERT_EQ(seasons.size(), 5u);
    EXPECT_EQ(seasons[4]->getString(), "四季");
    // The label's tag is 1 when chosen: index 2 is id 3, which is in "1,3", and index 1 is id 2,
    // which is not.
    EXPECT_EQ(seasons[2]->tag(), 1);
    EXPECT_EQ(seasons[1]->tag(), 0);
}

TEST_F(DaBiaoQianViewTest, HeadersOpenTheirOptionsBelowThemOneAtATime) {
    DaBiaoQianView* tags = openWith(tagAnswer(kTopCuts, "100-300", "[]"));
    ASSERT_NE(tags, nullptr);
    // Names the widget a header is laid out below. The cast is used unchecked, so the header must
    // have a relative layout parameter.
    const auto below = [&tags](int header) {
        return dynamic_cast<const tv::RelativeLayoutParameter*>(
                   tags->header(header)->getLayoutParameter())
            ->relativeToName();
    };
    ASSERT_TRUE(tap(tags->header(1)));
    EXPECT_EQ(tags->openSection(), 1);
    EXPECT_TRUE(tags->optionPanel(1)->isVisible());
    EXPECT_EQ(below(2), "layout_2");
    // The scrolled area grows by the height of the open panel, 1386 + 180 = 1566, and shrinks back
    // when it closes.
    EXPECT_FLOAT_EQ(tags->scrollView()->getInnerContainerSize().height, 1386 + 180);
    // Opening another section must also hang header 2 back under its own neighbour, or a gap would
    // stay where the closed panel was.
    ASSERT_TRUE(tap(tags->header(0)));
    EXPECT_EQ(tags->openSection(), 0);
    EXPECT_FALSE(tags->optionPanel(1)->isVisible());
    EXPECT_EQ(below(2), "Panel_kuanshi");
    ASSERT_TRUE(tap(tags->header(0)));
    EXPECT_EQ(tags->openSection(), -1);
    EXPECT_FLOAT_EQ(tags->scrollView()->getInnerContainerSize().height, 1386);
    // No patterns: no panel, and its header only closes the open one.
    EXPECT_EQ(tags->optionPanel(DaBiaoQianView::kPattern), nullptr);
    // Section 3 is opened first so that the tap on header 2 has something to close.
    ASSERT_TRUE(tap(tags->header(3)));
    ASSERT_TRUE(tap(tags->header(2)));
    EXPECT_EQ(tags->openSection(), -1);
    EXPECT_FALSE(tags->optionPanel(3)->isVisible());
}

TEST_F(DaBiaoQianViewTest, StarsGoUpAndDownByOne) {
    struct Row {
        int star;
        int lit;
    };
    // The stored love degree is 2, and a tap moves it by one towards the tapped star: star 4 gives
    // 3, not 5, and star 0 gives 1.
    const Row rows[] = {{4, 3}, {0, 1}};
    for (const Row& row : rows) {
        DaBiaoQianView* tags = openWith(tagAnswer(kTopCuts));
        ASSERT_NE(tags, nullptr);
        ASSERT_EQ(litStars(), 2);
        ASSERT_TRUE(
            tap("ScrollView_main/Panel_xiaichengdu/Image_jiantou_" + std::to_string(row.star)));
        EXPECT_EQ(litStars(), row.lit) << row.star;
        EXPECT_EQ(tags->love(), row.lit);
    }
}

TEST_F(DaBiaoQianViewTest, ThePriceIsSentAsTypedLowFirst) {
    ASSERT_NE(openWith(tagAnswer(kTopCuts, "")), nullptr);
    typePrice("Image_left", "900");
    typePrice("Image_rigth", "100");
    save();
    // The left field comes first whatever the numbers are: 900 and 100 are not put in order.
    EXPECT_EQ(requestMember(Cmd::kSaveTags, "priceInterval"), "900-100");
    typePrice("Image_left", "");
    typePrice("Image_rigth", "");
    save();
    // An emptied field is sent as 0 rather than as nothing.
    EXPECT_EQ(requestMember(Cmd::kSaveTags, "priceInterval"), "0-0");
}

TEST_F(DaBiaoQianViewTest, ATypedPriceIsKeptWhenTheCategoryChanges) {
    DaBiaoQianView* tags = openWith(tagAnswer(kTopCuts, ""));
    ASSERT_NE(tags, nullptr);
    typePrice("Image_left", "50");
    typePrice("Image_rigth", "80");
    ASSERT_TRUE(tap(tags->header(0)));
    ASSERT_TRUE(tap(tags->optionLabels(0).at(1)));
    EXPECT_EQ(requestMember(Cmd::kGarmentTags, "type"), "800023");
    // This answer has an empty price, which must not wipe the typed 50 and 80.
    ASSERT_TRUE(answer(Cmd::kGarmentTags, tagAnswer(kTrouserCuts, "")));
    EXPECT_EQ(fieldText("Image_left"), "50");
    save();
    EXPECT_EQ(requestMember(Cmd::kSaveTags, "priceInterval"), "50-80");
}

TEST_F(DaBiaoQianViewTest, AStoredCutOfAnotherCategoryIsNotSavedWithTheNewOne) {
    DaBiaoQianView* tags = openWith(tagAnswer(kTopCuts));
    ASSERT_NE(tags, nullptr);
    ASSERT_TRUE(tap(tags->header(0)));
    ASSERT_TRUE(tap(tags->optionLabels(0).at(1)));
    // The cut is cleared as soon as the category is picked, before the server has answered.
    EXPECT_EQ(value(tags, 1), "");
    ASSERT_TRUE(answer(Cmd::kGarmentTags, tagAnswer(kTrouserCuts)));
    // The answer still names 800020 and style 2; the category just picked wins, and style 2 finds
    // no match among the trouser cuts.
    EXPECT_EQ(value(tags, 0), "裤子");
    EXPECT_EQ(value(tags, 1), "");
    save();
    EXPECT_EQ(requestMember(Cmd::kSaveTags, "type"), "800023");
    // "0" is what a garment without a chosen cut sends.
    EXPECT_EQ(requestMember(Cmd::kSaveTags, "style"), "0");
    // A cut of the new category is saved.
    ASSERT_TRUE(tap(tags->header(1)));
    ASSERT_EQ(tags->openSection(), 1);
    ASSERT_EQ(tags->optionLabels(1).at(1)->getString(), "阔腿");
    ASSERT_TRUE(tap(tags->optionLabels(1).at(1)));
    EXPECT_EQ(tags->style(), 12);
    save();
    EXPECT_EQ(requestMember(Cmd::kSaveTags, "style"), "12");
}

TEST_F(DaBiaoQianViewTest, TheChosenCategoryAgainSendsNothing) {
    DaBiaoQianView* tags = openWith(tagAnswer(kTopCuts));
    ASSERT_NE(tags, nullptr);
    ASSERT_TRUE(tap(tags->header(0)));
    // Counted after the header is open, so that only the tap on the option is measured.
    const size_t before = sent().count();
    ASSERT_TRUE(tap(tags->optionLabels(0).at(0)));
    EXPECT_EQ(sent().count(), before);
}

TEST_F(DaBiaoQianViewTest, SeasonsAreChosenTogetherAndAClearedChoiceTakesTheStoredOneAgain) {
    DaBiaoQianView* tags = openWith(tagAnswer(kTopCuts));
    ASSERT_NE(tags, nullptr);
    ASSERT_TRUE(tap(tags->header(3)));
    const std::vector<tv::Text*> seasons = tags->optionLabels(DaBiaoQianView::kSeason);
    ASSERT_TRUE(tap(seasons[1]));
    // Season 2 was picked last but is placed by list order, giving 1,2,3 and not 1,3,2.
    EXPECT_EQ(tags->season(), "1,2,3");
    EXPECT_EQ(value(tags, 3), "春,夏,秋");
    // A second tap takes a season off again, so tapping all three leaves none.
    for (int i : {0, 1, 2}) ASSERT_TRUE(tap(seasons[size_t(i)]));
    EXPECT_EQ(tags->season(), "");
    ASSERT_TRUE(tap(tags->header(0)));
    ASSERT_TRUE(tap(tags->optionLabels(0).at(2)));
    ASSERT_TRUE(answer(Cmd::kGarmentTags, tagAnswer(kTopCuts)));
    // The cleared choice counts as no choice, so the seasons of the next answer fill it.
    EXPECT_EQ(tags->season(), "1,3");
}

TEST_F(DaBiaoQianViewTest, TheGarmentSavedIsTheOneTheScreenOpenedFor) {
    DaBiaoQianView* tags = openWith(tagAnswer(kTopCuts));
    ASSERT_NE(tags, nullptr);
    // Another garment becomes current while the screen is open; the request must still name 2001.
    DataCenter::getInstance()->m_curApparelId = 2999;
    save();
    // Comparing the whole map makes an extra member fail as well as a missing one.
    EXPECT_EQ(requestMembers(Cmd::kSaveTags),
              (std::map<std::string, std::string>{{"userId", "57"},
                                                  {"apparelId", "2001"},
                                                  {"type", "800020"},
                                                  {"style", "2"},
                                                  {"pattern", "1"},
                                                  {"season", "1,3"},
                                                  {"loveDegree", "2"},
                                                  {"priceInterval", "100-300"}}));
    ASSERT_TRUE(answer(Cmd::kSaveTags, R"({"responseCode":1})"));
    EXPECT_EQ(currentId(), ViewId::YiGuiView);
}

}  // namespace
}  // namespace tvtest
