/*
 * Feeds JSON answers to a YiguiHandler and checks what comes out: the event, the data it carries,
 * the message box text, the log line and the decoration packages stored in DataCenter. Each test
 * passes a command, a body and sometimes a sub-command and tag to offer(), whose check inspects
 * the event data while it is delivered. events() and shownMessage() are read afterwards and tell
 * about the latest offer, so they have to be read before the next one. Package answers differ:
 * their event carries no data, and the tests look up the records in the shared user state.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ParserFixture.h"
#include "app/DataCenter.h"
#include "app/EventCenter.h"
#include "protocol/BiaoQianQueryRes.h"
#include "protocol/Cmd.h"
#include "protocol/ResponseResult.h"
#include "protocol/YiGuiRes.h"
#include "protocol/YiGuiStyle.h"
#include "protocol/YiguiHandler.h"
#include "support/LogCapture.h"

namespace tvtest {
namespace {

using Texts = std::vector<std::string>;

// The commands that BadBodiesAreClaimedQuietly puts through the unreadable bodies. A new command
// needs an entry here as well, since no other test in these fixtures feeds it those bodies.
const int kCommands[] = {Cmd::kWardrobeTip,     Cmd::kWardrobe,          Cmd::kDeleteGarment,
                         Cmd::kGarmentTags,     Cmd::kSaveTags,          Cmd::kDecorationPackages,
                         Cmd::kBatchCutout,     Cmd::kCancelBatchCutout, Cmd::kApplyDecoration,
                         Cmd::kGarmentPictures, Cmd::kExpandWardrobe,    Cmd::kUploadGarment,
                         Cmd::kUploadCutout};

// One answer and the outcome expected from it. A row without an event has a null event and an
// empty check, written {} in the tables.
struct Row {
    // Sub-command and tag come last with defaults, so only rows that depend on them spell them
    // out. The parameters share their names with the members; inside the initializers the name
    // means the parameter, which is what gets moved from.
    Row(const char* label, int mainCMD, std::string body, const char* event, DataCheck check,
        std::string message, int subCMD = -1, std::string tag = "")
        : label(label),
          mainCMD(mainCMD),
          body(std::move(body)),
          event(event),
          check(std::move(check)),
          message(std::move(message)),
          subCMD(subCMD),
          tag(std::move(tag)) {}

    // Goes into the scoped trace, so a failure inside run() tells which row it came from.
    const char* label;
    int mainCMD;
    std::string body;
    const char* event;  // null when none is dispatched
    // Runs on the event data. An empty check asserts nothing, while noData() asserts that the
    // pointer is null.
    DataCheck check;
    std::string message;  // the message box text, "" when none
    // Comes back as text in the batch order event: 9 gives "9", and the default gives "-1".
    int subCMD;
    // The request's own text, which the deletion event hands back as its data: tag "77" arrives as
    // "77".
    std::string tag;
};

// The expected texts are captured by value because the check runs later, when the caller's
// temporary list is gone. Whole vectors are compared, so order and length count too.
DataCheck textsAre(const Texts& expected) {
    return with<Texts>([expected](const Texts& texts) { EXPECT_EQ(texts, expected); });
}

// For events that only announce success: data that is present by mistake fails the test.
DataCheck noData() {
    return [](void* data) { EXPECT_EQ(data, nullptr); };
}

// Exact float comparison is fine here, because the prices in the rows are small whole numbers,
// which a float holds without rounding.
DataCheck tagsAre(float low, float high) {
    return with<BiaoQianQueryRes>([=](const BiaoQianQueryRes& tags) {
        EXPECT_EQ(tags.priceLow, low);
        EXPECT_EQ(tags.priceHigh, high);
    });
}

// Mixes good entries with ones to be dropped: the bare 7 among the garments, "x" among the
// attribute groups, type 1 in an element list and type 4 in an attribute list. Two configurations
// both name element type 4, which shows that the later one wins, and garment 12 has nothing but
// its id, to show the defaults.
const char* const kFullPage = R"({"responseCode":1,"responseMsg":"ok","nick_name":"小雅",
  "photo":"http://s.test/me.png",
  "userWardrobeLlist":[
    {"imageUrl":"http://s.test/1.jpg","prior":1,"isShow":1,"apparelId":11,"type":800020,"dispose":1},
    7,
    {"apparelId":12}],
  "WardrobeUserConfigList":[
    {"element":[{"type":4,"url":"top-a"},{"type":5,"url":"bottom"},{"type":1,"url":"ignored"}],
     "wardrobeAttribute":[[{"type":1,"url":"body"},{"type":2,"url":"left"}],"x",[{"type":3,"url":"right"},{"type":4,"url":"ignored"}]]},
    {"element":[{"type":4,"url":"top-b"}]}]})";

class YiguiHandlerTest : public ParserFixture {
protected:
    // The base set-up comes first, then the listeners are registered. An event missing from this
    // list would not appear in events(), so a test expecting it would fail and one expecting
    // silence would pass wrongly.
    void SetUp() override {
        ParserFixture::SetUp();
        listen({YiguiHandler::kPkTip, YiguiHandler::kLookMyYiguiResult,
                YiguiHandler::kDelYifuSuccess, YiguiHandler::kBiaoQianQuerySuccess,
                YiguiHandler::kSaveBiaoQianSuccess, YiguiHandler::kYifuStyleRes,
                YiguiHandler::kPiliangKoutu, YiguiHandler::kPiliangKoutuCancel,
                YiguiHandler::kYiguiApplySuccess, YiguiHandler::kYiguiData,
                YiguiHandler::kExpandYiguiResult, YiguiHandler::kUploadYifuRes,
                YiguiHandler::kUploadKoutuRes});
    }

    // Offers the rows one after another to the same handler. Each has to be claimed, refusals
    // included, has to dispatch exactly the named event or none, and must not send a further
    // command to the server.
    void run(const std::vector<Row>& rows) {
        for (const Row& row : rows) {
            SCOPED_TRACE(row.label);
            // 1 means the handler claimed the command; 0 would leave it to other parsers.
            EXPECT_EQ(offer(m_handler, row.mainCMD, row.body, row.check, row.subCMD, row.tag), 1);
            // A null event turns into an empty list, so an unexpected event fails the row as well.
            EXPECT_EQ(events(), row.event ? Texts{row.event} : Texts{});
            EXPECT_EQ(shownMessage(), row.message);
            EXPECT_TRUE(sentCommands().empty());
        }
    }

    YiguiHandler m_handler;
};

// Covers the three ways an answer is judged. Most commands dispatch on responseCode 1 and
// otherwise show responseMsg in the message box. Deletion goes by ordresStatus instead, so
// responseCode 0 with ordresStatus 1 still counts as deleted. Expansion and both uploads dispatch
// in either case and carry code and text in the event data, which is why their refusal rows expect
// an empty message box.
TEST_F(YiguiHandlerTest, AnswersToEventsAndMessages) {
    // The batch order time loses its last four characters: "2015-06-01 10:30:00.000" has 23 and
    // keeps 19, which drops ".000". They are counted as characters, not bytes, so the six of
    // "六月一日十点" become "六月", and a text of just four, "1030", stays whole. In the picture list,
    // entries that are no object or have no address are skipped, and a content that is no list
    // gives neither event nor message.
    run({
        {"tip", Cmd::kWardrobeTip, R"({"responseCode":1,"pointOut1":"多了一件","pointOut2":"b"})",
         YiguiHandler::kPkTip, textIs("多了一件"), ""},
        {"tip falls back", Cmd::kWardrobeTip,
         R"({"responseCode":1,"pointOut1":"","pointOut2":"b"})", YiguiHandler::kPkTip, textIs("b"),
         ""},
        {"tip empty", Cmd::kWardrobeTip, R"({"responseCode":1})", YiguiHandler::kPkTip, textIs(""),
         ""},
        {"tip refused",
         Cmd::kWardrobeTip,
         R"({"responseCode":0,"responseMsg":"no tip"})",
         nullptr,
         {},
         "no tip"},
        {"deleted", Cmd::kDeleteGarment, R"({"responseCode":0,"ordresStatus":1})",
         YiguiHandler::kDelYifuSuccess, textIs("77"), "", -1, "77"},
        {"not deleted",
         Cmd::kDeleteGarment,
         R"({"responseCode":1,"responseMsg":"in use","ordresStatus":0})",
         nullptr,
         {},
         "in use",
         -1,
         "77"},
        {"deletion without status",
         Cmd::kDeleteGarment,
         R"({"responseCode":1,"responseMsg":"?"})",
         nullptr,
         {},
         "?",
         -1,
         "77"},
        {"tags saved", Cmd::kSaveTags, R"({"responseCode":1})", YiguiHandler::kSaveBiaoQianSuccess,
         noData(), ""},
        {"tags not saved",
         Cmd::kSaveTags,
         R"({"responseCode":2,"responseMsg":"bad tag"})",
         nullptr,
         {},
         "bad tag"},
        {"batch order", Cmd::kBatchCutout,
         R"({"responseCode":1,"orderInfo":{"id":"PL-1","createtime":"2015-06-01 10:30:00.000"}})",
         YiguiHandler::kPiliangKoutu, textsAre({"PL-1", "2015-06-01 10:30:00", "9"}), "", 9},
        {"batch order short time", Cmd::kBatchCutout,
         R"({"responseCode":1,"orderInfo":{"id":"PL-2","createtime":"1030"}})",
         YiguiHandler::kPiliangKoutu, textsAre({"PL-2", "1030", "-1"}), ""},
        {"batch order time in characters", Cmd::kBatchCutout,
         R"({"responseCode":1,"orderInfo":{"id":"PL-3","createtime":"六月一日十点"}})",
         YiguiHandler::kPiliangKoutu, textsAre({"PL-3", "六月", "2"}), "", 2},
        {"batch order without order", Cmd::kBatchCutout, R"({"responseCode":1})",
         YiguiHandler::kPiliangKoutu, textsAre({"", "", "3"}), "", 3},
        {"batch order refused",
         Cmd::kBatchCutout,
         R"({"responseCode":0,"responseMsg":"busy"})",
         nullptr,
         {},
         "busy"},
        {"batch cancelled", Cmd::kCancelBatchCutout, R"({"responseCode":1})",
         YiguiHandler::kPiliangKoutuCancel, noData(), ""},
        {"batch not cancelled",
         Cmd::kCancelBatchCutout,
         R"({"responseCode":0,"responseMsg":"late"})",
         nullptr,
         {},
         "late"},
        {"style applied", Cmd::kApplyDecoration, R"({"responseCode":1})",
         YiguiHandler::kYiguiApplySuccess, noData(), ""},
        {"style refused",
         Cmd::kApplyDecoration,
         R"({"responseCode":0,"responseMsg":"expired"})",
         nullptr,
         {},
         "expired"},
        {"pictures", Cmd::kGarmentPictures,
         R"({"responseCode":1,"content":[{"imageUrl":"a"},{"imageUrl":""},"b",{},{"imageUrl":"c"}]})",
         YiguiHandler::kYiguiData, textsAre({"a", "c"}), ""},
        {"pictures without list",
         Cmd::kGarmentPictures,
         R"({"responseCode":1,"content":{"imageUrl":"a"}})",
         nullptr,
         {},
         ""},
        {"pictures refused",
         Cmd::kGarmentPictures,
         R"({"responseCode":0,"responseMsg":"none"})",
         nullptr,
         {},
         "none"},
        {"expanded", Cmd::kExpandWardrobe, R"({"responseCode":1,"responseMsg":"+20"})",
         YiguiHandler::kExpandYiguiResult, resultIs(1, "+20"), ""},
        {"not expanded", Cmd::kExpandWardrobe, R"({"responseCode":0,"responseMsg":"pay first"})",
         YiguiHandler::kExpandYiguiResult, resultIs(0, "pay first"), ""},
        {"uploaded", Cmd::kUploadGarment, R"({"responseCode":1})", YiguiHandler::kUploadYifuRes,
         resultIs(1, ""), ""},
        {"upload refused", Cmd::kUploadGarment, R"({"responseCode":3,"responseMsg":"full"})",
         YiguiHandler::kUploadYifuRes, resultIs(3, "full"), ""},
        {"cut-out uploaded", Cmd::kUploadCutout, R"({"responseCode":1,"responseMsg":"ok"})",
         YiguiHandler::kUploadKoutuRes, resultIs(1, "ok"), ""},
        {"cut-out refused", Cmd::kUploadCutout, R"({"responseCode":0})",
         YiguiHandler::kUploadKoutuRes, resultIs(0, ""), ""},
    });
}

// Follows one full answer through every part of the page object: head, garments, decorations and
// the owner.
TEST_F(YiguiHandlerTest, TheWardrobePagePassesToItsListener) {
    // take() hands the page over as a unique_ptr, so the check owns it and frees it on return;
    // with(), used for other data, only lends a reference.
    offer(m_handler, Cmd::kWardrobe, kFullPage, take<YiGuiRes>([](std::unique_ptr<YiGuiRes> page) {
              EXPECT_EQ(page->code, 1);
              EXPECT_EQ(page->message, "ok");
              EXPECT_EQ(page->nickName, "小雅");
              EXPECT_EQ(page->photo, "http://s.test/me.png");
              // An ASSERT, because the lines below index both garments. Three entries were sent
              // and the bare 7 is dropped.
              ASSERT_EQ(page->items.size(), 2u) << "an entry that is no object is left out";
              const YiGuiImg& first = *page->items[0];
              EXPECT_EQ(first.imageUrl, "http://s.test/1.jpg");
              EXPECT_EQ(first.prior, 1);
              EXPECT_EQ(first.isShow, 1);
              EXPECT_EQ(first.apparelId, 11);
              EXPECT_EQ(first.type, 800020);
              EXPECT_EQ(first.dispose, 1);
              const YiGuiImg& second = *page->items[1];
              // This entry holds only its id, so the type falls back to 0 and the address to an
              // empty text.
              EXPECT_EQ(second.apparelId, 12);
              EXPECT_EQ(second.type, 0);
              EXPECT_EQ(second.imageUrl, "");
              // The slot is the type minus one: attribute types 1 to 3 fill slots 0 to 2, element
              // types 4 and 5 fill slots 3 and 4. Slot 3 holds "top-b" because the second
              // configuration overwrites the "top-a" of the first, and not "ignored", because type
              // 4 does not count in an attribute list.
              const std::array<std::string, 5> decorations = {"body", "left", "right", "top-b",
                                                              "bottom"};
              EXPECT_EQ(page->decorationUrls, decorations);
              // Parsing leaves the fallback addresses empty, even when decorations are present.
              for (const std::string& url : page->fallbackUrls) EXPECT_EQ(url, "");
              // The answer has no member for the current type or the page index; 6 and 0 are the
              // values a new page reaches its listener with.
              EXPECT_EQ(page->currType, 6);
              EXPECT_EQ(page->pageIndex, 0);
              EXPECT_EQ(page->ownerId, 1001) << "the owner asked for, from the request's tag";
          }),
          -1, "1001");
    EXPECT_EQ(events(), Texts{YiguiHandler::kLookMyYiguiResult});
    // The line is made of a fixed prefix, the command number 139, an arrow and the server's
    // responseMsg.
    EXPECT_EQ(logLineStartingWith("cmd_main_look_yigui:"), "cmd_main_look_yigui:139----->ok");
}

// A nickname saved in Latin-1 costs one character, not the page.
TEST_F(YiguiHandlerTest, APageWithOneBadByteArrivesWhole) {
    std::string page = kFullPage;
    const size_t nick = page.find("小雅");
    // Without this guard a changed sample page would make replace() throw instead of giving a
    // readable failure.
    ASSERT_NE(nick, std::string::npos);
    // The literal is split because a hex escape takes in as many hex digits as follow: "\xe9e"
    // would be read as one escape. The lone byte E9 followed by a plain "e" is not valid UTF-8.
    page.replace(nick, std::string("小雅").size(),
                 "Ren\xe9"
                 "e");
    offer(m_handler, Cmd::kWardrobe, page, take<YiGuiRes>([](std::unique_ptr<YiGuiRes> got) {
              // EF BF BD is the UTF-8 form of U+FFFD, the replacement character. It stands in for
              // the one bad byte, and the letters on both sides survive.
              EXPECT_EQ(got->nickName,
                        "Ren\xEF\xBF\xBD"
                        "e");
              // Members after the bad byte are still read, so the damage stays within the
              // nickname.
              EXPECT_EQ(got->items.size(), 2u);
              EXPECT_EQ(got->decorationUrls[0], "body");
          }));
    EXPECT_EQ(events(), Texts{YiguiHandler::kLookMyYiguiResult});
    EXPECT_EQ(shownMessage(), "");
}

// A wardrobe refusal is not shown by the handler: the code and text travel inside the page, so the
// event is dispatched and the message box stays empty. A listener has to look at the code before
// it uses the garments.
TEST_F(YiguiHandlerTest, AFailedWardrobeAnswerStillBringsAnEmptyPage) {
    offer(m_handler, Cmd::kWardrobe, R"({"responseCode":0,"responseMsg":"no wardrobe"})",
          take<YiGuiRes>([](std::unique_ptr<YiGuiRes> page) {
              EXPECT_EQ(page->code, 0);
              EXPECT_EQ(page->message, "no wardrobe");
              EXPECT_TRUE(page->items.empty());
          }));
    EXPECT_EQ(events(), Texts{YiguiHandler::kLookMyYiguiResult});
    EXPECT_EQ(shownMessage(), "");
}

// Nobody takes the page: the parser frees it (the leak checker would report it otherwise).
TEST_F(YiguiHandlerTest, APageNobodyListensForIsFreed) {
    // Undoes the registration made in SetUp for this one event, so the finished page has no
    // receiver.
    EventCenter::getInstance()->removeListener(YiguiHandler::kLookMyYiguiResult);
    // The command still counts as claimed, since claiming depends on the command and not on
    // whether a listener exists.
    EXPECT_EQ(offer(m_handler, Cmd::kWardrobe, kFullPage), 1);
    EXPECT_TRUE(events().empty());
}

// Checks both halves of the tags answer: the garment's current values and the lists of choices,
// which are kept in a map under four keys.
TEST_F(YiguiHandlerTest, GarmentTagsAndTheirOptions) {
    offer(m_handler, Cmd::kGarmentTags, R"({"responseCode":1,
        "trappInfo":{"type":800023,"style":4,"pattern":2,"season":"1,3","loveDegree":5,
                     "priceInterval":"100-300"},
        "trappTypeList":[{"id":800020,"attribute":"上衣","type":"t"},{"id":800023,"attribute":"裤子"}],
        "styleList":[{"id":4,"attribute":"修身"}],
        "patternList":"none",
        "seasonList":[{"id":1,"attribute":"春"},null,{"id":3,"attribute":"秋"}]})",
          with<BiaoQianQueryRes>([](const BiaoQianQueryRes& tags) {
              EXPECT_EQ(tags.type, 800023);
              EXPECT_EQ(tags.style, 4);
              EXPECT_EQ(tags.pattern, 2);
              EXPECT_EQ(tags.season, "1,3");
              EXPECT_EQ(tags.loveDegree, 5);
              // "100-300" is split at the dash into the two bounds.
              EXPECT_EQ(tags.priceLow, 100.0f);
              EXPECT_EQ(tags.priceHigh, 300.0f);
              // All four keys exist although patternList is a text and not a list; it becomes an
              // empty list, so at() below finds its key.
              ASSERT_EQ(tags.options.size(), 4u);
              const auto& categories = tags.options.at(BiaoQianQueryRes::kCategories);
              ASSERT_EQ(categories.size(), 2u);
              EXPECT_EQ(categories[0].id, 800020);
              EXPECT_EQ(categories[0].attribute, "上衣");
              EXPECT_EQ(categories[0].type, "t");
              // The second category was sent without a type, which gives an empty text and does
              // not drop the entry.
              EXPECT_EQ(categories[1].type, "");
              EXPECT_EQ(tags.options.at(BiaoQianQueryRes::kCuts).size(), 1u);
              EXPECT_TRUE(tags.options.at(BiaoQianQueryRes::kPatterns).empty());
              const auto& seasons = tags.options.at(BiaoQianQueryRes::kSeasons);
              // Three seasons were sent; the null between them is skipped, so index 1 is the entry
              // with id 3.
              ASSERT_EQ(seasons.size(), 2u);
              EXPECT_EQ(seasons[1].attribute, "秋");
          }));
    EXPECT_EQ(events(), Texts{YiguiHandler::kBiaoQianQuerySuccess});
}

// The text is split at the dash and each piece gives the whole number it starts with. "99.9-120元"
// gives 99 and 120, "cheap-20" gives 0 and 20, and a missing piece gives 0. A number beyond the
// int range also gives 0, as 99999999999 does, and a trappInfo that is no object still yields an
// event with both bounds 0.
TEST_F(YiguiHandlerTest, PriceRangesReadTheWholeNumbersOfTheirPieces) {
    const char* const event = YiguiHandler::kBiaoQianQuerySuccess;
    // Ends inside the open price text, so each row adds the price and then closes the quote and
    // both braces.
    const std::string head = R"({"responseCode":1,"trappInfo":{"priceInterval":")";
    run({
        {"both", Cmd::kGarmentTags, head + R"(100-300"}})", event, tagsAre(100, 300), ""},
        {"low only", Cmd::kGarmentTags, head + R"(100"}})", event, tagsAre(100, 0), ""},
        {"empty", Cmd::kGarmentTags, head + R"("}})", event, tagsAre(0, 0), ""},
        {"words", Cmd::kGarmentTags, head + R"(cheap-20"}})", event, tagsAre(0, 20), ""},
        {"decimals and units", Cmd::kGarmentTags, head + R"(99.9-120元"}})", event,
         tagsAre(99, 120), ""},
        {"too big", Cmd::kGarmentTags, head + R"(99999999999-5"}})", event, tagsAre(0, 5), ""},
        {"no info", Cmd::kGarmentTags, R"({"responseCode":1,"trappInfo":[1]})", event,
         tagsAre(0, 0), ""},
        {"refused",
         Cmd::kGarmentTags,
         R"({"responseCode":0,"responseMsg":"gone"})",
         nullptr,
         {},
         "gone"},
    });
}

TEST_F(YiguiHandlerTest, LogLinesNameTheCommandAndTheServerText) {
    // There is no responseCode here; the log line needs only the command and responseMsg.
    offer(m_handler, Cmd::kDeleteGarment, R"({"responseMsg":"done","ordresStatus":1})", {}, -1,
          "5");
    EXPECT_EQ(logLineStartingWith("cmd_main_delYifu:"), "cmd_main_delYifu:143----->done");
    offer(m_handler, Cmd::kGarmentPictures, R"({"responseCode":1,"responseMsg":"m","content":[]})");
    // The arrow is shorter for this command than for deletion, and the comparison is exact, so the
    // two formats must not be unified without changing these texts.
    EXPECT_EQ(logLineStartingWith("cmd_main_yigui:"), "cmd_main_yigui:224-->m");
}

// Returning 0 passes the command on. Claiming one of these would keep its answer from the parser
// it belongs to, even when nothing is dispatched.
TEST_F(YiguiHandlerTest, OtherCommandsAreLeftToTheOtherParsers) {
    for (const int mainCMD :
         {0, 1, Cmd::kModel, Cmd::kPayPasswordCode, Cmd::kCommitClip, Cmd::kUploadShare})
        EXPECT_EQ(offer(m_handler, mainCMD, R"({"responseCode":1})"), 0) << mainCMD;
    EXPECT_TRUE(events().empty());
}

TEST_F(YiguiHandlerTest, BadBodiesAreClaimedQuietly) {
    // Runs each command in kCommands against each unreadable body, with a sub-command and a tag
    // set, so that these alone cannot cause an event.
    expectClaimedQuietly(m_handler, kCommands, unreadableBodies(), "", 1, "t");
    // The package command writes to shared state and not only to an event, so that state is
    // checked too: a bad body must not leave a half-made record.
    EXPECT_TRUE(DataCenter::getInstance()->m_yiGuiStyles.empty());
}

// A member of the wrong JSON kind counts as missing and is not converted: the text "1" is not code
// 1, and the number 5 is not a nickname. The lists fail one level at a time here: the garments are
// an object, the elements are an object, and the attribute group is an object where a list is
// expected.
TEST_F(YiguiHandlerTest, MembersOfTheWrongKindGiveDefaults) {
    offer(m_handler, Cmd::kWardrobe,
          R"({"responseCode":"1","nick_name":5,"userWardrobeLlist":{"a":1},
        "WardrobeUserConfigList":[{"element":{"type":4},"wardrobeAttribute":[{"type":1}]}]})",
          take<YiGuiRes>([](std::unique_ptr<YiGuiRes> page) {
              EXPECT_EQ(page->code, 0);
              EXPECT_EQ(page->nickName, "");
              EXPECT_TRUE(page->items.empty());
              for (const std::string& url : page->decorationUrls) EXPECT_EQ(url, "");
          }));
    // Numbers must fit an int: 1e20 gives 0, and so does -2147483649, which is one below the
    // smallest int. The boolean is the exception among the odd kinds, as true is read as 1.
    offer(m_handler, Cmd::kWardrobe, R"({"userWardrobeLlist":[{"apparelId":1e20,"type":"800020",
        "imageUrl":["x"],"prior":true,"dispose":-2147483649}]})",
          take<YiGuiRes>([](std::unique_ptr<YiGuiRes> page) {
              ASSERT_EQ(page->items.size(), 1u);
              EXPECT_EQ(page->items[0]->apparelId, 0);
              EXPECT_EQ(page->items[0]->type, 0);
              EXPECT_EQ(page->items[0]->imageUrl, "");
              EXPECT_EQ(page->items[0]->prior, 1);
              EXPECT_EQ(page->items[0]->dispose, 0);
          }));
    // The number 12 is no text and null is no time, so both texts are empty, yet the order event
    // is still dispatched.
    offer(m_handler, Cmd::kBatchCutout,
          R"({"responseCode":1,"orderInfo":{"id":12,"createtime":null}})",
          textsAre({"", "", "-1"}));
    // Two wardrobe answers went before in this test, and the list holds only the batch order:
    // events() does not add up across offers.
    EXPECT_EQ(events(), Texts{YiguiHandler::kPiliangKoutu});
}

// --- decoration packages, kept in the user state

class YiguiPackagesTest : public YiguiHandlerTest {
protected:
    // A reference to the live list in the DataCenter singleton, not a copy. The exact sizes
    // expected below hold only if a test starts with this list empty.
    static std::vector<std::unique_ptr<YiGuiStyle>>& packages() {
        return DataCenter::getInstance()->m_yiGuiStyles;
    }
    // Looks a package up by its id and gives null for an unknown one. The pointer is borrowed, as
    // the list owns the record.
    static YiGuiStyle* package(int id) { return DataCenter::getInstance()->getYiGuiStyle(id); }
};

// Package 3 has everything, 4 and 5 test the price, and "junk" is no object. Pattern child 33 sits
// in the group of pattern 30 but names parent 40, which comes later in the text. Configuration 8
// names package 99, which is not in the list.
const char* const kPackages = R"({"responseCode":1,
  "packageList":[
    {"wardrobePackageId":3,"price":12.9,"count":20,"description":"木纹",
     "element":[[{"id":30,"attribute":"木","parent":0,"url":"wood","type":0},
                 {"id":31,"parent":30,"url":"wood-top","type":4},
                 {"id":32,"parent":30,"url":"wood-bottom","type":5},
                 {"id":33,"parent":40,"url":"other-top","type":4}],
                [{"id":40,"attribute":"白","url":"white","type":0},"x"],
                "not a list"]},
    {"wardrobePackageId":4,"price":0.5},
    {"wardrobePackageId":5,"price":12},
    "junk"],
  "wardrobeConfigList":[
    {"wId":7,"wPackageId":3,"wName":"经典","url":"classic",
     "wElement":[[{"type":1,"url":"e1"}],[],[{"type":3,"url":"e3"}],[{"type":9,"url":"e9"}],["x"]]},
    {"wId":8,"wPackageId":99,"wName":"lost"}],
  "userWardrobeInfo":[{"wPackageId":3,"wConfinId":7,"elementId":30,"ultimateDate":"2016-01-01",
                       "wStatus":2}]})";

// The three lists are tied together by package id: patterns and configurations are hung on their
// package, and userWardrobeInfo marks the one in use.
TEST_F(YiguiPackagesTest, PackagesConfigurationsAndPatternsAreFiledInTheUserState) {
    offer(m_handler, Cmd::kDecorationPackages, kPackages, noData());
    EXPECT_EQ(events(), Texts{YiguiHandler::kYifuStyleRes});
    // Four entries were sent, and the one that is no object is left out.
    ASSERT_EQ(packages().size(), 3u);

    YiGuiStyle* wood = package(3);
    ASSERT_NE(wood, nullptr);
    // 12.9 loses its fraction and is not rounded to 13.
    EXPECT_EQ(wood->price, 12);
    EXPECT_EQ(wood->count, 20);
    EXPECT_EQ(wood->description, "木纹");
    EXPECT_EQ(wood->status, 1) << "an applied package whose status is not 1 has expired";
    EXPECT_EQ(wood->wConfinId, 7);
    EXPECT_EQ(wood->elementId, 30);
    EXPECT_EQ(wood->ultimateDate, "2016-01-01");

    // Only type 0 cells become patterns. Types 4 and 5 are folded into their parent as its two
    // children, so five cell objects end up as two patterns.
    ASSERT_EQ(wood->patterns().size(), 2u);
    const YiGuiPatternCell& main = *wood->patterns()[0];
    EXPECT_EQ(main.id, 30);
    EXPECT_EQ(main.attribute, "木");
    EXPECT_EQ(main.url, "wood");
    EXPECT_EQ(main.childUrl4, "wood-top");
    EXPECT_EQ(main.childId4, 31);
    EXPECT_EQ(main.childUrl5, "wood-bottom");
    EXPECT_EQ(main.childId5, 32);
    const YiGuiPatternCell& white = *wood->patterns()[1];
    EXPECT_EQ(white.url, "white");
    // Child 33 is matched by its parent id 40, not by the group it was listed in, and although it
    // comes before that parent in the answer.
    EXPECT_EQ(white.childUrl4, "other-top");
    EXPECT_EQ(white.childUrl5, "");

    // Configuration 8 has no package to belong to, so only 7 is filed.
    ASSERT_EQ(wood->configs().size(), 1u);
    const YiGuiStyleCell& classic = *wood->configs()[0];
    EXPECT_EQ(classic.wId, 7);
    EXPECT_EQ(classic.wName, "经典");
    EXPECT_EQ(classic.url, "classic");
    EXPECT_EQ(classic.elementUrl1, "e1");
    // The groups hold types 1, 3 and 9 only. Type 2 stays empty because the type picks the slot,
    // not the position of the group.
    EXPECT_EQ(classic.elementUrl2, "");
    EXPECT_EQ(classic.elementUrl3, "e3");

    EXPECT_EQ(package(4)->price, 0) << "0.5 is cut to 0";
    EXPECT_EQ(package(5)->price, 12);
    // No userWardrobeInfo entry names package 4, so it keeps status 0.
    EXPECT_EQ(package(4)->status, 0);
    EXPECT_EQ(package(99), nullptr) << "a configuration of an unknown package is ignored";
}

// Sends a second, smaller answer on top of the first. Records are matched by id and changed in
// place, so pointers that other code holds stay usable.
TEST_F(YiguiPackagesTest, ARepeatedAnswerUpdatesTheSameRecords) {
    offer(m_handler, Cmd::kDecorationPackages, kPackages);
    YiGuiStyle* wood = package(3);
    // Kept as a plain address, to prove later that the pattern was updated and not replaced.
    const YiGuiPatternCell* main = wood->patterns()[0].get();
    offer(m_handler, Cmd::kDecorationPackages, R"({"responseCode":1,
        "packageList":[{"wardrobePackageId":3,"price":-4,"description":"新",
                        "element":[[{"id":30,"url":"wood-2","type":0}]]}],
        "wardrobeConfigList":[{"wId":7,"wPackageId":3,"url":"classic-2"}],
        "userWardrobeInfo":[{"wPackageId":3}]})");
    // Packages 4 and 5 are missing from the second answer and stay: an answer adds or updates but
    // does not remove.
    ASSERT_EQ(packages().size(), 3u);
    EXPECT_EQ(package(3), wood);
    // A negative price is stored as it came, without a lower limit of 0.
    EXPECT_EQ(wood->price, -4);
    // A count left out of the answer resets the old 20 to 0, unlike children and element
    // addresses, which keep their values.
    EXPECT_EQ(wood->count, 0);
    EXPECT_EQ(wood->description, "新");
    // Pattern 40 was not sent again and remains beside the updated 30.
    ASSERT_EQ(wood->patterns().size(), 2u);
    EXPECT_EQ(wood->patterns()[0].get(), main);
    EXPECT_EQ(main->url, "wood-2");
    EXPECT_EQ(main->childUrl4, "wood-top") << "children stay until a new child replaces them";
    ASSERT_EQ(wood->configs().size(), 1u);
    EXPECT_EQ(wood->configs()[0]->url, "classic-2");
    // The second answer gives configuration 7 a new address but no wElement, so the old element
    // address is kept.
    EXPECT_EQ(wood->configs()[0]->elementUrl1, "e1");
    EXPECT_EQ(wood->status, 0) << "a missing status counts as current";
}

TEST_F(YiguiPackagesTest, RefusedOrOddPackageAnswers) {
    // The refusal ends the work before the package list is read, so the package sent along with it
    // is not stored.
    offer(m_handler, Cmd::kDecorationPackages,
          R"({"responseCode":0,"responseMsg":"closed","packageList":[{"wardrobePackageId":1}]})");
    EXPECT_EQ(shownMessage(), "closed");
    EXPECT_TRUE(events().empty());
    EXPECT_TRUE(packages().empty());

    // A package list that is an object counts as no list, and the configuration finds no package 0
    // to join. The answer itself is accepted, so the event is still dispatched.
    offer(m_handler, Cmd::kDecorationPackages,
          R"({"responseCode":1,"packageList":{"wardrobePackageId":1},
        "userWardrobeInfo":[],"wardrobeConfigList":[{"wPackageId":0}]})");
    EXPECT_EQ(events(), Texts{YiguiHandler::kYifuStyleRes});
    EXPECT_TRUE(packages().empty());

    // An entry without an id is filed under id 0. The size check works because both answers before
    // it stored nothing.
    offer(m_handler, Cmd::kDecorationPackages,
          R"({"responseCode":1,"packageList":[{"price":1e30,"count":"9"}],
        "userWardrobeInfo":["x"]})");
    ASSERT_EQ(packages().size(), 1u);
    EXPECT_EQ(packages()[0]->wardrobePackageId, 0);
    // Unlike the integer members, where 1e20 gives 0, a price that is too large is clamped to the
    // largest int.
    EXPECT_EQ(packages()[0]->price, 2147483647)
        << "a price beyond the int range is held at its end";
    // The text "9" is not converted to a number.
    EXPECT_EQ(packages()[0]->count, 0);
}

// --- the demo server's answers fill every member the parser reads

TEST_F(YiguiHandlerTest, TheDemoServersWardrobeIsComplete) {
    // Checks that values are present and of the right form rather than exact, so the demo data can
    // change as long as no member goes missing.
    offer(m_handler, Cmd::kWardrobe, demoAnswer("139-wardrobe"),
          take<YiGuiRes>([](std::unique_ptr<YiGuiRes> page) {
              EXPECT_EQ(page->code, 1);
              EXPECT_FALSE(page->message.empty());
              EXPECT_FALSE(page->nickName.empty());
              EXPECT_TRUE(page->photo.starts_with("http://demo.test/images/"));
              for (const std::string& url : page->decorationUrls)
                  EXPECT_TRUE(url.starts_with("http://demo.test/images/cabinet-")) << url;
              ASSERT_GT(page->items.size(), static_cast<size_t>(YiGuiRes::kPageSize))
                  << "more than one page";
              int counts[YiGuiRes::kCountSlots] = {};
              page->getCount(counts);
              // Slot 0 is left out of the check; each remaining slot needs at least one garment.
              for (int i = 1; i < YiGuiRes::kCountSlots; ++i) EXPECT_GT(counts[i], 0) << i;
              int prior = 0;
              int hidden = 0;
              int unwearable = 0;
              for (const auto& item : page->items) {
                  EXPECT_GT(item->apparelId, 0);
                  EXPECT_TRUE(item->imageUrl.starts_with("http://demo.test/images/garment-"));
                  // Added up over all garments, so the check after the loop needs only some
                  // garment with this value set.
                  prior += item->prior;
                  // The comparison adds 1 for each match, which counts the garments with isShow 0.
                  hidden += item->isShow == 0;
                  unwearable += item->dispose == 0;
              }
              EXPECT_GT(prior, 0);
              EXPECT_GT(hidden, 0);
              EXPECT_GT(unwearable, 0);
          }));
    EXPECT_EQ(events(), Texts{YiguiHandler::kLookMyYiguiResult});
}

// Sends one stored answer after another to the same handler and reads the events after each,
// before the next offer replaces them.
TEST_F(YiguiHandlerTest, TheDemoServersTagsTipAndOrdersAreComplete) {
    offer(m_handler, Cmd::kGarmentTags, demoAnswer("144-garment-tags"),
          with<BiaoQianQueryRes>([](const BiaoQianQueryRes& tags) {
              EXPECT_NE(tags.type, 0);
              EXPECT_NE(tags.style, 0);
              EXPECT_NE(tags.pattern, 0);
              EXPECT_NE(tags.loveDegree, 0);
              EXPECT_FALSE(tags.season.empty());
              EXPECT_GT(tags.priceLow, 0.0f);
              // Also makes sure that the stored range has two pieces in rising order, since a
              // missing upper bound would read as 0.
              EXPECT_GT(tags.priceHigh, tags.priceLow);
              for (const auto& [key, options] : tags.options) {
                  ASSERT_FALSE(options.empty()) << key;
                  for (const BiaoQianComValue& option : options) {
                      EXPECT_NE(option.id, 0);
                      EXPECT_FALSE(option.attribute.empty());
                      EXPECT_FALSE(option.type.empty());
                  }
              }
          }));
    EXPECT_EQ(events(), Texts{YiguiHandler::kBiaoQianQuerySuccess});
    offer(m_handler, Cmd::kWardrobeTip, demoAnswer("138-wardrobe-tip"),
          with<std::string>([](const std::string& tip) { EXPECT_FALSE(tip.empty()); }));
    EXPECT_EQ(events(), Texts{YiguiHandler::kPkTip});
    // Only the id and the shortened time are compared; the third text just echoes the sub-command.
    // at() throws on a list that is too short, which fails the test.
    offer(m_handler, Cmd::kBatchCutout, demoAnswer("157-batch-cutout"),
          with<Texts>([](const Texts& order) {
              EXPECT_EQ(order.at(0), "PL201506001");
              EXPECT_EQ(order.at(1), "2015-06-01 10:30:00");
          }),
          4);
    EXPECT_EQ(events(), Texts{YiguiHandler::kPiliangKoutu});
    offer(m_handler, Cmd::kGarmentPictures, demoAnswer("224-garment-pictures"),
          with<Texts>([](const Texts& urls) { EXPECT_GE(urls.size(), 5u); }));
    EXPECT_EQ(events(), Texts{YiguiHandler::kYiguiData});
    // The id expected in the event comes from the tag, not from the stored answer.
    offer(m_handler, Cmd::kDeleteGarment, demoAnswer("143-delete-garment"), textIs("2001"), -1,
          "2001");
    EXPECT_EQ(events(), Texts{YiguiHandler::kDelYifuSuccess});
    // Answers for which the event alone is checked; no check is passed for the data they carry.
    const struct {
        int mainCMD;
        const char* fixture;
        const char* event;
    } plain[] = {
        {Cmd::kSaveTags, "145-save-tags", YiguiHandler::kSaveBiaoQianSuccess},
        {Cmd::kCancelBatchCutout, "158-cancel-batch-cutout", YiguiHandler::kPiliangKoutuCancel},
        {Cmd::kApplyDecoration, "167-apply-decoration", YiguiHandler::kYiguiApplySuccess},
        {Cmd::kExpandWardrobe, "226-expand-wardrobe", YiguiHandler::kExpandYiguiResult},
        {Cmd::kUploadGarment, "1603-upload-garment", YiguiHandler::kUploadYifuRes},
        {Cmd::kUploadCutout, "1604-upload-cutout", YiguiHandler::kUploadKoutuRes},
    };
    for (const auto& row : plain) {
        SCOPED_TRACE(row.fixture);
        offer(m_handler, row.mainCMD, demoAnswer(row.fixture));
        EXPECT_EQ(events(), Texts{row.event});
        EXPECT_EQ(shownMessage(), "");
    }
}

TEST_F(YiguiPackagesTest, TheDemoServersPackagesAreComplete) {
    offer(m_handler, Cmd::kDecorationPackages, demoAnswer("146-decoration-packages"));
    EXPECT_EQ(events(), Texts{YiguiHandler::kYifuStyleRes});
    ASSERT_EQ(packages().size(), 2u);
    for (const auto& style : packages()) {
        EXPECT_GT(style->price, 0);
        EXPECT_GT(style->count, 0);
        EXPECT_FALSE(style->description.empty());
        // ASSERT guards the index that follows, here and for the configuration further down.
        ASSERT_EQ(style->patterns().size(), 1u);
        const YiGuiPatternCell& pattern = *style->patterns()[0];
        EXPECT_FALSE(pattern.url.empty());
        EXPECT_FALSE(pattern.attribute.empty());
        EXPECT_FALSE(pattern.childUrl4.empty());
        EXPECT_FALSE(pattern.childUrl5.empty());
        // A child id of 0 would mean that no child of that type found its parent.
        EXPECT_NE(pattern.childId4, 0);
        EXPECT_NE(pattern.childId5, 0);
        ASSERT_EQ(style->configs().size(), 1u);
        const YiGuiStyleCell& config = *style->configs()[0];
        EXPECT_FALSE(config.wName.empty());
        for (const std::string& url :
             {config.url, config.elementUrl1, config.elementUrl2, config.elementUrl3})
            EXPECT_TRUE(url.starts_with("http://demo.test/images/cabinet-")) << url;
    }
    // The user's package has to be the one with id 1 in the stored answer.
    const YiGuiStyle* applied = package(1);
    ASSERT_NE(applied, nullptr);
    EXPECT_NE(applied->wConfinId, 0);
    EXPECT_NE(applied->elementId, 0);
    EXPECT_FALSE(applied->ultimateDate.empty());
    // Status 0 means current, so the stored date and status must describe a package that has not
    // expired.
    EXPECT_EQ(applied->status, 0);
}

}  // namespace
}  // namespace tvtest
