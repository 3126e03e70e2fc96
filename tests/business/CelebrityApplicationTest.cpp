/*
 * Checks the celebrity application form against canned answers: what it refuses, what it keeps and
 * the exact request it sends. The rows of experience share one editor panel, which writes into the
 * slot of the row that opened it. A test opens the form, fills its fields and adds experiences
 * through the fixture, then submits it and plays the server with answer().
 */
#include <gtest/gtest.h>

#include <string>

#include "app/ViewManger.h"
#include "business/BusinessFixture.h"
#include "business/MingRenExp.h"
#include "business/ShenQingMinrenView.h"
#include "protocol/Cmd.h"

namespace tvtest {
namespace {

constexpr const char* kValidId = "110101199203080011";
constexpr const char* kReferee = "Panel_guowangjingli/Panel_zhengmingren/TextField_mima";
constexpr const char* kContact = "Panel_guowangjingli/Panel_lianxifangshi/TextField_mima";
constexpr const char* kContent = "Panel_guowangjingli/Panel_kuang/TextField_kuang";

class CelebrityApplicationTest : public BusinessFixture {
protected:
    void SetUp() override {
        BusinessFixture::SetUp();
        standIn({ViewId::KaiSheDianPuView});
        logIn(57);
    }

    // Called repeatedly within one test, so the history is emptied and KaiSheDianPuView put behind
    // the form again; an accepted application returns to that screen.
    ShenQingMinrenView* openForm() {
        ViewManger::getInstance()->clearHistory();
        ViewManger::getInstance()->showView(ViewId::KaiSheDianPuView);
        ViewManger::getInstance()->showView(ViewId::ShenQingMinrenView);
        step();
        return ViewManger::getInstance()->getCurrViewAs<ShenQingMinrenView>();
    }
    void fillForm(const char* identity = kValidId) {
        const std::pair<const char*, const char*> fields[] = {
            {"Panel_xingming", "王小雅"},       {"Panel_yiming", "小雅"},
            {"Panel_shenfenzheng", identity},   {"Panel_leixing", "时尚博主"},
            {"Panel_shoujihao", "13800000057"}, {"Panel_zhanghao", "xiaoya_style"}};
        for (const auto& [panel, text] : fields)
            typeInto(std::string(panel) + "/TextField_xuanxiang", text);
    }
    // Rows count from 1 here, while experience() counts from 0. Empty arguments leave their field
    // alone, and typing adds to what a field holds. A refused entry leaves the editor open after
    // the last tap, so the caller has to deal with it.
    void writeExperience(int row, const std::string& referee, const std::string& contact,
                         const std::string& content) {
        ASSERT_TRUE(tap("Panel_" + std::to_string(row)));
        if (!referee.empty()) typeInto(kReferee, referee);
        if (!contact.empty()) typeInto(kContact, contact);
        if (!content.empty()) typeInto(kContent, content);
        ASSERT_TRUE(tap("Panel_daohang/Label_finish"));
    }
};

TEST_F(CelebrityApplicationTest, EditorKeepsEveryExperienceAndChecksItsContact) {
    ShenQingMinrenView* form = openForm();
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->isEditorShown());
    EXPECT_FALSE(widgetAt("Panel_daohang/Label_finish")->isVisible());

    writeExperience(2, "李老师", "1380000000", "主持时尚节目");
    EXPECT_EQ(messageText(), ShenQingMinrenView::kBadContactText);
    EXPECT_TRUE(form->isEditorShown());
    ASSERT_NE(form->experience(1), nullptr);
    EXPECT_EQ(form->experience(1)->mobile, "1380000000");

    // Adds to the ten digits still in the field, giving the eleven of 13800000001, which is
    // accepted.
    typeInto(kContact, "1");
    ASSERT_TRUE(tap("Panel_daohang/Label_finish"));
    EXPECT_FALSE(form->isEditorShown());
    EXPECT_EQ(form->experience(1)->mobile, "13800000001");
    EXPECT_FALSE(widgetAt("Panel_2/Label_1")->isVisible());

    // An incomplete one is kept in its slot but refused.
    writeExperience(3, "", "13800000002", "模特");
    EXPECT_EQ(messageText(), ShenQingMinrenView::kIncompleteText);
    ASSERT_NE(form->experience(2), nullptr);
    EXPECT_FALSE(form->experience(2)->isOk());

