/*
 * Walks through writing a diary in two steps. The composer shows the wardrobe in one list per
 * category, keeps the chosen garments in order and dresses the model; the writing panel opens over
 * it, takes text and photo and sends the upload. The two find each other through the global
 * mycallfun, whose pointers must be cleared when either goes. Helpers answer requests with canned
 * wardrobes, reveal tiles before tapping them and parse the upload as the demo server would. The
 * last test runs the whole path over loopback.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/ApiDelegate.h"
#include "app/DataCenter.h"
#include "app/Sudoku.h"
#include "app/TipsManager.h"
#include "app/TxtInputView.h"
#include "app/ViewManger.h"
#include "platform/engine/FileUtils.h"
#include "platform/host/DesktopHost.h"
#include "platform/host/NativeEntry.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/RelativeLayoutParameter.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextField.h"
#include "protocol/Cmd.h"
#include "protocol/NetHttp.h"
#include "protocol/NetHttpRequest.h"
#include "protocol/ProtocolConfig.h"
#include "social/ChuanDaRijiView.h"
#include "social/ChuanDarijiCreateView.h"
#include "social/ChuanDarijiWriteView.h"
#include "social/imgTouchoprfunc.h"
#include "support/ScreenFixture.h"
#include "tools/demo-server/DemoServer.h"
#include "tools/demo-server/RequestParser.h"
#include "wardrobe/MoXingView.h"

namespace {

constexpr int kUser = 57;

// A dispose of 1 lets the model wear the garment. With 0 it can still be chosen for the diary, but
// it is not put on the model.
struct Garment {
    int id;
    int type;
    int dispose = 1;
};

// The picture address of each garment must stay in step with url below, since tests recognise
// garments in the grid and on the model by that name.
std::string wardrobe(const std::vector<Garment>& garments) {
    std::string list;
    for (const Garment& g : garments) {
        list += (list.empty() ? "" : ",") + std::string(R"({"apparelId":)") + std::to_string(g.id) +
                R"(,"type":)" + std::to_string(g.type) + R"(,"dispose":)" +
                std::to_string(g.dispose) + R"(,"imageUrl":"http://img.test/g)" +
                std::to_string(g.id) + R"(.png","isShow":1,"prior":0})";
    }
    return R"({"responseCode":1,"userWardrobeLlist":[)" + list + "]}";
}

std::vector<Garment> tops(int first, int count) {
    std::vector<Garment> garments;
    for (int id = first; id < first + count; ++id) garments.push_back({id, 800020});
    return garments;
}

// The centre is computed in the widget's own coordinates and then converted, because the hit test
// of a list works on world positions.
tv::Vec2 centreOf(tv::Widget* widget) {
    return widget->convertToWorldSpace(
        tv::Vec2(widget->contentSize().width / 2, widget->contentSize().height / 2));
}

std::string url(int id) { return "http://img.test/g" + std::to_string(id) + ".png"; }

class DiaryComposerTest : public tvtest::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        standIn({ViewId::ShiyijiangView});
        logIn(kUser);
    }

    // Opens the diary list, then the composer, and answers the composer's two requests. The list
    // is then taken out of the history, so when a test returns to it the composer chose that
    // target itself. The checks use EXPECT because ASSERT cannot be used in a function that
    // returns a value.
    ChuanDarijiCreateView* openComposer(const std::vector<Garment>& garments) {
        ViewManger::getInstance()->showView(ViewId::ChuanDaRijiView);
        auto* composer = openAs<ChuanDarijiCreateView>(ViewId::ChuanDarijiCreateView);
        if (!composer) return nullptr;
        ViewManger::getInstance()->removeFromHistory(ViewId::ChuanDaRijiView);
        EXPECT_TRUE(answerFromDemo(Cmd::kModel));
        EXPECT_TRUE(answer(Cmd::kWardrobe, wardrobe(garments)));
        return composer;
    }
    // Shows the list of the garment's tile, scrolled so the tile is inside it.
    tv::Widget* reveal(ChuanDarijiCreateView* composer, int id) {
        tv::Widget* tile = composer->tileOf(id);
        // A tile's parent is the inner container of the scroll view, and the parent of that is the
        // list itself.
        auto* list = tile ? dynamic_cast<tv::ScrollView*>(tile->parent()->parent()) : nullptr;
        if (!list) return tile;
        for (const auto& category : ChuanDarijiCreateView::categories()) {
            tv::ScrollView* each = composer->listOf(category.code);
            // Only the list of this tile stays visible, so a tap at the tile's position cannot
            // land on another category's list.
            each->setVisible(each == list);
        }
        list->jumpToTop();
        // The top position is tried first and the bottom one only if the tile's centre lies
        // outside the list. This reaches the rows at either end, which is enough for the short
        // wardrobes used here.
        if (!list->hitTest(centreOf(tile))) list->jumpToBottom();
        return tile;
    }
    bool choose(ChuanDarijiCreateView* composer, int id) {
        tv::Widget* tile = reveal(composer, id);
        return tile && tap(tile);
    }
    // A chosen tile is covered by its mask, and tapping the mask takes the choice back. Tapping
    // the tile itself is the way in, so choose and unchoose aim at different widgets.
    bool unchoose(ChuanDarijiCreateView* composer, int id) {
        tv::Widget* tile = reveal(composer, id);
        return tile && tapIn(tile, "Panel_mengban");
    }
    // Looks the panel up each time and gives null once it is closed, so a test can ask for it
    // without holding an old pointer.
    ChuanDarijiWriteView* writer() {
        return dynamic_cast<ChuanDarijiWriteView*>(
            ViewManger::getInstance()->getPanel(ViewId::ChuanDarijiWriteView));
    }
    // The photo area opens the chooser, and the button named by the caller is tapped inside it:
    // camera, album or cancel. The picture itself arrives later from the host.
    void pickPhoto(const std::string& button) {
        ChuanDarijiWriteView* panel = writer();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(tapIn(panel->rootWidget(), "Panel_zhaopian/Image_zhenrenxiu"));
        ASSERT_TRUE(tapIn(panel->rootWidget(), "Panel_main4/" + button));
    }
    // The upload as the server reads it.
    tv::demo::ReceivedRequest lastUpload() const {
        const NetHttpRequest* request = lastRequest(Cmd::kUploadDiary);
        tv::demo::RawRequest raw;
        if (!request) return tv::demo::RequestParser::read(std::move(raw));
        raw.method = "POST";
        raw.path = request->url();
        raw.commandHeader = std::to_string(request->mainCMD());
        // The parser needs the content type because it carries the boundary between the parts of
        // the body. The header name with colon and space has 14 characters, so the value starts
        // there.
        for (const std::string& line : request->headers())
            if (line.rfind("Content-Type: ", 0) == 0) raw.contentType = line.substr(14);
        // Copied by iterators and not as a C string, since picture bytes may contain zeros.
        raw.body.assign(request->body().begin(), request->body().end());
        return tv::demo::RequestParser::read(std::move(raw));
    }
    std::string photoFile(const std::string& name) {
        const std::string path = writablePath() + name;
        writePicture(path, 30, 40);
        return path;
    }
};

TEST_F(DiaryComposerTest, TheWardrobeFillsFiveListsThreeTilesARow) {
    // Four tops start a second row, the next two garments fill other categories, the second of
    // them not wearable, and the last has type 0, which belongs to no category.
    std::vector<Garment> garments = tops(1, 4);
    garments.push_back({5, 800023});
    garments.push_back({6, 800027, 0});
    garments.push_back({7, 0});
    ChuanDarijiCreateView* composer = openComposer(garments);
    ASSERT_NE(composer, nullptr);
    EXPECT_EQ(requestMember(Cmd::kWardrobe, "type"), "0");
    EXPECT_EQ(composer->listOf(800020)->getChildrenCount(), 4u);
    EXPECT_EQ(composer->listOf(800023)->getChildrenCount(), 1u);
    EXPECT_EQ(composer->listOf(800027)->getChildrenCount(), 1u);
    EXPECT_EQ(composer->tileOf(7), nullptr) << "no category, no tile";
    struct Row {
        int id;
        tv::Margin margin;
    };
    // A row holds three tiles. The first and third stand at 20 and 446, so columns are 213 apart,
    // and the fourth tile wraps to the left edge 170 lower: 20 + 170 = 190.
    for (const Row& row :
         {Row{1, {20, 20, 0, 0}}, Row{3, {446, 20, 0, 0}}, Row{4, {20, 190, 0, 0}}}) {
        const tv::LayoutParameter* place = composer->tileOf(row.id)->getLayoutParameter();
        ASSERT_NE(place, nullptr);
        EXPECT_EQ(place->margin(), row.margin) << row.id;
    }
    EXPECT_FALSE(findWidget(composer->tileOf(6), "Image_xiu")->isVisible()) << "not for the model";
    EXPECT_TRUE(findWidget(composer->tileOf(1), "Image_xiu")->isVisible());
    EXPECT_TRUE(composer->listOf(800020)->isVisible());
    ASSERT_TRUE(tap("Panel_caidanlan/Label_xuelei"));
    EXPECT_TRUE(composer->listOf(800027)->isVisible());
    EXPECT_FALSE(composer->listOf(800020)->isVisible());
}

// Another screen's wardrobe request for someone else answers to the same event.
TEST_F(DiaryComposerTest, AWardrobeOfAnotherOwnerFillsNoList) {
    ChuanDarijiCreateView* composer = openComposer(tops(1, 2));
    ASSERT_NE(composer, nullptr);
    // Sends the same kind of request for user 1002 through the shared connection. The composer
    // hears the answer too and must tell by the owner that it is not its own. Ids from 11 on
    // cannot be confused with its two tops.
    NetHttp::getInstance()->lookMyYigui(1002, 0);
    ASSERT_EQ(requestMember(Cmd::kWardrobe, "userId"), "1002");
    ASSERT_TRUE(answer(Cmd::kWardrobe, wardrobe(tops(11, 5))));
    EXPECT_EQ(composer->listOf(800020)->getChildrenCount(), 2u);
    EXPECT_EQ(composer->tileOf(11), nullptr);
}

TEST_F(DiaryComposerTest, EveryTileOfALongListCanBeScrolledTo) {
    ChuanDarijiCreateView* composer = openComposer(tops(1, 12));
    ASSERT_NE(composer, nullptr);
    tv::ScrollView* list = composer->listOf(800020);
    // The fourth row ends at 170 * 3 + 20 + 150 = 680, below the list's 600.
    EXPECT_GE(list->getInnerContainerSize().height, 680);
    list->jumpToBottom();
    tv::Widget* last = composer->tileOf(12);
    EXPECT_TRUE(list->hitTest(centreOf(last)));
}

TEST_F(DiaryComposerTest, UpToNineGarmentsAreChosenAndShownInThePreview) {
    ChuanDarijiCreateView* composer = openComposer(tops(1, 10));
    ASSERT_NE(composer, nullptr);
    // The button to the next step is hidden while nothing is chosen and hides again when the last
    // garment is taken back.
    EXPECT_FALSE(widgetAt("Button_wenti")->isVisible());
    for (int id = 1; id <= 9; ++id) ASSERT_TRUE(choose(composer, id)) << id;
    EXPECT_EQ(composer->selectedIds(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_TRUE(widgetAt("Button_wenti")->isVisible());
    EXPECT_TRUE(findWidget(composer->tileOf(9), "Panel_mengban")->isVisible());
    ASSERT_NE(composer->preview(), nullptr);
    EXPECT_EQ(composer->preview()->cells().size(), 9u);

    // The tap succeeds because it lands on the tile. The limit of nine is applied afterwards and
    // shows in the selection and the notice, not in the result of choose.
    ASSERT_TRUE(choose(composer, 10));
    EXPECT_EQ(composer->selectedIds().size(), 9u) << "the tenth is not chosen";
    EXPECT_TRUE(widgetAt("Panel_tanchukuang2")->isVisible());
    // The notice stays for two seconds, so the test waits just past that.
    stepFor(2.1f);
    EXPECT_FALSE(widgetAt("Panel_tanchukuang2")->isVisible());

    // Ids, picture addresses, button and preview are separate state that must stay in step, so all
    // of them are checked once the selection is empty.
    for (int id = 1; id <= 9; ++id) ASSERT_TRUE(unchoose(composer, id)) << id;
    EXPECT_TRUE(composer->selectedIds().empty());
    EXPECT_TRUE(composer->selectedUrls().empty());
    EXPECT_FALSE(widgetAt("Button_wenti")->isVisible());
    EXPECT_TRUE(composer->preview()->cells().empty());
}

TEST_F(DiaryComposerTest, TheModelWearsOneGarmentOfACategoryAndOnlyThoseItCanWear) {
    std::vector<Garment> garments = tops(1, 2);
    // Trousers with dispose 0, so they may be chosen but not worn.
    garments.push_back({3, 800023, 0});
    ChuanDarijiCreateView* composer = openComposer(garments);
    ASSERT_NE(composer, nullptr);
    MoXingView* model = composer->model();
    ASSERT_NE(model, nullptr);
    ASSERT_NE(model->getBody(), nullptr) << "the stored model arrived";
    EXPECT_TRUE(model->isEditing());

    ASSERT_TRUE(choose(composer, 1));
    ASSERT_TRUE(choose(composer, 2));
    ASSERT_TRUE(choose(composer, 3));
    EXPECT_EQ(composer->selectedIds(), (std::vector<int>{1, 2, 3}))
        << "both tops stay in the diary";
    // Both tops count as worn, yet the model has one slot for tops. The second choice overwrites
    // the first there, so the slot holds the picture of garment 2.
    EXPECT_EQ(composer->wornIds(), (std::vector<int>{1, 2}));
    ASSERT_NE(model->getData()->getClothes(ReMoData::Top), nullptr);
    EXPECT_EQ(model->getData()->getClothes(ReMoData::Top)->value, url(2))
        << "the later one is worn";
    EXPECT_EQ(model->getData()->getClothes(ReMoData::Trousers), nullptr) << "cannot be worn";

    ASSERT_TRUE(unchoose(composer, 2));
    EXPECT_EQ(composer->wornIds(), (std::vector<int>{1}));
    // Taking off the top that is shown leaves the slot empty to the eye. Garment 1 is still listed
    // as worn but is not put back on the model.
    EXPECT_FALSE(model->getClothes(ReMoData::Top) && model->getClothes(ReMoData::Top)->isVisible());
}

TEST_F(DiaryComposerTest, HelpOpensTheBodyProfileAndBackReturnsToTheOwnList) {
    ChuanDarijiCreateView* composer = openComposer(tops(1, 1));
    ASSERT_NE(composer, nullptr);
    ASSERT_TRUE(tap("Panel_daohang/Button_4_0"));
    ASSERT_TRUE(widgetAt("Panel_wenhao")->isVisible());
    ASSERT_TRUE(tap("Panel_wenhao/Panel_main3/Label_quxiao"));
    EXPECT_FALSE(widgetAt("Panel_wenhao")->isVisible());
    ASSERT_TRUE(tap("Panel_daohang/Button_4_0"));
    ASSERT_TRUE(tap("Panel_wenhao/Panel_main3/Label_queding"));
    EXPECT_EQ(currentId(), ViewId::ShiyijiangView);
    pressBack();
    ASSERT_EQ(currentId(), ViewId::ChuanDarijiCreateView);
    // Going back builds a new composer, so the earlier pointer must not be used any more and is
    // fetched again.
    composer = ViewManger::getInstance()->getCurrViewAs<ChuanDarijiCreateView>();
    EXPECT_TRUE(composer->selectedIds().empty()) << "a new visit starts afresh";
    // Nothing answers the requests of the new visit, so the test takes the waiting tip down itself
    // before it presses back again.
    TipsManager::getInstance()->hideWaiting();
    pressBack();
    EXPECT_EQ(currentId(), ViewId::ChuanDaRijiView);
    // The list is opened with the id of the logged-in user, which makes it his own list and not
    // that of someone else.
    EXPECT_EQ(current()->value().asInt(), kUser);
}

// --- the writing panel

TEST_F(DiaryComposerTest, NextOpensThePanelOverTheComposerWithTheChosenGarments) {
    ChuanDarijiCreateView* composer = openComposer(tops(1, 3));
    ASSERT_NE(composer, nullptr);
    // Garment 3 is chosen before garment 1, so the later checks can tell choice order from id
    // order.
    ASSERT_TRUE(choose(composer, 3));
    ASSERT_TRUE(choose(composer, 1));
    ASSERT_TRUE(tap("Button_wenti"));
    ChuanDarijiWriteView* panel = writer();
    ASSERT_NE(panel, nullptr);
    // The global now points at both views. This is how the upload's answer finds the panel to
    // close and the composer to leave from.
    EXPECT_EQ(mycallfun.m_createView, composer);
    EXPECT_EQ(mycallfun.m_writeView, panel);
    EXPECT_FALSE(composer->isKeyboardEnabled()) << "the back key closes the panel, not step 1";
    EXPECT_FALSE(findWidget(panel->rootWidget(), "Label_38_0")->isVisible());
    auto* grid = dynamic_cast<Sudoku*>(
        findWidget(panel->rootWidget(), "Panel_zhaopian/Panel_jiugongge")->children()[0]);
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->cells().size(), 2u);
    // The first cell shows garment 3, so the grid follows the order of choice.
    EXPECT_EQ(grid->cells()[0]->name(), url(3));

    // The text comes from the input panel; its back key closes that panel alone.
    ASSERT_TRUE(tapIn(panel->rootWidget(), "Panel_riji"));
    auto* input =
        dynamic_cast<TxtInputView*>(ViewManger::getInstance()->getPanel(ViewId::TxtInputView));
    ASSERT_NE(input, nullptr);
    pressBack();
    step();
    EXPECT_EQ(ViewManger::getInstance()->getPanel(ViewId::TxtInputView), nullptr);
    ASSERT_EQ(writer(), panel) << "one back press, one panel";
    ASSERT_TRUE(tapIn(panel->rootWidget(), "Panel_riji"));
    // The first input panel is gone, so its pointer is replaced by that of the newly opened one.
    input = dynamic_cast<TxtInputView*>(ViewManger::getInstance()->getPanel(ViewId::TxtInputView));
    ASSERT_NE(input, nullptr);
    input->textField()->setString("今天的心得");
    // Setting the text alone changes nothing in the diary; complete is the step that hands it to
    // the writing panel and closes the input.
    input->complete();
    step();
    EXPECT_EQ(panel->diaryText(), "今天的心得");

    pressBack();
    step();
    EXPECT_EQ(writer(), nullptr);
    // A closing panel must clear its pointer in the global, or a late answer would reach a
    // destroyed view. The composer also takes the back key again, with its selection untouched.
    EXPECT_EQ(mycallfun.m_writeView, nullptr);
    EXPECT_EQ(currentId(), ViewId::ChuanDarijiCreateView);
    EXPECT_EQ(composer->selectedIds(), (std::vector<int>{3, 1})) << "the choice stays";
    EXPECT_TRUE(composer->isKeyboardEnabled());
}

TEST_F(DiaryComposerTest, PublishingSendsOneUploadAndASuccessLeavesForTheOwnList) {
    ChuanDarijiCreateView* composer = openComposer(tops(10, 3));
    ASSERT_NE(composer, nullptr);
    // The order 12, 10, 11 is neither rising nor falling, so a sorted list of ids in the upload
    // could not pass for the order of choice.
    for (int id : {12, 10, 11}) ASSERT_TRUE(choose(composer, id));
    ASSERT_TRUE(tap("Button_wenti"));
    ChuanDarijiWriteView* panel = writer();
    ASSERT_NE(panel, nullptr);

    // The file really exists on disk, because the upload reads its bytes and the test compares
    // them with what was sent.
    const std::string photo = photoFile("shot.png");
    pickPhoto("Button_paizhao");
    EXPECT_EQ(host().count("paiZhao"), 1);
    // The test host only counts the call for the camera. The picture is reported by hand through
    // the entry the platform would use.
    tv::native::onSelectImgComplete(photo);
    // The two waits add up to 1.1 seconds and look at the panel on both sides of the delay.
    stepFor(0.5f);
    EXPECT_FALSE(panel->hasPhoto()) << "shown a second after the host's answer";
    stepFor(0.6f);
    EXPECT_TRUE(panel->hasPhoto());
    EXPECT_EQ(pictureAt(panel->rootWidget(), "Panel_zhaopian/Image_zhenrenxiu"), photo);
    // Cancel in the chooser keeps a photo that is shown.
    pickPhoto("Button_quxiao");
    EXPECT_FALSE(panel->hasPhoto());
    EXPECT_EQ(DataCenter::getInstance()->m_photoPath, "");
    // After cancel the shared path is empty and hasPhoto is false, while pickedPath still names
    // the file. The upload below takes its picture from that path.
    EXPECT_EQ(panel->pickedPath(), photo);

    ASSERT_TRUE(tapIn(panel->rootWidget(), "Button_chuangjianriji"));
    EXPECT_TRUE(TipsManager::getInstance()->hasWaiting());
    const tv::demo::ReceivedRequest upload = lastUpload();
    EXPECT_TRUE(upload.error.empty()) << upload.error;
    EXPECT_EQ(upload.path, SERVER_FACE + "userUploadShow");
    EXPECT_EQ(upload.member("userId"), "57");
    EXPECT_EQ(upload.member("appId"), "12,10,11") << "in choice order";
    EXPECT_EQ(upload.member("commentContent"), "");
    ASSERT_NE(upload.file("fileUp"), nullptr);
    std::string bytes;
    tv::FileUtils::getInstance()->readFile(photo, bytes);
    // The picture part holds exactly the bytes of the file, so it is sent without scaling or
    // encoding it again.
    EXPECT_EQ(upload.file("fileUp")->bytes, bytes);

    ASSERT_TRUE(answer(Cmd::kUploadDiary, R"({"responseCode":1,"responseMsg":"ok"})"));
    step();
    EXPECT_FALSE(TipsManager::getInstance()->hasWaiting());
    EXPECT_EQ(currentId(), ViewId::ChuanDaRijiView);
    EXPECT_EQ(current()->value().asInt(), kUser);
    EXPECT_EQ(writer(), nullptr);
    // The composer must not remain in the history, or back from the diary list would lead into a
    // diary that is already published.
    const std::vector<int>& history = ViewManger::getInstance()->history();
    EXPECT_EQ(std::count(history.begin(), history.end(), ViewId::ChuanDarijiCreateView), 0);
}

TEST_F(DiaryComposerTest, AFailedUploadSaysSoAndLeavesThePanelToPublishAgain) {
    ChuanDarijiCreateView* composer = openComposer(tops(1, 1));
    ASSERT_NE(composer, nullptr);
    ASSERT_TRUE(choose(composer, 1));
    ASSERT_TRUE(tap("Button_wenti"));
    ChuanDarijiWriteView* panel = writer();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(tapIn(panel->rootWidget(), "Button_chuangjianriji"));
    EXPECT_EQ(lastUpload().file("fileUp")->bytes, "") << "no photo: an empty picture part";
    // The upload is the request sent last, so its index is the count minus one. This plays a
    // network failure, where no answer arrives at all.
    sent().fail(sent().count() - 1);
    step();
    EXPECT_FALSE(TipsManager::getInstance()->hasWaiting());
    EXPECT_EQ(messageText(), "网络延时，请检查网络环境");
    EXPECT_EQ(writer(), panel);

    // Pressing again sends a second upload, which shows that the failure left the panel usable.
    // This time the server answers but refuses with code 0, and the panel has to stay open for
    // that too.
    ASSERT_TRUE(tapIn(panel->rootWidget(), "Button_chuangjianriji"));
    ASSERT_TRUE(answer(Cmd::kUploadDiary, R"({"responseCode":0,"responseMsg":"图片太大"})"));
    step();
    EXPECT_FALSE(TipsManager::getInstance()->hasWaiting());
    EXPECT_NE(messageText(), "");
    EXPECT_EQ(writer(), panel);
    EXPECT_EQ(currentId(), ViewId::ChuanDarijiCreateView);
}

// The upload's answer never reaches a panel that was closed meanwhile, nor a composer that has
// left.
TEST_F(DiaryComposerTest, AnAnswerAfterThePanelClosedTouchesNoClosedView) {
    ChuanDarijiCreateView* composer = openComposer(tops(1, 1));
    ASSERT_NE(composer, nullptr);
    ASSERT_TRUE(choose(composer, 1));
    ASSERT_TRUE(tap("Button_wenti"));
    ChuanDarijiWriteView* panel = writer();
    // Registers the panel before it closes, so that isAlive can later say whether it was destroyed
    // without touching it.
    watch(panel);
    ASSERT_TRUE(tapIn(panel->rootWidget(), "Button_chuangjianriji"));
    TipsManager::getInstance()->hideWaiting();
    pressBack();
    step();
    // Closing does not destroy the panel at once, so steps must pass before the check. Only then
    // does the answer arrive with no panel to receive it.
    step();
    EXPECT_FALSE(isAlive(panel));
    ASSERT_TRUE(answer(Cmd::kUploadDiary, R"({"responseCode":1})"));
    step();
    // The composer is still the current screen in this half, so a successful upload moves on to
    // the list even though the panel is gone.
    EXPECT_EQ(currentId(), ViewId::ChuanDaRijiView) << "published: the list it went to";

    // Step 1 has left for the body profile when the answer comes: nothing navigates.
    composer = openComposer(tops(1, 1));
    ASSERT_TRUE(choose(composer, 1));
    ASSERT_TRUE(tap("Button_wenti"));
    ASSERT_TRUE(tapIn(writer()->rootWidget(), "Button_chuangjianriji"));
    ViewManger::getInstance()->hidePanel(ViewId::ChuanDarijiWriteView);
    ViewManger::getInstance()->showView(ViewId::ShiyijiangView);
    step();
    // A composer that leaves clears its own pointer. The late success then finds nothing to
    // navigate from, and the user stays on the screen he went to.
    EXPECT_EQ(mycallfun.m_createView, nullptr);
    ASSERT_TRUE(answer(Cmd::kUploadDiary, R"({"responseCode":1})"));
    step();
    EXPECT_EQ(currentId(), ViewId::ShiyijiangView);
    EXPECT_FALSE(TipsManager::getInstance()->hasWaiting());
}

// The whole road against the demo server: a photo from the desktop host's album, garments of the
// demo wardrobe, and the new diary first in the author's list.
TEST_F(DiaryComposerTest, OverLoopbackAPublishedDiaryComesFirstInTheOwnList) {
    useDemoServer();
    tv::DesktopHostConfig config;
    config.pictureFolder = std::string(TREV_DEMO_FIXTURE_DIR) + "/images";
    tv::DesktopHost album(config);
    // Replaces the fixture's host for the whole process, so that the album button delivers a real
    // file from the picture folder.
    tv::HostActivity::setCurrent(&album);

    ViewManger::getInstance()->showView(ViewId::ChuanDaRijiView);
    settle();
    ASSERT_TRUE(tap("ScrollView_main/Button_rizhi"));
    settle();
    auto* composer = ViewManger::getInstance()->getCurrViewAs<ChuanDarijiCreateView>();
    ASSERT_NE(composer, nullptr);
    // The ids belong to the demo server's wardrobe. Garment 2006 goes first, and the grid check at
    // the end relies on that.
    for (int id : {2006, 2002}) ASSERT_TRUE(choose(composer, id)) << id;
    ASSERT_TRUE(tap("Button_wenti"));
    pickPhoto("Button_xiangce");
    // Waits past the second that lies between the host's answer and the photo being shown.
    stepFor(1.2f);
    ASSERT_TRUE(writer()->hasPhoto());
    ASSERT_TRUE(tapIn(writer()->rootWidget(), "Button_chuangjianriji"));
    // Publishing takes two exchanges, the upload and then the list that opens on its success, and
    // each is given time to finish.
    settle();
    settle();

    auto* list = ViewManger::getInstance()->getCurrViewAs<ChuanDaRijiView>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->rowCount(), 2) << "a page of two, the new diary first";
    ASSERT_NE(list->rowAt(1), nullptr);
    // Searching backwards from position 0 can match only at the start, so this tests the prefix.
    // The id given to the new diary begins with RJ9.
    EXPECT_EQ(list->orderIds().front().rfind("RJ9", 0), 0u);
    auto* grid = dynamic_cast<Sudoku*>(
        findWidget(list->rowAt(1), "Panel_tupian/Panel_jiugongge")->children()[0]);
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->cells().size(), 2u);
    // The first cell must be the picture of garment 2006, so the order of choice has survived the
    // upload, the server and the list.
    EXPECT_EQ(grid->cells()[0]->name(), demoServer().pictureUrl("garment-top-2.png"));
    // The album host is a local object, so the global pointer goes back to the fixture's host
    // before it is destroyed.
    tv::HostActivity::setCurrent(&host());
}

}  // namespace
