/*
 * Drives a MyRenMoHandler with JSON answers and checks what it announces and what it stores. A
 * test offers a body under a command number, a callback inspects the payload while the event is
 * dispatched, and events() then lists the names announced by that latest offer. The results
 * outlive the dispatch in two shared places: the DataCenter singleton, which holds a boy's and a
 * girl's model record plus the chosen sex, and the process-wide map g_quganimgmap. The tests
 * therefore check both the payload and the state left behind, including what a failed or malformed
 * answer must leave alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ParserFixture.h"
#include "app/DataCenter.h"
#include "app/EventCenter.h"
#include "protocol/Cmd.h"
#include "protocol/MyRenMoHandler.h"
#include "protocol/ReMoData.h"
#include "protocol/YifuTemplete.h"
#include "support/LogCapture.h"

namespace tvtest {
namespace {

using Texts = std::vector<std::string>;

// The commands this handler claims in these tests. They are offered again with bad bodies in
// BadBodiesAreClaimedQuietly, so a newly claimed command belongs here too.
const int kCommands[] = {Cmd::kModel, Cmd::kSaveModel, Cmd::kFittingTemplates, Cmd::kSaveModelBody};

class MyRenMoHandlerTest : public ParserFixture {
protected:
    void SetUp() override {
        ParserFixture::SetUp();
        // The map is a global that outlives the handler and the fixture, so it is emptied before
        // and after each test. BadBodiesAreClaimedQuietly relies on this when it expects an empty
        // map.
        g_quganimgmap.clear();
        listen({MyRenMoHandler::kRenMoInitResult, MyRenMoHandler::kRenMoSaveRes,
                MyRenMoHandler::kGetTempleteYifuRes, MyRenMoHandler::kRenMoBodyinfoSave});
    }

    void TearDown() override {
        g_quganimgmap.clear();
        ParserFixture::TearDown();
    }

    // Offers a 135 answer and returns the record its event carried.
    ReMoData* initModel(const std::string& parts) {
        // Stays null both when no event comes and when the event carries null; the check on
        // events() below tells the two apart. The returned record belongs to the DataCenter, so
        // callers must not delete it.
        ReMoData* carried = nullptr;
        // The key has to be spelled modelAttibutes, because that is the spelling the handler
        // reads. The parts text is spliced in as it stands and must be a complete JSON value.
        offer(m_handler, Cmd::kModel, R"({"responseCode":1,"modelAttibutes":)" + parts + "}",
              with<ReMoData*>([&carried](ReMoData* const& model) { carried = model; }));
        EXPECT_EQ(events(), Texts{MyRenMoHandler::kRenMoInitResult});
        return carried;
    }

    static DataCenter& user() { return *DataCenter::getInstance(); }

    // GoogleTest builds a new fixture object for each test, so no handler state carries over from
    // one test to the next.
    MyRenMoHandler m_handler;
};

// The first part taken decides the sex for the whole answer: modelSex 0 gives m_remoSex 1 and the
// boy's slot, another value gives 2 and the girl's slot. Here the first part says 1, so m_remoSex
// becomes 2, and the second part's 0 changes nothing but its own field.
TEST_F(MyRenMoHandlerTest, StoredPartsFillTheModelOfTheFirstPartsSex) {
    ReMoData* model = initModel(R"([
        {"id":1,"point":5,"imageUrl":"torso.png","zoom":80,"left":12.5,"top":-3,"rotationAngle":15,"modelSex":1},
        {"id":2,"point":16,"imageUrl":"hair.png","modelSex":0},
        {"id":3,"point":9,"imageUrl":"eyes-2"}])");
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model, user().getGirlRemoData());
    EXPECT_EQ(model, user().getBoyRemoData()) << "the first model serves both sexes";
    EXPECT_EQ(user().m_remoSex, 2);
    // The record's own sex field is 0 even though the first part carries modelSex 1; the choice is
    // kept in m_remoSex.
    EXPECT_EQ(model->sex, 0);

    const ReMoPartData* torso = model->getPart(ReMoData::Torso);
    ASSERT_NE(torso, nullptr);
    EXPECT_EQ(torso->id, 1);
    EXPECT_EQ(torso->point, 5);
    EXPECT_EQ(torso->value, "torso.png");
    EXPECT_EQ(torso->zoom, 80.0f);
    EXPECT_EQ(torso->left, 0.0f) << "only whole numbers are read";
    EXPECT_EQ(torso->top, -3.0f);
    EXPECT_EQ(torso->rotationAngle, 15.0f);
    EXPECT_EQ(torso->modelSex, 1);

    const ReMoPartData* hair = model->getPart(ReMoData::Hair);
    ASSERT_NE(hair, nullptr) << "a later part of the other sex goes into the same record";
    EXPECT_EQ(hair->zoom, 0.0f);
    EXPECT_EQ(hair->modelSex, 0);
    // This part names no modelSex and still reads 1. The value is not carried over from the part
    // before it, which has 0, and it differs from a missing zoom, which reads as 0.
    EXPECT_EQ(model->getPart(ReMoData::Eyes)->modelSex, 1);
}

TEST_F(MyRenMoHandlerTest, ArmsAndGarmentsAreNeverTaken) {
    // Starts from 1 because the first entry's modelSex 1 would turn it into 2 if that skipped
    // entry were allowed to choose the sex.
    user().m_remoSex = 1;
    // Points 3, 4 and 11 to 15 are skipped, and so is the entry that is not an object. The list
    // itself is an array, so the event is still announced, with a null record, and neither slot is
    // filled.
    EXPECT_EQ(initModel(R"([{"point":3,"modelSex":1},{"point":4},{"point":11},{"point":12},
                            {"point":13},{"point":14},{"point":15},"torso"])"),
              nullptr);
    EXPECT_EQ(user().m_remoSex, 1) << "an answer without parts leaves the sex";
    EXPECT_EQ(user().getBoyRemoData(), nullptr);
    EXPECT_EQ(user().getGirlRemoData(), nullptr);
}

TEST_F(MyRenMoHandlerTest, AnAnswerWithoutPartsStillReachesTheModelScreensListener) {
    int heard = 0;
    // Gives the pointer a non-null start value, so the null expected at the end can only have come
    // from the listener.
    ReMoData notSet;
    ReMoData* carried = &notSet;
    EventCenter::getInstance()->listen(MyRenMoHandler::kRenMoInitResult,
                                       [&](ReMoData* const& model) {
                                           ++heard;
                                           carried = model;
                                       });
    offer(m_handler, Cmd::kModel, R"({"responseCode":1,"modelAttibutes":[{"point":3}]})");
    EXPECT_EQ(heard, 1) << "the screen waits for this answer to show its model";
    EXPECT_EQ(carried, nullptr);
}

TEST_F(MyRenMoHandlerTest, AStoredModelOfTheSexIsFilledInPlace) {
    // Both records are handed to the DataCenter and are not deleted here.
    auto* boy = new ReMoData();
    auto* girl = new ReMoData();
    user().setBoyRemoData(boy);
    user().setGirlRemoData(girl);
    auto* oldTorso = new ReMoPartData();
    oldTorso->point = ReMoData::Torso;
    boy->addPart(oldTorso);

    EXPECT_EQ(initModel(R"([{"point":5,"imageUrl":"a","modelSex":0},
                            {"point":5,"imageUrl":"b","modelSex":0},
                            {"point":6,"imageUrl":"face"}])"),
              boy);
    EXPECT_EQ(user().m_remoSex, 1);
    EXPECT_EQ(boy->getPart(ReMoData::Torso)->value, "b") << "the second part replaced the first";
    // The old torso, the two torsos of the answer and the face make four parts but only two keys,
    // 5 and 6, since adding a part under a used key replaces the one there.
    EXPECT_EQ(boy->parts().size(), 2u);
    EXPECT_TRUE(girl->parts().empty());
    EXPECT_EQ(user().getGirlRemoData(), girl);

    EXPECT_EQ(initModel(R"([{"point":10,"modelSex":7}])"), girl);
    EXPECT_EQ(user().m_remoSex, 2) << "any sex other than the boy's is the girl";
}

// The shared record must be freed once when the store goes (the sanitizer checks it), and a
// record the chosen slot lacked replaces the other slot's one without leaking it.
TEST_F(MyRenMoHandlerTest, AModelForAnEmptySlotBecomesBothRecords) {
    auto* girl = new ReMoData();
    user().setGirlRemoData(girl);
    // modelSex 0 picks the boy's slot, which is empty. The new record goes into both slots and
    // displaces the girl's, so the girl pointer must not be used from here on.
    ReMoData* model = initModel(R"([{"point":1,"modelSex":0}])");
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(user().getBoyRemoData(), model);
    EXPECT_EQ(user().getGirlRemoData(), model);
    // Now modelSex 1 picks the girl's slot, which holds the shared record. It is filled in place,
    // so points 1 and 2 end up together.
    EXPECT_EQ(initModel(R"([{"point":2,"modelSex":1}])"), model);
    EXPECT_EQ(model->parts().size(), 2u);
    // Ends the store while both slots point to one record; model must not be used after this.
    DataCenter::release();
}

// Four entries give three keys: 99, the smallest int, and 0, which the empty entry and the one
// with 5.5 share. A fractional point is not cut down to 5, so no torso appears.
TEST_F(MyRenMoHandlerTest, UnusualPointsAreKeptUnderTheirOwnKey) {
    ReMoData* model =
        initModel(R"([{"point":99,"imageUrl":"x"},{"point":-2147483648},{},{"point":5.5}])");
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->parts().size(), 3u) << "a missing or fractional point reads as 0";
    EXPECT_EQ(model->getPart(static_cast<ReMoData::Part>(99))->value, "x");
    EXPECT_TRUE(model->clothes().empty());
}

// The list is absent, is an object instead of an array, or sits under another spelling of the key.
// The command is still claimed, but unlike a list with no usable part it announces nothing.
TEST_F(MyRenMoHandlerTest, AnswersWithoutAPartListDispatchNothing) {
    for (const char* body : {R"({"responseCode":1})", R"({"modelAttibutes":{"point":5}})",
                             R"({"modelAttributes":[{"point":5}]})"}) {
        SCOPED_TRACE(body);
        EXPECT_EQ(offer(m_handler, Cmd::kModel, body), 1);
        EXPECT_TRUE(events().empty());
        EXPECT_EQ(shownMessage(), "");
    }
    EXPECT_EQ(user().getBoyRemoData(), nullptr);
}

// Success and failure take the same path here: the event carries the response code and the
// server's text is not shown, so the listener has to look at the code itself.
TEST_F(MyRenMoHandlerTest, ASavedPartIsAnnouncedWhateverTheCodeWithTheCode) {
    const std::pair<const char*, int> answers[] = {{R"({"responseCode":1})", 1},
                                                   {R"({"responseCode":0,"responseMsg":"x"})", 0}};
    for (const auto& [body, code] : answers) {
        SCOPED_TRACE(body);
        offer(m_handler, Cmd::kSaveModel, body, [code](void* data) {
            ASSERT_NE(data, nullptr);
            // The payload arrives as an untyped pointer, so this cast must match the int the
            // handler passes.
            EXPECT_EQ(*static_cast<int*>(data), code);
        });
        EXPECT_EQ(events(), Texts{MyRenMoHandler::kRenMoSaveRes});
        EXPECT_EQ(shownMessage(), "");
    }
    // The expected line ends right after the arrow, so this command logs its number without the
    // body.
    EXPECT_EQ(logLineStartingWith("cmd_main_renmo_save:"), "cmd_main_renmo_save:136--->");
}

TEST_F(MyRenMoHandlerTest, TemplateGarmentsLiveDuringTheDispatch) {
    offer(m_handler, Cmd::kFittingTemplates, R"({"responseCode":1,"weatherList":[
            {"syId":3,"type":800020,"imageUrl":"t1"},[],{"syId":"4","imageUrl":5}]})",
          with<MyRenMoHandler::Templates>([](const MyRenMoHandler::Templates& templates) {
              // Three entries give two garments because the empty array is skipped. The assertion
              // also guards the indexing below.
              ASSERT_EQ(templates.size(), 2u);
              EXPECT_EQ(templates[0]->syId, 3);
              EXPECT_EQ(templates[0]->type, 800020);
              EXPECT_EQ(templates[0]->imageUrl, "t1");
              // Values of the wrong JSON type fall back instead of dropping the garment: the text
              // "4" reads as 0 and the number 5 as an empty string.
              EXPECT_EQ(templates[1]->syId, 0);
              EXPECT_EQ(templates[1]->type, 0);
              EXPECT_EQ(templates[1]->imageUrl, "");
          }));
    EXPECT_EQ(events(), Texts{MyRenMoHandler::kGetTempleteYifuRes});

    // With a success code but no array there is nothing to announce and no message either; a
    // failure code below shows the server's text.
    offer(m_handler, Cmd::kFittingTemplates, R"({"responseCode":1,"weatherList":"none"})");
    EXPECT_TRUE(events().empty());
    offer(m_handler, Cmd::kFittingTemplates,
          R"({"responseCode":0,"responseMsg":"no templates","weatherList":[]})");
    EXPECT_TRUE(events().empty());
    EXPECT_EQ(shownMessage(), "no templates");
}

// The event's payload is null, so a listener has to fetch the pictures from the map. Keys 0 and 1
// hold the body and the left leg, and key 2 is written as an empty string when the answer lacks
// its picture.
TEST_F(MyRenMoHandlerTest, BodyPicturesGoToTheProcessWideMap) {
    offer(m_handler, Cmd::kSaveModelBody,
          R"({"responseCode":1,"result":{"bodyUrl":"b","leftLegUrl":"l"}})",
          [](void* data) { EXPECT_EQ(data, nullptr); });
    EXPECT_EQ(events(), Texts{MyRenMoHandler::kRenMoBodyinfoSave});
    EXPECT_EQ(g_quganimgmap, (std::map<int, std::string>{{0, "b"}, {1, "l"}, {2, ""}}));

    // A success whose result is not an object still overwrites all three keys, so pictures from
    // the previous answer do not linger.
    offer(m_handler, Cmd::kSaveModelBody, R"({"responseCode":1,"result":"saved"})");
    EXPECT_EQ(g_quganimgmap, (std::map<int, std::string>{{0, ""}, {1, ""}, {2, ""}}));

    // Marks the map by hand to show that a failure code leaves it untouched.
    g_quganimgmap[0] = "kept";
    offer(m_handler, Cmd::kSaveModelBody,
          R"({"responseCode":2,"responseMsg":"not saved","result":{"bodyUrl":"x"}})");
    EXPECT_TRUE(events().empty());
    EXPECT_EQ(shownMessage(), "not saved");
    EXPECT_EQ(g_quganimgmap[0], "kept");
}

// offer returns 0 for a command the handler does not claim and 1 for one it does, even if the
// claimed body is unusable.
TEST_F(MyRenMoHandlerTest, OtherCommandsAreLeftToTheOtherParsers) {
    for (const int mainCMD :
         {0, 134, Cmd::kRegisterModel, Cmd::kBodyShow, Cmd::kGarmentInfo, Cmd::kHeadShow})
        EXPECT_EQ(offer(m_handler, mainCMD, R"({"responseCode":1})"), 0) << mainCMD;
}

TEST_F(MyRenMoHandlerTest, BadBodiesAreClaimedQuietly) {
    expectClaimedQuietly(m_handler, kCommands);
    EXPECT_EQ(user().getGirlRemoData(), nullptr);
    EXPECT_TRUE(g_quganimgmap.empty());
}

TEST_F(MyRenMoHandlerTest, TheDemoServersModelIsComplete) {
    ReMoData* model = nullptr;
    offer(m_handler, Cmd::kModel, demoAnswer("135-model"),
          with<ReMoData*>([&model](ReMoData* const& carried) { model = carried; }));
    ASSERT_NE(model, nullptr);
    // The gaps in this list, 3, 4 and 11 to 15, are the points the handler skips, so getPart could
    // not find them.
    for (const int point : {1, 2, 5, 6, 7, 8, 9, 10, 16, 17, 18, 19, 20, 21}) {
        const ReMoPartData* part = model->getPart(static_cast<ReMoData::Part>(point));
        ASSERT_NE(part, nullptr) << point;
        EXPECT_NE(part->id, 0);
        EXPECT_FALSE(part->value.empty());
        EXPECT_EQ(part->zoom, 100.0f);
    }
    for (const int point : {1, 2, 5})
        EXPECT_TRUE(model->getPart(static_cast<ReMoData::Part>(point))
                        ->value.starts_with("http://demo.test/images/model-"));

    offer(m_handler, Cmd::kFittingTemplates, demoAnswer("154-fitting-templates"),
          with<MyRenMoHandler::Templates>([](const MyRenMoHandler::Templates& templates) {
              ASSERT_GE(templates.size(), 5u);
              for (const auto& garment : templates) {
                  EXPECT_NE(garment->syId, 0);
                  EXPECT_NE(garment->type, 0);
                  EXPECT_TRUE(garment->imageUrl.starts_with("http://demo.test/images/garment-") ||
                              garment->imageUrl.starts_with("http://demo.test/images/template-"));
              }
          }));
    offer(m_handler, Cmd::kSaveModelBody, demoAnswer("166-body-pictures"));
    for (const auto& [key, url] : g_quganimgmap)
        EXPECT_TRUE(url.starts_with("http://demo.test/images/model-")) << key;
    offer(m_handler, Cmd::kSaveModel, demoAnswer("136-save-model"));
    // Only the save event shows, although other offers came before it, because each offer starts a
    // new list.
    EXPECT_EQ(events(), Texts{MyRenMoHandler::kRenMoSaveRes});
}

}  // namespace
}  // namespace tvtest
