/*
 * Offers JSON answers to a ClothInfoHandler and checks what comes out: the kYifuDataBack event
 * with a filled YifuInfoRes, a message box text, or a refusal to take the command. SetUp
 * subscribes to the event beforehand, because the data check given to offer() runs while the event
 * is dispatched. An accepted answer gives one event, a responseCode of 0 gives just the server's
 * text, and a foreign command makes offer() return 0.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "ParserFixture.h"
#include "protocol/ClothInfoHandler.h"
#include "protocol/Cmd.h"
#include "protocol/YifuInfoRes.h"
#include "support/LogCapture.h"

namespace tvtest {
namespace {

using Texts = std::vector<std::string>;

class ClothInfoHandlerTest : public ParserFixture {
protected:
    void SetUp() override {
        ParserFixture::SetUp();
        listen({ClothInfoHandler::kYifuDataBack});
    }

    ClothInfoHandler m_handler;
};

TEST_F(ClothInfoHandlerTest, TheGarmentsTagsAsTheServerWritesThem) {
    offer(m_handler, Cmd::kGarmentInfo, R"({"responseCode":1,"responseMsg":"ok","apparelInfo":{
            "imageUrl":"http://s.test/g.jpg","type":"上衣","style":"修身","season":"春,秋",
            "pattern":"条纹","loveDegree":4,"priceInterval":"100-300"}})",
          with<YifuInfoRes>([](const YifuInfoRes& garment) {
              EXPECT_EQ(garment.imageUrl, "http://s.test/g.jpg");
              EXPECT_EQ(garment.type, "上衣");
              EXPECT_EQ(garment.style, "修身");
              EXPECT_EQ(garment.season, "春,秋");
              EXPECT_EQ(garment.pattern, "条纹");
              EXPECT_EQ(garment.loveDegree, 4);
              EXPECT_EQ(garment.priceInterval, "100-300");
          }));
    EXPECT_EQ(events(), Texts{ClothInfoHandler::kYifuDataBack});
    // The logged line joins the command number and the answer's responseMsg, here 165 and ok.
    EXPECT_EQ(logLineStartingWith("cmd_main_cloth_info:"), "cmd_main_cloth_info:165-->ok");
}

TEST_F(ClothInfoHandlerTest, MissingOrOddMembersGiveDefaults) {
    // The bodies lack apparelInfo, hold an array in its place, or hold members of the wrong kind.
    // A number for type reads as an empty text, and the text "4" for loveDegree reads as 0 instead
    // of being converted.
    for (const char* body :
         {R"({"responseCode":1})", R"({"responseCode":1,"apparelInfo":[1]})",
          R"({"responseCode":1,"apparelInfo":{"type":800020,"loveDegree":"4"}})"}) {
        SCOPED_TRACE(body);
        offer(m_handler, Cmd::kGarmentInfo, body, with<YifuInfoRes>([](const YifuInfoRes& garment) {
                  EXPECT_EQ(garment.type, "");
                  EXPECT_EQ(garment.loveDegree, 0);
                  EXPECT_EQ(garment.imageUrl, "");
              }));
        EXPECT_EQ(events(), Texts{ClothInfoHandler::kYifuDataBack});
    }
}

TEST_F(ClothInfoHandlerTest, ARefusalShowsTheServersText) {
    offer(m_handler, Cmd::kGarmentInfo,
          R"({"responseCode":0,"responseMsg":"no garment","apparelInfo":{}})");
    EXPECT_TRUE(events().empty());
    EXPECT_EQ(shownMessage(), "no garment");
}

TEST_F(ClothInfoHandlerTest, ClaimsOnlyItsCommandAndBadBodiesQuietly) {
    expectLog("GetParseError");
    for (const int mainCMD :
         {Cmd::kBodyShow, Cmd::kAccountCheck, Cmd::kSaveModelBody, Cmd::kHeadShow})
        EXPECT_EQ(offer(m_handler, mainCMD, R"({"responseCode":1})"), 0) << mainCMD;
    expectClaimedQuietly(m_handler, std::array{Cmd::kGarmentInfo});
}

TEST_F(ClothInfoHandlerTest, TheDemoServersGarmentIsComplete) {
    offer(
        m_handler, Cmd::kGarmentInfo, demoAnswer("165-garment-info"),
        with<YifuInfoRes>([](const YifuInfoRes& g) {
            // Looks at the picture's prefix and at whether the rest is filled, not at exact
            // values, so the demo garment can change without breaking the test.
            EXPECT_TRUE(g.imageUrl.starts_with("http://demo.test/images/garment-"));
            for (const std::string& text : {g.type, g.style, g.season, g.pattern, g.priceInterval})
                EXPECT_FALSE(text.empty());
            EXPECT_NE(g.loveDegree, 0);
        }));
    EXPECT_EQ(events(), Texts{ClothInfoHandler::kYifuDataBack});
}

}  // namespace
}  // namespace tvtest
