/*
 * Drives the model head editor through the screen fixture: taps on thumbnails, tabs and the save
 * label go in, and sent commands, preview textures, messages and DataCenter state are read back. A
 * piece's number picks its picture, so piece 0 at number 33 previews "eVersion/0/33.png". The sex,
 * and any stored model a test sets up itself, go into DataCenter before the editor opens. Answers
 * are fed by hand, except in the last test, where the demo server replies during settle.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/DataCenter.h"
#include "app/StoreKeys.h"
#include "app/TabBarCtrl.h"
#include "platform/engine/KeyValueStore.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollView.h"
#include "protocol/Cmd.h"
#include "protocol/ReMoData.h"
#include "protocol/ReMoPartData.h"
#include "support/ScreenFixture.h"
#include "wardrobe/MoXingView.h"
#include "wardrobe/MyEVersion.h"
#include "wardrobe/WanZhuangShiyiJiangView.h"

namespace {

constexpr int kUser = 57;

class MyEVersionTest : public tvtest::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        logIn(kUser);
    }

    // The sex is set before opening so the screen is built for it. A failed open is recorded
    // without ending the test, and the caller gets null.
    MyEVersion* openEditor(int sex) {
        DataCenter::getInstance()->m_remoSex = sex;
        auto* editor = openAs<MyEVersion>(ViewId::MyEVersion);
        EXPECT_NE(editor, nullptr);
        return editor;
    }
    static std::vector<int> thumbnails(MyEVersion* editor) {
        std::vector<int> numbers;
        for (tv::Node* thumb : editor->grid()->getInnerContainer()->children())
            numbers.push_back(thumb->tag());
        return numbers;
    }
    static tv::Widget* thumbnail(MyEVersion* editor, int number) {
        for (tv::Node* thumb : editor->grid()->getInnerContainer()->children())
            if (thumb->tag() == number) return dynamic_cast<tv::Widget*>(thumb);
        return nullptr;
    }
    void chooseTab(const char* tab) { tap(std::string("Panel_touxiang/") + tab); }
    // Counts over the whole list the fixture holds, so a save from an earlier editor in the same
    // test is included.
    int saves() const {
        const std::vector<int> sentCommands = commands();
        return static_cast<int>(
            std::count(sentCommands.begin(), sentCommands.end(), Cmd::kSaveModel));
    }
    // A stored model holding only the given head parts.
    static ReMoData* storeModel(
        std::initializer_list<std::pair<ReMoData::Part, const char*>> parts) {
        auto* record = new ReMoData();
        for (const auto& [id, value] : parts) {
            auto* part = new ReMoPartData();
            part->point = id;
            // Kept different from point, so a request that mixed the two up would fail the check
            // on point.
            part->id = 100 + id;
            part->value = value;
            record->addPart(id, part);
        }
        DataCenter::getInstance()->setGirlRemoData(record);
        return record;
    }
};

TEST_F(MyEVersionTest, TheHairTabOffersTheSexsNumbersAndThePreviewStartsAtOne) {
    struct Case {
        int sex;
        const char* tab;
        int piece;
        int first;
        int last;
        float height;
    };
    // The heights follow from three thumbnails a row at 160 a row: 29 to 65 is 37 numbers, 13
    // rows, 2080; 1 to 10 takes 4 rows, 640; 12 to 43 is 32 numbers, 11 rows, 1760.
    const Case cases[] = {{MoXingView::kGirl, "Image_faxing", 0, 29, 65, 2080},
                          {MoXingView::kBoy, "Image_yanjing", 2, 1, 10, 640},
                          {MoXingView::kGirl, "Image_zuiba", 5, 12, 43, 1760}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        MyEVersion* editor = openEditor(c.sex);
        EXPECT_EQ(requestMember(Cmd::kModel, "userId"), "57");
        // No model answer has been given yet, so every piece stands at 1, even the girl's hair,
        // whose offered numbers begin at 29.
        for (int piece = 0; piece < MyEVersion::kPieces; ++piece) {
            EXPECT_EQ(editor->choice(piece), 1);
            EXPECT_EQ(editor->preview(piece)->textureName(),
                      "eVersion/" + std::to_string(piece) + "/1.png");
        }
        EXPECT_EQ(editor->preview(0)->contentSize(), tv::Size(720, 800));
        EXPECT_EQ(editor->preview(3)->contentSize(), tv::Size(720, 580));
        if (c.piece != 0) chooseTab(c.tab);
        std::vector<int> expected;
        for (int n = c.first; n <= c.last; ++n) expected.push_back(n);
        EXPECT_EQ(thumbnails(editor), expected);
        // The inner container is at least as tall as the visible grid, so a short list such as 640
        // may yield the grid's own height.
        EXPECT_EQ(editor->grid()->getInnerContainerSize().height,
                  std::max(c.height, editor->grid()->contentSize().height));
        tv::Widget* last = thumbnail(editor, c.last);
        EXPECT_EQ(dynamic_cast<tv::ImageView*>(last)->textureName(),
                  "eVerYulan/" + std::to_string(c.piece) + "/" + std::to_string(c.last) + ".png");
        EXPECT_EQ(last->contentSize(), tv::Size(225, 150));
        close(ViewId::MyEVersion);
    }
}

// The picks 33 and 12 differ from the stored 40 and 14, so the last loop can tell that the answer
// overrode them.
TEST_F(MyEVersionTest, AChoiceIsKeptAcrossTabsAndTheStoredModelReplacesTheChoices) {
    MyEVersion* editor = openEditor(MoXingView::kGirl);
    ASSERT_TRUE(tap(thumbnail(editor, 33)));
    EXPECT_EQ(editor->choice(0), 33);
    EXPECT_EQ(editor->preview(0)->textureName(), "eVersion/0/33.png");
    chooseTab("Image_yanjing");
    EXPECT_EQ(thumbnails(editor).front(), 11);
    EXPECT_EQ(editor->choice(0), 33);
    ASSERT_TRUE(tap(thumbnail(editor, 12)));

    // The demo user's stored girl: hair 40, face 1, eyes 14, eyebrows 3, nose 1, mouth 15.
    ASSERT_TRUE(answerFromDemo(Cmd::kModel));
    const int stored[] = {40, 1, 14, 3, 1, 15};
    for (int piece = 0; piece < MyEVersion::kPieces; ++piece) {
        EXPECT_EQ(editor->choice(piece), stored[piece]) << piece;
        EXPECT_EQ(
            editor->preview(piece)->textureName(),
            "eVersion/" + std::to_string(piece) + "/" + std::to_string(stored[piece]) + ".png");
    }
}

TEST_F(MyEVersionTest, SavingSendsEachStoredPieceAndTellsSuccessOnlyOnceTheServerHas) {
    storeModel({{ReMoData::Hair, "30"}, {ReMoData::Eyes, "12"}});
    MyEVersion* editor = openEditor(MoXingView::kGirl);
    ASSERT_TRUE(tap(thumbnail(editor, 32)));
    tap("Panel_daohang/Label_shaixuan");
    // Two stored parts give two requests although the editor has six pieces, and the eyes are sent
    // though only the hair was changed.
    ASSERT_EQ(saves(), 2);
    EXPECT_EQ(requestMember(Cmd::kSaveModel, "point"), "9");
    // The request read here is the one for the eyes: they still carry the opening choice 1, not
    // the stored 12, because no model answer came to replace the choices.
    EXPECT_EQ(requestMember(Cmd::kSaveModel, "imageUrl"), "1");
    EXPECT_EQ(requestMember(Cmd::kSaveModel, "sex"), "1");
    // The stored record and the head choices are updated on the tap, before the server has
    // answered.
    EXPECT_EQ(DataCenter::getInstance()->getGirlRemoData()->getPart(ReMoData::Hair)->value, "32");
    EXPECT_EQ(DataCenter::getInstance()->m_headChoices, editor->valueList());
    EXPECT_EQ(messageText(), "");
    ASSERT_TRUE(answer(Cmd::kSaveModel, R"({"responseCode":1})"));
    EXPECT_EQ(messageText(), "") << "one of two answers";
    ASSERT_TRUE(answer(Cmd::kSaveModel, R"({"responseCode":1})"));
    EXPECT_EQ(messageText(), MyEVersion::kSaved);
    EXPECT_TRUE(tv::KeyValueStore::getInstance()->getBool(StoreKeys::kHasSetRemo));
}

TEST_F(MyEVersionTest, AFailedSaveOrNoStoredModelIsNeverReportedAsSaved) {
    storeModel({{ReMoData::Hair, "30"}});
    openEditor(MoXingView::kGirl);
    tap("Panel_daohang/Label_shaixuan");
    ASSERT_TRUE(answer(Cmd::kSaveModel, R"({"responseCode":0,"responseMsg":"busy"})"));
    EXPECT_EQ(messageText(), MyEVersion::kSaveFailed);
    EXPECT_FALSE(tv::KeyValueStore::getInstance()->getBool(StoreKeys::kHasSetRemo));
    close(ViewId::MyEVersion);
    step();

    // Without a stored model there is no part to send: the count stays at the 1 from the first
    // half, yet the choices are still kept in DataCenter.
    DataCenter::getInstance()->setGirlRemoData(nullptr);
    MyEVersion* editor = openEditor(MoXingView::kGirl);
    tap("Panel_daohang/Label_shaixuan");
    EXPECT_EQ(saves(), 1);
    EXPECT_EQ(messageText(), MyEVersion::kNoModel);
    EXPECT_EQ(DataCenter::getInstance()->m_headChoices, editor->valueList());
}

// Over the demo server: the pieces saved are the pieces of the next model answer.
TEST_F(MyEVersionTest, SavedPiecesAreThoseOfTheModelShownNext) {
    useDemoServer();
    MyEVersion* editor = openEditor(MoXingView::kGirl);
    settle();
    ASSERT_EQ(editor->choice(0), 40);
    ASSERT_TRUE(tap(thumbnail(editor, 34)));
    chooseTab("Image_zuiba");
    ASSERT_TRUE(tap(thumbnail(editor, 14)));
    tap("Panel_daohang/Label_shaixuan");
    settle();
    EXPECT_EQ(messageText(), MyEVersion::kSaved);
    pressBack();
    step();

    // Both records are dropped so the room cannot reuse one in memory; the head it shows has to
    // come from the server's next answer.
    DataCenter::getInstance()->setBoyRemoData(nullptr);
    DataCenter::getInstance()->setGirlRemoData(nullptr);
    auto* room = openAs<WanZhuangShiyiJiangView>(ViewId::WanZhuangShiyiJiangView);
    ASSERT_NE(room, nullptr);
    settle();
    MoXingView* model = room->model();
    ASSERT_EQ(model->sex(), MoXingView::kGirl);
    EXPECT_EQ(model->getHead()[0]->textureName(), "eVersion/0/34.png");
    EXPECT_EQ(model->getHead()[5]->textureName(), "eVersion/5/14.png");
    // The eyes were not touched, so they keep the 14 of the demo model: saving the other two
    // changes leaves them as they were.
    EXPECT_EQ(model->getHead()[2]->textureName(), "eVersion/2/14.png");
}

}  // namespace
