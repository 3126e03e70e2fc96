/*
 * Checks that a DarenListFilterHandler claims none of the commands offered, whether the body is
 * JSON or not, and shows no message.
 */
#include <gtest/gtest.h>

#include "ParserFixture.h"
#include "protocol/Cmd.h"
#include "protocol/DarenListFilterHandler.h"

namespace tvtest {
namespace {

// Adds nothing to ParserFixture but gives these tests their own suite name.
class DarenListFilterHandlerTest : public ParserFixture {};

TEST_F(DarenListFilterHandlerTest, TakesNoAnswer) {
    DarenListFilterHandler handler;
    for (const int mainCMD :
         {0, Cmd::kStylists, Cmd::kStyles, Cmd::kCelebrities, Cmd::kUploadCertification}) {
        EXPECT_EQ(offer(handler, mainCMD, R"({"responseCode":1})"), 0) << mainCMD;
        EXPECT_EQ(offer(handler, mainCMD, "not json"), 0) << mainCMD;
    }
    EXPECT_EQ(shownMessage(), "");
}

}  // namespace
}  // namespace tvtest
