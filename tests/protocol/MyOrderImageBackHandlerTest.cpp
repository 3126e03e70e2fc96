/*
 * Checks the answers to four kinds of picture upload, which MyOrderImageBackHandler reports in
 * different ways. A certification photo sends an event with an int, the two celebrity uploads
 * succeed silently, and a published diary calls a function set through the static
 * setDiaryPublished. Refusals of all four show the server's text. Because that function is static,
 * the fixture sets it before each test and clears it afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ParserFixture.h"
#include "protocol/Cmd.h"
#include "protocol/MyOrderImageBackHandler.h"

namespace tvtest::orderparsers {
namespace {

class MyOrderImageBackHandlerTest : public ParserFixture {
protected:
    void SetUp() override {
        ParserFixture::SetUp();
        listen({MyOrderImageBackHandler::kMyOrderImageBack});
        // The lambda holds this fixture's address, while the static setting outlives the fixture.
        MyOrderImageBackHandler::setDiaryPublished([this] { ++m_published; });
    }

    void TearDown() override {
        // Without this reset, a diary answer in a later test could call into a destroyed fixture.
        MyOrderImageBackHandler::setDiaryPublished({});
        ParserFixture::TearDown();
    }

    MyOrderImageBackHandler m_handler;
    int m_published = 0;
};

// The listener gets the answer's orderMsg as a plain int: 1 when the server sends 1, and 0 when
// the field is missing.
DataCheck storedIs(int expected) {
    return with<int>([expected](const int& stored) { EXPECT_EQ(stored, expected); });
}

TEST_F(MyOrderImageBackHandlerTest, UploadAnswers) {
    const std::string ok = R"({"responseCode":1})";
    // Code 2 is refused just like code 0. The accepted diary is left out of the rows because its
    // only effect is the counter, checked separately below.
    const std::vector<AnswerRow> rows = {
        {"certification photo",
         Cmd::kUploadCertification,
         R"({"responseCode":1,"orderMsg":1})",
         MyOrderImageBackHandler::kMyOrderImageBack,
         storedIs(1),
         "",
         {}},
        {"certification without message",
         Cmd::kUploadCertification,
         ok,
         MyOrderImageBackHandler::kMyOrderImageBack,
         storedIs(0),
         "",
         {}},
        {"certification refused",
         Cmd::kUploadCertification,
         R"({"responseCode":0,"responseMsg":"big"})",
         "",
         {},
         "big",
         {}},
        {"celebrity head", Cmd::kUploadCelebrityHead, ok, "", {}, "", {}},
        {"celebrity head refused",
         Cmd::kUploadCelebrityHead,
         R"({"responseCode":2,"responseMsg":"h"})",
         "",
         {},
         "h",
         {}},
        {"celebrity show", Cmd::kUploadCelebrityShow, ok, "", {}, "", {}},
        {"celebrity show refused",
         Cmd::kUploadCelebrityShow,
         R"({"responseCode":0,"responseMsg":"s"})",
         "",
         {},
         "s",
         {}},
        {"diary refused",
         Cmd::kUploadDiary,
         R"({"responseCode":0,"responseMsg":"d"})",
         "",
         {},
         "d",
         {}},
    };
    runRows(m_handler, rows);
    // The rows include a refused diary, so this shows that a refusal does not close the diary
    // screens.
    EXPECT_EQ(m_published, 0);

    EXPECT_EQ(offer(m_handler, Cmd::kUploadDiary, ok), 1);
    EXPECT_EQ(m_published, 1) << "a published diary closes the diary screens";
    EXPECT_TRUE(m_heard.empty());
}

TEST_F(MyOrderImageBackHandlerTest, APublishedDiaryWithoutScreensIsHarmless) {
    // An empty function stands for no open diary screen; the answer is still claimed.
    MyOrderImageBackHandler::setDiaryPublished({});
    EXPECT_EQ(offer(m_handler, Cmd::kUploadDiary, R"({"responseCode":1})"), 1);
    // The hand-over may clear itself while it runs.
    MyOrderImageBackHandler::setDiaryPublished([this] {
        // Counting comes first, since the reset on the next line may destroy this lambda and its
        // captured pointer. The handler has to survive its function being replaced during the
        // call.
        ++m_published;
        MyOrderImageBackHandler::setDiaryPublished({});
    });
    offer(m_handler, Cmd::kUploadDiary, R"({"responseCode":1})");
    offer(m_handler, Cmd::kUploadDiary, R"({"responseCode":1})");
    // Two diaries were published, but the first call removed the function, so the second finds
    // none.
    EXPECT_EQ(m_published, 1);
}

TEST_F(MyOrderImageBackHandlerTest, ClaimsOnlyItsCommandsAndBadBodiesQuietly) {
    for (const int mainCMD : {Cmd::kUploadShare, 100000, Cmd::kUploadCardBack})
        EXPECT_EQ(offer(m_handler, mainCMD, "{}"), 0);
    const std::vector<int> commands = {Cmd::kUploadDiary, Cmd::kUploadCelebrityShow,
                                       Cmd::kUploadCelebrityHead, Cmd::kUploadCertification};
    expectClaimedQuietly(m_handler, commands, unreadableBodies());
    expectClaimedQuietly(m_handler, commands, nonObjectRoots());
    // No bad diary body may pass for a published one.
    EXPECT_EQ(m_published, 0);
}

}  // namespace
}  // namespace tvtest::orderparsers
