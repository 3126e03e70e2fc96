/*
 * Exercises a ShopHandler with answers about opening and running a shop, from pay password and
 * certification to profile and bank data. The fixture subscribes to the handler's events, and
 * offer() hands the event data to a typed callback. Commands that return just a code and a text
 * share one table, which also records how a refusal travels: either to the listener inside the
 * result, or to the user as a message. The shop profile, the bank list, the profile save and the
 * stylist application follow rules of their own and have separate tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ParserFixture.h"
#include "app/AppConfig.h"
#include "protocol/Cmd.h"
#include "protocol/ResponseResult.h"
#include "protocol/ShopHandler.h"
#include "protocol/ShopInfoRes.h"
#include "support/LogCapture.h"

namespace tvtest {
namespace {

using BankList = ShopHandler::BankList;

class ShopHandlerTest : public ParserFixture {
protected:
    void SetUp() override {
        ParserFixture::SetUp();
        listen({ShopHandler::kZhifuYanzhenRes, ShopHandler::kShopSheziPassRes,
                ShopHandler::kMingRenShenqingRes, ShopHandler::kSubmitRenzhenResult,
                ShopHandler::kShopInfoResult, ShopHandler::kDarenShopSetSuccess,
                ShopHandler::kShopSumitBankRes, ShopHandler::kShopBankListSuccess,
                ShopHandler::kShopSaveBankInfoRes, ShopHandler::kShopLastSumitRes,
                ShopHandler::kShenqingDarenSuccess, ShopHandler::kUploadShopCard1Res,
                ShopHandler::kUploadShopCard2Res});
    }

    // Offers a profile answer and returns a copy of the record that the listener received.
    ShopInfoRes shop(const std::string& body) {
        ShopInfoRes copy;
        // No test expects the code -99, so a profile that was never announced is told apart from
        // one with code 0.
        copy.code = -99;
        offer(m_handler, Cmd::kShopProfile, body,
              with<ShopInfoRes>([&copy](const ShopInfoRes& s) { copy = s; }));
        return copy;
    }

    ShopHandler m_handler;
};

// The plain results: the event, and whether a refusal still reaches the listener.
struct ResultRow {
    int mainCMD;
    const char* event;
    // If true, a refusal raises no event and its text is shown to the user. If false, the listener
    // gets the refusal as a result and has to check the code itself.
    bool needsSuccess;
};

// Only the password code check and the two card uploads hold back a refusal. Adding a plain result
// command to the handler calls for a row here.
const ResultRow kResultRows[] = {
    {Cmd::kCheckPayPasswordCode, ShopHandler::kZhifuYanzhenRes, true},
    {Cmd::kSetPayPassword, ShopHandler::kShopSheziPassRes, false},
    {Cmd::kCelebrityApplication, ShopHandler::kMingRenShenqingRes, false},
    {Cmd::kCertification, ShopHandler::kSubmitRenzhenResult, false},
    {Cmd::kBankCard, ShopHandler::kShopSumitBankRes, false},
    {Cmd::kSaveBank, ShopHandler::kShopSaveBankInfoRes, false},
    {Cmd::kOpenShop, ShopHandler::kShopLastSumitRes, false},
    {Cmd::kUploadCardFront, ShopHandler::kUploadShopCard1Res, true},
    {Cmd::kUploadCardBack, ShopHandler::kUploadShopCard2Res, true},
};

TEST_F(ShopHandlerTest, PlainResultsCarryTheCodeAndText) {
    for (const ResultRow& row : kResultRows) {
        SCOPED_TRACE(row.mainCMD);
        ResponseResult result;
        // The first pass is the same for all rows: a success raises the event with code 1 and the
        // text, and nothing is shown.
        offer(m_handler, row.mainCMD, R"({"responseCode":1,"responseMsg":"成功"})",
              with<ResponseResult>([&result](const ResponseResult& r) { result = r; }));
        EXPECT_EQ(events(), std::vector<std::string>{row.event});
        EXPECT_EQ(result.code, 1);
        EXPECT_EQ(result.message, "成功");
        EXPECT_EQ(shownMessage(), "");

        // Reset so that the code and text of the success cannot be mistaken for those of the
        // refusal.
        result = ResponseResult();
        offer(m_handler, row.mainCMD, R"({"responseCode":0,"responseMsg":"失败"})",
              with<ResponseResult>([&result](const ResponseResult& r) { result = r; }));
        if (row.needsSuccess) {
            EXPECT_TRUE(events().empty());
            EXPECT_EQ(shownMessage(), "失败");
        } else {
            EXPECT_EQ(events(), std::vector<std::string>{row.event});
            EXPECT_EQ(result.code, 0);
            EXPECT_EQ(result.message, "失败");
            EXPECT_EQ(shownMessage(), "") << "the listener reads the refusal";
        }
    }
}

// Only the first entry of talentManage is read, so the photo "second" must not appear. The
// catalogue in allmajorStyle lies next to talentManage and fills two lists that run in parallel.
TEST_F(ShopHandlerTest, TheShopProfileWithItsCatalogue) {
    const ShopInfoRes s = shop(R"({"responseCode":1,"responseMsg":"ok",
        "talentManage":[{"operation_longer":8,"reply_longer":2,"buyCount":30,"commtnCount":4,
          "fansCount":120,"photo":"p","slogan":"s","nick_name":"阿梅","audit_time":"2015-05-01",
          "score":5,"price":88.5,"sex":1,"formerly":"编辑",
          "majorStyle":[{"id":3},{"id":5},{"id":9}]},{"photo":"second"}],
        "allmajorStyle":[{"id":3,"attribute":"韩系"},{"id":5,"attribute":"欧美"},{}]})");
    EXPECT_EQ(s.code, 1);
    EXPECT_EQ(s.message, "ok");
    EXPECT_EQ(s.operation_longer, 8);
    EXPECT_EQ(s.reply_longer, 2);
    EXPECT_EQ(s.buyCount, 30);
    EXPECT_EQ(s.commtnCount, 4);
    EXPECT_EQ(s.fansCount, 120);
    EXPECT_EQ(s.photo, "p");
    EXPECT_EQ(s.slogan, "s");
    EXPECT_EQ(s.nick_name, "阿梅");
    EXPECT_EQ(s.audit_time, "2015-05-01");
    EXPECT_EQ(s.score, 5);
    EXPECT_FLOAT_EQ(s.price, 88.5f);
    EXPECT_EQ(s.sex, 1);
    EXPECT_EQ(s.formerly, "编辑");
    // The ids of the chosen styles are joined with commas: 3, 5 and 9 become "3,5,9". The 9 is
    // kept although the catalogue does not contain it.
    EXPECT_EQ(s.majorStyle, "3,5,9");
    // The empty third entry adds 0 here and an empty text to the names. It is not skipped, so one
    // index fits both lists.
    EXPECT_EQ(s.styleIds, (std::vector<int>{3, 5, 0}));
    EXPECT_EQ(s.styleNames, (std::vector<std::string>{"韩系", "欧美", ""}));
}

// A refused profile reaches the listener with its code and text and shows no message, so the
// listener must look at the code before it uses the other members.
TEST_F(ShopHandlerTest, TheShopProfileIsAnnouncedWhateverTheCode) {
    const ShopInfoRes refused = shop(R"({"responseCode":0,"responseMsg":"未开店"})");
    EXPECT_EQ(events(), std::vector<std::string>{ShopHandler::kShopInfoResult});
    EXPECT_EQ(refused.code, 0);
    EXPECT_EQ(refused.message, "未开店");
    EXPECT_EQ(shownMessage(), "");

    // A text is taken as it stands, and an array is joined from its ids. In the third row the id
    // "3" is a string and 7 is no object, so both count as 0 and with the 4 give "0,0,4". A plain
    // number such as 12 gives an empty text.
    const std::vector<std::pair<std::string, std::string>> styles = {
        {R"("majorStyle":"3,5")", "3,5"},
        {R"("majorStyle":[])", ""},
        {R"("majorStyle":[{"id":"3"},7,{"id":4}])", "0,0,4"},
        {R"("majorStyle":12)", ""},
    };
    for (const auto& [member, text] : styles) {
        // The member is spliced into the only talentManage entry, so the rows differ in nothing
        // but majorStyle.
        EXPECT_EQ(shop(R"({"responseCode":1,"talentManage":[{)" + member + "}]}").majorStyle, text)
            << member;
    }
    // No talent, a talent that is no object, and an object instead of the array all leave the
    // profile fields empty. The missing allmajorStyle leaves the catalogue empty.
    for (const std::string& talents : {std::string("[]"), std::string("[1]"), std::string("{}")}) {
        const ShopInfoRes s = shop(R"({"responseCode":1,"talentManage":)" + talents + "}");
        EXPECT_EQ(s.photo, "") << talents;
        EXPECT_TRUE(s.styleIds.empty());
    }
}

TEST_F(ShopHandlerTest, TheShopSaveAndTheStylistApplication) {
    // Besides the message, a refused save leaves a log line made of a fixed prefix and the
    // server's text.
    offer(m_handler, Cmd::kSaveShopProfile, R"({"responseCode":0,"responseMsg":"店铺未开"})");
    EXPECT_EQ(logLineStartingWith("cmd_main_save_dianpu_info:"),
              "cmd_main_save_dianpu_info:店铺未开");
    for (const int mainCMD : {Cmd::kSaveShopProfile, Cmd::kStylistApplication}) {
        // These two events carry no data, so a listener must not dereference the pointer. The
        // callback alone would prove nothing if it never ran, which is why the number of events is
        // checked as well.
        EXPECT_EQ(offer(m_handler, mainCMD, R"({"responseCode":1})",
                        [](void* data) { EXPECT_EQ(data, nullptr); }),
                  1);
        EXPECT_EQ(events().size(), 1u);
        EXPECT_EQ(offer(m_handler, mainCMD, R"({"responseCode":0,"responseMsg":"保存失败"})"), 1);
        EXPECT_TRUE(events().empty());
        EXPECT_EQ(shownMessage(), "保存失败");
    }
}

// An application answer that cannot be parsed is still claimed, but it is not silent: the user
// gets a text supplied by the client, since there is no server text to show.
TEST_F(ShopHandlerTest, AnUnreadableApplicationAnswerIsReported) {
    // Announces the parse error to the fixture before the unreadable bodies are offered.
    expectLog("GetParseError");
    for (const std::string& body : unreadableBodies()) {
        EXPECT_EQ(offer(m_handler, Cmd::kStylistApplication, body), 1);
        EXPECT_TRUE(events().empty());
        EXPECT_EQ(shownMessage(), "提交申请失败");
    }
}

TEST_F(ShopHandlerTest, TheBankListKeepsOnlyTexts) {
    BankList banks;
    offer(m_handler, Cmd::kBanks,
          R"({"responseCode":1,"bankList":["工商银行",3,"建设银行",null,""]})",
          with<BankList>([&banks](const BankList& b) { banks = b; }));
    // Of the five entries, the 3 and the null are dropped while the empty text is kept, which
    // leaves three. Positions in the result can therefore differ from those in the answer.
    EXPECT_EQ(banks, (BankList{"工商银行", "建设银行", ""}));
    // A success without a bankList array raises no event at all, unlike an empty array, which is
    // announced.
    for (const std::string& body : {std::string(R"({"responseCode":1})"),
                                    std::string(R"({"responseCode":1,"bankList":"工商银行"})")}) {
        offer(m_handler, Cmd::kBanks, body);
        EXPECT_TRUE(events().empty()) << body;
    }
    offer(m_handler, Cmd::kBanks, R"({"responseCode":0,"responseMsg":"无银行"})");
    EXPECT_EQ(shownMessage(), "无银行");
}

TEST_F(ShopHandlerTest, ClaimsOnlyItsCommands) {
    for (const int mainCMD :
         {Cmd::kPayPasswordCode, Cmd::kDeleteGarment, Cmd::kWardrobePaid, Cmd::kStylists,
          Cmd::kStyles, Cmd::kAccount, Cmd::kPaidSubAccount, Cmd::kUploadCutout, 1607}) {
        EXPECT_EQ(offer(m_handler, mainCMD, "{}"), 0) << mainCMD;
    }
    // kStylistApplication is left out on purpose of this list, because it answers an unreadable
    // body with a message; its own test above covers that.
    expectClaimedQuietly(
        m_handler,
        {Cmd::kCheckPayPasswordCode, Cmd::kSetPayPassword, Cmd::kCelebrityApplication,
         Cmd::kCertification, Cmd::kShopProfile, Cmd::kSaveShopProfile, Cmd::kBankCard, Cmd::kBanks,
         Cmd::kSaveBank, Cmd::kOpenShop, Cmd::kUploadCardFront, Cmd::kUploadCardBack});
}

}  // namespace
}  // namespace tvtest
