/*
 * Runs a FirstPageHandler through answers for two commands, the banners and the fan shows, and
 * checks what each answer causes: an event with its payload, a message box, a stored server time
 * and a log line. The fixture listens for both events and copies their payloads, and offerPage()
 * clears those copies before it offers the next body. A failed banner answer stays silent, while a
 * failed fan show answer shows a text.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ParserFixture.h"
#include "app/DataCenter.h"
#include "app/EventCenter.h"
#include "app/TipsManager.h"
#include "platform/engine/EventCustom.h"
#include "protocol/Cmd.h"
#include "protocol/FirstPageHandler.h"
#include "protocol/MainPageItem.h"
#include "support/LogCapture.h"

namespace tvtest {
namespace {

using Banners = FirstPageHandler::BannerList;

// The tiles of one answer, copied while it is dispatched.
using Tiles = std::vector<MainPageItem>;

// One offered answer with the outcome expected of it. An empty checkTiles means that the tiles are
// not looked at.
struct Row {
    const char* label;
    int mainCMD;
    int subCMD;
    std::string body;
    std::string event;  // "" when none is dispatched
    Banners banners;    // what BROADCAST_SUCCESS carried
    std::function<void(const Tiles&)> checkTiles;
    std::string message;  // the message box text, "" when none
};

class FirstPageHandlerTest : public ParserFixture {
protected:
    void SetUp() override {
        ParserFixture::SetUp();
        EventCenter* events = EventCenter::getInstance();
        // Both listeners note the event name in m_heard next to the payload, so a test can check
        // which events came, and how often, as well as what they carried.
        events->listen(FirstPageHandler::kBroadcastSuccess, [this](const Banners& banners) {
            m_heard.push_back(FirstPageHandler::kBroadcastSuccess);
            m_banners = banners;
        });
        events->listen(FirstPageHandler::kFirstPageImages,
                       [this](const FirstPageHandler::MainPageList& items) {
                           m_heard.push_back(FirstPageHandler::kFirstPageImages);
                           // The list holds pointers, so the items are copied by value and the
                           // later checks don't depend on how long the handler keeps them.
                           for (const MainPageItem* item : items) m_tiles.push_back(*item);
                       });
    }

    // One answer, with what the last one carried forgotten.
    int offerPage(int mainCMD, int subCMD, const std::string& body) {
        // m_tiles is only ever appended to by the listener, so without this the tiles of one row
        // would be counted again in the next.
        m_banners.clear();
        m_tiles.clear();
        return offer(m_handler, mainCMD, body, {}, subCMD);
    }

    FirstPageHandler m_handler;
    Banners m_banners;
    Tiles m_tiles;
};

const char* const kBanner = FirstPageHandler::kBroadcastSuccess;
const char* const kTiles = FirstPageHandler::kFirstPageImages;

TEST_F(FirstPageHandlerTest, AnswersToEventsRecordsAndMessages) {
    const std::vector<Row> rows = {
        {"banners",
         Cmd::kBanners,
         -1,
         R"({"responseCode":1,"ads":[["http://a/1.png","spring"],["http://a/2.png","x",3]]})",
         kBanner,
         {"http://a/1.png", "http://a/2.png"},
         {},
         ""},
        {"banner entries without a picture",
         Cmd::kBanners,
         -1,
         R"({"responseCode":1,"ads":[["","x"],["http://a/1.png"],"http://a/2.png",[7,"x"],{"u":1},["http://a/3.png",""]]})",
         kBanner,
         {"http://a/3.png"},
         {},
         ""},
        {"no banners", Cmd::kBanners, -1, R"({"responseCode":1,"ads":[]})", kBanner, {}, {}, ""},
        {"banners not a list",
         Cmd::kBanners,
         -1,
         R"({"responseCode":1,"ads":{"a":1}})",
         "",
         {},
         {},
         ""},
        {"banners refused quietly",
         Cmd::kBanners,
         -1,
         R"({"responseCode":0,"responseMsg":"no ads","ads":[["u","x"]]})",
         "",
         {},
         {},
         ""},
        {"fan shows",
         Cmd::kFanShows,
         2,
         R"({"responseCode":1,"systemTime":"2015-06-01 10:30","orderData":[{"bStarIcon":1,"collocationImageUrl":"http://a/o.jpg","photo":"http://a/p.png","nick_name":"林青","followers":12,"orderId":"FS1","base_info_id":1001,"sendFlowersCount":2}]})",
         kTiles,
         {},
         [](const Tiles& tiles) {
             // ASSERT leaves only this lambda, which is enough to keep tiles[0] from being read
             // when the list is empty.
             ASSERT_EQ(tiles.size(), 1u);
             const MainPageItem& tile = tiles[0];
             EXPECT_EQ(tile.bStarIcon, 1);
             EXPECT_EQ(tile.collocationImageUrl, "http://a/o.jpg");
             EXPECT_EQ(tile.photo, "http://a/p.png");
             EXPECT_EQ(tile.nick_name, "林青");
             EXPECT_EQ(tile.followers, 12);
             // The 2 comes from the subCMD given with the offer, as the body has no such member.
             EXPECT_EQ(tile.subCMD, 2);
             EXPECT_EQ(tile.orderId, "FS1");
             EXPECT_EQ(tile.base_info_id, 1001);
             // The count of 2 becomes a flag. The next row shows that 0 or a missing count gives
             // false.
             EXPECT_TRUE(tile.sendFlowers);
             EXPECT_EQ(tile.systemTime, "2015-06-01 10:30");
         },
         ""},
        {"fan show defaults, non-objects skipped",
         Cmd::kFanShows,
         0,
         R"({"responseCode":1,"orderData":[{},7,"x",{"bStarIcon":"1","followers":"3","sendFlowersCount":0}]})",
         kTiles,
         {},
         [](const Tiles& tiles) {
             // The 7 and the "x" are skipped, which leaves two of the four entries.
             ASSERT_EQ(tiles.size(), 2u);
             for (const MainPageItem& tile : tiles) {
                 // The default is 3, not 0, and the text "1" gets it as well because it isn't
                 // converted to a number.
                 EXPECT_EQ(tile.bStarIcon, 3);
                 EXPECT_EQ(tile.followers, 0);
                 EXPECT_EQ(tile.base_info_id, 0);
                 EXPECT_FALSE(tile.sendFlowers);
                 EXPECT_EQ(tile.orderId, "");
                 EXPECT_EQ(tile.systemTime, "");
             }
         },
         ""},
        {"no fan shows",
         Cmd::kFanShows,
         3,
         R"({"responseCode":1,"systemTime":"t"})",
         kTiles,
         {},
         [](const Tiles& tiles) { EXPECT_TRUE(tiles.empty()); },
         ""},
        {"fan shows refused",
         Cmd::kFanShows,
         0,
         R"({"responseCode":0,"responseMsg":"busy","orderData":[{}]})",
         "",
         {},
         {},
         "busy"},
        {"fan shows unreadable",
         Cmd::kFanShows,
         0,
         "{\"responseCode\":1,",
         "",
         {},
         {},
         FirstPageHandler::kFanShowFailText},
        {"fan shows not an object",
         Cmd::kFanShows,
         0,
         "[{\"orderId\":\"FS1\"}]",
         "",
         {},
         {},
         FirstPageHandler::kFanShowFailText},
    };
    // The truncated fan show body makes the parser report its error in the log.
    expectLog("GetParseError");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        // Every row expects 1, since a refused or unreadable answer still belongs to this handler.
        EXPECT_EQ(offerPage(row.mainCMD, row.subCMD, row.body), 1);
        EXPECT_EQ(events(), row.event.empty() ? std::vector<std::string>{}
                                              : std::vector<std::string>{row.event});
        // m_banners is filled by the banner event alone, so it is compared only in rows that
        // expect that event.
        if (row.event == kBanner) {
            EXPECT_EQ(m_banners, row.banners);
        }
        if (row.checkTiles) row.checkTiles(m_tiles);
        EXPECT_EQ(shownMessage(), row.message);
    }
}

TEST_F(FirstPageHandlerTest, TheServerTimeOfAGoodPageIsKept) {
    DataCenter* user = DataCenter::getInstance();
    offerPage(Cmd::kFanShows, 0,
              R"({"responseCode":1,"systemTime":"2015-06-01 10:30","orderData":[]})");
    // An accepted page stores its time even when it lists no shows.
    EXPECT_EQ(user->m_systemTime, "2015-06-01 10:30");
    offerPage(Cmd::kFanShows, 0, R"({"responseCode":0,"systemTime":"2016-01-01 00:00"})");
    EXPECT_EQ(user->m_systemTime, "2015-06-01 10:30") << "a refused page changes nothing";
    offerPage(Cmd::kFanShows, 0, R"({"responseCode":1})");
    // An accepted page without a systemTime overwrites the stored time with an empty text instead
    // of keeping the old one.
    EXPECT_EQ(user->m_systemTime, "");
}

TEST_F(FirstPageHandlerTest, BothAnswersAreLoggedWithTheirBodies) {
    offerPage(Cmd::kBanners, -1, R"({"responseCode":0})");
    // The two log lines differ in their arrows, "-->" for banners and "->" for fan shows, and both
    // carry the command number and the raw body.
    EXPECT_EQ(logLineStartingWith("cmd_main_broadcast:"),
              R"(cmd_main_broadcast:219-->{"responseCode":0})");
    offerPage(Cmd::kFanShows, 1, R"({"responseCode":0})");
    EXPECT_EQ(logLineStartingWith("cmd_main_firstPageImg:"),
              R"(cmd_main_firstPageImg:220->{"responseCode":0})");
}

TEST_F(FirstPageHandlerTest, OtherCommandsAreLeftToTheOtherParsers) {
    // 218 lies directly below the banner command 219, so a claim by a range that starts too low
    // would show here.
    for (const int mainCMD :
         {0, 1, 218, Cmd::kFanShowPage, Cmd::kGiveFlower, Cmd::kFanShowList, Cmd::kVersion})
        EXPECT_EQ(offerPage(mainCMD, -1, "{}"), 0);
    EXPECT_TRUE(events().empty());
}

TEST_F(FirstPageHandlerTest, BadBodiesNeverCrashAndShowOnlyTheFanShowFailure) {
    expectClaimedQuietly(m_handler, {Cmd::kBanners}, unreadableBodies(), "", 0);
    // These bodies are valid JSON with nulls and wrong kinds where lists, entries and texts
    // belong. They exercise the reading of members, while the unreadable bodies added below
    // exercise the parsing.
    std::vector<std::string> bodies = {
        R"({"responseCode":1,"ads":null,"orderData":null})",
        R"({"responseCode":1,"ads":[[null,null],[[],{}]],"orderData":[[],null,{"orderId":7}]})",
    };
    // Both iterators must point into one container, so unreadableBodies() has to return a
    // reference to a lasting list and not a fresh copy for each call.
    bodies.insert(bodies.end(), unreadableBodies().begin(), unreadableBodies().end());
    for (const int mainCMD : {Cmd::kBanners, Cmd::kFanShows}) {
        for (const std::string& body : bodies) {
            SCOPED_TRACE(std::to_string(mainCMD) + " " + body.substr(0, 40));
            EXPECT_EQ(offerPage(mainCMD, 0, body), 1);
            const std::string shown = shownMessage();
            if (mainCMD == Cmd::kBanners) {
                EXPECT_EQ(shown, "");
            } else {
                // A readable body with unusable members may pass without a message, but no text
                // other than the fixed failure text may appear.
                EXPECT_TRUE(shown.empty() || shown == FirstPageHandler::kFanShowFailText);
            }
        }
    }
    // Calls doRes directly in order to hand it a null buffer. That is still claimed with 1 and
    // reported like an unreadable body.
    std::vector<char>* none = nullptr;
    EXPECT_EQ(m_handler.doRes(Cmd::kFanShows, 0, none, ""), 1);
    EXPECT_EQ(shownMessage(), FirstPageHandler::kFanShowFailText);
}

}  // namespace
}  // namespace tvtest
