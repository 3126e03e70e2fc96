/*
 * Checks how MyOrderChangeHandler turns the answer to an order change into a MyOrderChangeRes and
 * one event. Any readable answer that is not a refusal reaches the listener, with orderMsg 0
 * unless the answer holds a whole number there. Only a refusal, which shows the server's text, and
 * broken JSON send no event.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ParserFixture.h"
#include "protocol/Cmd.h"
#include "protocol/MyOrderChangeHandler.h"
#include "protocol/MyOrderChangeRes.h"
#include "support/LogCapture.h"

namespace tvtest::orderparsers {
namespace {

class MyOrderChangeHandlerTest : public ParserFixture {
protected:
    void SetUp() override {
        ParserFixture::SetUp();
        listen({MyOrderChangeHandler::kMyOrderChange});
    }

    MyOrderChangeHandler m_handler;
};

// Builds the payload check for a row. The code field is expected to stay 0 even when the answer's
// responseCode is 1, so orderMsg alone tells whether the change was done.
DataCheck changeIs(int orderMsg) {
    return with<MyOrderChangeRes>([orderMsg](const MyOrderChangeRes& change) {
        EXPECT_EQ(change.code, 0);
        EXPECT_EQ(change.orderMsg, orderMsg);
    });
}

TEST_F(MyOrderChangeHandlerTest, CancelAndDelete) {
    const std::string event = MyOrderChangeHandler::kMyOrderChange;
    // Each row gives a label, command, body, expected event, payload check and shown text; an
    // empty event means none may be heard. The array root holds a valid object, but it is not
    // searched, so orderMsg is 0 and not 1. The 100000 brackets nest 50000 levels deep, where a
    // parser recursing once per level could exhaust the stack. A quoted "1" is not converted to a
    // number.
    const std::vector<AnswerRow> rows = {
        {"done",
         Cmd::kOrderChange,
         R"({"responseCode":1,"orderMsg":1})",
         event,
         changeIs(1),
         "",
         {}},
        {"not done", Cmd::kOrderChange, R"({"responseCode":1})", event, changeIs(0), "", {}},
        {"refused",
         Cmd::kOrderChange,
         R"({"responseCode":0,"responseMsg":"paid"})",
         "",
         {},
         "paid",
         {}},
        {"array root",
         Cmd::kOrderChange,
         R"([{"responseCode":1,"orderMsg":1}])",
         event,
         changeIs(0),
         "",
         {}},
        {"text root", Cmd::kOrderChange, R"("x")", event, changeIs(0), "", {}},
        {"deep root",
         Cmd::kOrderChange,
         std::string(50000, '[') + std::string(50000, ']'),
         event,
         changeIs(0),
         "",
         {}},
        {"message of another kind",
         Cmd::kOrderChange,
         R"({"responseCode":1,"orderMsg":"1"})",
         event,
         changeIs(0),
         "",
         {}},
    };
    runRows(m_handler, rows);
}

TEST_F(MyOrderChangeHandlerTest, ClaimsOnlyItsCommandAndUnreadableBodiesQuietly) {
    for (const int mainCMD : {Cmd::kDecorationPackages, Cmd::kOrderTrack, Cmd::kMyOrders})
        EXPECT_EQ(offer(m_handler, mainCMD, "{}"), 0);
    // An answer that is no object still reaches the screen as "not done" (tested above).
    expectClaimedQuietly(m_handler, {Cmd::kOrderChange}, brokenJson());
}

}  // namespace
}  // namespace tvtest::orderparsers
