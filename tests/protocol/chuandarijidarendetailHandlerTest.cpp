/*
 * Checks the handler that answers two commands, a stylist's diary and the deletion of a diary.
 * Each body is offered to the handler, and a typed listener takes the event's payload: a whole
 * object for the diary, a plain int for the deletion. Refusals must raise no event and show the
 * server's message instead. The event record is expected to hold just the latest offer's events,
 * which is why counts of one recur after several offers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ParserFixture.h"
#include "app/AppConfig.h"
#include "protocol/Cmd.h"
#include "protocol/DarenWearDetail.h"
#include "protocol/chuandarijidarendetailHandler.h"

namespace tvtest {
namespace {

class chuandarijidarendetailHandlerTest : public ParserFixture {
protected:
    void SetUp() override {
        ParserFixture::SetUp();
        // Registered after the base set-up and before a test body runs, so events() can report
        // both names.
        listen({chuandarijidarendetailHandler::kDarenDiaryDetail,
                chuandarijidarendetailHandler::kDiaryDelete});
    }

    chuandarijidarendetailHandler m_handler;
};

TEST_F(chuandarijidarendetailHandlerTest, AStylistsDiary) {
    DarenWearDetail d;
    offer(m_handler, Cmd::kStylistDiary,
          R"({"responseCode":1,"wearDetail":{"message":"m","nick_name":"nn",
        "collocationImageUrl":"c","name":"n","date":"昨天","orderId":"O3","demand":"d",
        "approverPhoto":"ap","photo":"p","userType":1,"isSend":1,"fansCount":5,"buyCount":6,
        "isFans":1,"approver":8,"followers":9}})",
          with<DarenWearDetail>([&d](const DarenWearDetail& detail) { d = detail; }));
    EXPECT_EQ(events(), std::vector<std::string>{chuandarijidarendetailHandler::kDarenDiaryDetail});
    EXPECT_EQ(d.message, "m");
    EXPECT_EQ(d.nick_name, "nn");
    EXPECT_EQ(d.collocationImageUrl, "c");
    EXPECT_EQ(d.name, "n");
    EXPECT_EQ(d.date, "昨天");
    EXPECT_EQ(d.orderId, "O3");
    EXPECT_EQ(d.demand, "d");
    EXPECT_EQ(d.approverPhoto, "ap");
    EXPECT_EQ(d.photo, "p");
    EXPECT_EQ(d.userType, 1);
    EXPECT_EQ(d.isSend, 1);
    EXPECT_EQ(d.fansCount, 5);
    EXPECT_EQ(d.buyCount, 6);
    EXPECT_EQ(d.isFans, 1);
    EXPECT_EQ(d.approver, 8);
    EXPECT_EQ(d.followers, 9);

    // A wearDetail of the wrong kind still announces a diary with default fields.
    offer(m_handler, Cmd::kStylistDiary, R"({"responseCode":1,"wearDetail":"x"})",
          with<DarenWearDetail>([](const DarenWearDetail& detail) {
              EXPECT_EQ(detail.orderId, "");
              EXPECT_EQ(detail.followers, 0);
          }));
    // The checks in the lambda run only if the event arrives, so this count keeps them from being
    // skipped unnoticed.
    EXPECT_EQ(events().size(), 1u);
}

TEST_F(chuandarijidarendetailHandlerTest, AStylistsDiaryRefusalIsAMessageBox) {
    // Set before the offer so that the refusal is handled with this setting in force.
    APP_DEBUG = 0;
    EXPECT_EQ(offer(m_handler, Cmd::kStylistDiary, R"({"responseCode":0,"responseMsg":"已删除"})"),
              1);
    EXPECT_TRUE(events().empty());
    EXPECT_EQ(shownMessage(), "已删除") << "shown as sent, not as the network text";
}

TEST_F(chuandarijidarendetailHandlerTest, ADeletionCarriesItsFlagInTheDataWord) {
    // One answer to a deletion and its expected outcome; word has a meaning only where announced
    // is true.
    struct Row {
        std::string body;
        bool announced;
        int word;
        std::string message;
    };
    // Numbers pass through unchanged, including 0 and -7. An absent isDele and the string "0" both
    // give 1, so a quoted number is not converted. In the last row responseCode 0 wins over the
    // isDele that is present.
    const std::vector<Row> rows = {
        {R"({"responseCode":1,"isDele":0})", true, 0, ""},
        {R"({"responseCode":1,"isDele":3})", true, 3, ""},
        {R"({"responseCode":1})", true, 1, ""},
        {R"({"responseCode":1,"isDele":"0"})", true, 1, ""},
        {R"({"responseCode":1,"isDele":-7})", true, -7, ""},
        {R"({"responseCode":0,"responseMsg":"删除失败","isDele":1})", false, 0, "删除失败"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.body);
        // A value none of the rows expects, so a listener that did not run cannot pass for one
        // that received 0 or 1.
        int word = -100;
        EXPECT_EQ(offer(m_handler, Cmd::kDeleteDiary, row.body,
                        with<int>([&word](const int& deleted) { word = deleted; })),
                  1);
        EXPECT_EQ(events().size(), row.announced ? 1u : 0u);
        // After a refusal word still holds -100, so comparing it with the row's 0 would fail.
        if (row.announced) {
            EXPECT_EQ(word, row.word);
        }
        // Checked in each row: a successful deletion must leave the message empty.
        EXPECT_EQ(shownMessage(), row.message);
    }
}

TEST_F(chuandarijidarendetailHandlerTest, ClaimsOnlyItsCommands) {
    // The first two commands are diary requests too, yet they have to be left alone with a 0.
    for (const int mainCMD : {Cmd::kDiaries, Cmd::kDiaryDetail, Cmd::kOwnerPrivacy})
        EXPECT_EQ(offer(m_handler, mainCMD, "{}"), 0);
    expectClaimedQuietly(m_handler, {Cmd::kStylistDiary, Cmd::kDeleteDiary});
}

}  // namespace
}  // namespace tvtest