    // Back closes only the editor; reopening a row shows what it holds.
    pressBack();
    step();
    EXPECT_FALSE(form->isEditorShown());
    EXPECT_EQ(currentId(), ViewId::ShenQingMinrenView);
    ASSERT_TRUE(tap("Panel_2"));
    EXPECT_EQ(fieldText(kContact), "13800000001");
    // Finishing without a change writes the same values back, not those of row 3 that the editor
    // held before.
    ASSERT_TRUE(tap("Panel_daohang/Label_finish"));
    EXPECT_EQ(form->experience(1)->content, "主持时尚节目");
}

TEST_F(CelebrityApplicationTest, RowsSummariseTheirExperience) {
    EXPECT_EQ(ShenQingMinrenView::summaryOf("一二三四五六七八九十一二三四五六七八"),
              "一二三四五六七八九十一二三四五六七八");
    // Eighteen characters fit; the nineteenth gives way to three dots. The count is in characters,
    // not in bytes.
    EXPECT_EQ(ShenQingMinrenView::summaryOf("一二三四五六七八九十一二三四五六七八九"),
              "一二三四五六七八九十一二三四五六七八...");
    ShenQingMinrenView* form = openForm();
    ASSERT_NE(form, nullptr);
    writeExperience(1, "李老师", "13800000001", "一二三四五六七八九十一二三四五六七八九");
    EXPECT_EQ(fieldText("Panel_1/TextField_xuanxiang"), "一二三四五六七八九十一二三四五六七八...");
}

TEST_F(CelebrityApplicationTest, CommitRefusesAnIncompleteForm) {
    struct Row {
        const char* identity;
        bool experience;
        const char* refusal;
    };
    // Each row breaks one rule and keeps the others. 110101199203080012 fails on its check digit
    // alone: its first 17 digits call for a 1 at the end.
    const Row rows[] = {{"", true, ShenQingMinrenView::kEmptyFieldText},
                        {"110101199203080012", true, ShenQingMinrenView::kBadIdText},
                        {kValidId, false, ShenQingMinrenView::kNoExperienceText}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.refusal);
        ASSERT_NE(openForm(), nullptr);
        fillForm(row.identity);
        if (row.experience) writeExperience(1, "李老师", "13800000001", "主持时尚节目");
        ASSERT_TRUE(tap("Button_tijiao"));
        EXPECT_EQ(messageText(), row.refusal);
        EXPECT_EQ(lastRequest(Cmd::kCelebrityApplication), nullptr);
    }
}

// Only complete experiences go out, in row order, as a JSON array whose texts stay texts.
TEST_F(CelebrityApplicationTest, CommitSendsTheCompleteExperiencesAsAnArray) {
    ShenQingMinrenView* form = openForm();
    ASSERT_NE(form, nullptr);
    // For these 17 digits the weighted sum is 167, 167 mod 11 is 2, and that stands for X; a small
    // x is taken and sent as a capital.
    fillForm("11010119920308002x");
    // Written in the order 4, 2, 3, but sent as 2, 4. The content [1] would be valid JSON by
    // itself and has to arrive as a string; row 3 lacks its referee and stays out.
    writeExperience(4, "王编辑", "13800000004", "[1]");
    writeExperience(2, "李老师", "13800000002", "主持\"时尚\"节目");
    writeExperience(3, "", "13800000003", "模特");
    // The refused row 3 left its editor open, so back closes it before the form is submitted.
    pressBack();
    ASSERT_TRUE(tap("Button_tijiao"));
    EXPECT_EQ(requestMember(Cmd::kCelebrityApplication, "identity"), "11010119920308002X");
    EXPECT_EQ(requestMember(Cmd::kCelebrityApplication, "nickName"), "小雅");
    EXPECT_EQ(requestMember(Cmd::kCelebrityApplication, "experience"),
              R"([{"content":"主持\"时尚\"节目","mobile":"13800000002","zhengmingren":"李老师"},)"
              R"({"content":"[1]","mobile":"13800000004","zhengmingren":"王编辑"}])");

    ASSERT_TRUE(
        answer(Cmd::kCelebrityApplication, R"({"responseCode":0,"responseMsg":"资料提交失败"})"));
    EXPECT_EQ(currentId(), ViewId::ShenQingMinrenView);
    // After a refusal the form stays and can be sent again, which this second tap relies on.
    ASSERT_TRUE(tap("Button_tijiao"));
    ASSERT_TRUE(answer(Cmd::kCelebrityApplication, R"({"responseCode":1,"responseMsg":""})"));
    EXPECT_EQ(messageText(), ShenQingMinrenView::kAcceptedText);
    step();
    EXPECT_EQ(currentId(), ViewId::KaiSheDianPuView);
}

TEST_F(CelebrityApplicationTest, NumberFieldsAskForTheNumericKeyboard) {
    ASSERT_NE(openForm(), nullptr);
    host().clear();
    typeInto("Panel_xingming/TextField_xuanxiang", "王小雅");
    EXPECT_EQ(host().count("setIMEInputType"), 0);
    // Twelve digits go in and eleven stay: the last 9 is dropped. The count of 1 comes from this
    // field, since the name field before it added none.
    typeInto("Panel_shoujihao/TextField_xuanxiang", "138000000579");
    EXPECT_EQ(host().count("setIMEInputType"), 1);
    EXPECT_EQ(fieldText("Panel_shoujihao/TextField_xuanxiang"), "13800000057");
}

}  // namespace
}  // namespace tvtest
