// Adding clothes (the upload and upload-done screens, the older add-clothes screen) and the two
// screens after the cut-out editor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/DataCenter.h"
#include "app/TipsManager.h"
#include "app/ViewManger.h"
#include "platform/engine/FileUtils.h"
#include "platform/host/NativeEntry.h"
#include "platform/ui/ImageView.h"
#include "protocol/Cmd.h"
#include "protocol/NetHttpBase.h"
#include "protocol/NetHttpRequest.h"
#include "support/ScreenFixture.h"
#include "wardrobe/ClipFile.h"
#include "wardrobe/UploadYifuResView.h"

namespace tvtest {
namespace {

// Starts every test logged in, with the wardrobe open and a real 30 x 40 picture on disk. Since
// the wardrobe is the first screen, a test can tell from the history whether the screens it passed
// through were removed: while one screen is open above it the history holds just YiGuiView, and
// back on the wardrobe it is empty.
class UploadScreensTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        logIn(57);
        standIn({ViewId::YiGuiView, ViewId::SelectCityView, ViewId::ClipView});
        m_photo = writablePath() + "shot.png";
        // A fatal failure in SetUp keeps the test body from running, so no test works with a
        // missing photo.
        ASSERT_TRUE(writePicture(m_photo, 30, 40));
        open(ViewId::YiGuiView);
    }

    // Returns a copy, so a test compares the history as it was at the time of the call.
    std::vector<int> history() const { return ViewManger::getInstance()->history(); }

    std::string m_photo;
};

TEST_F(UploadScreensTest, APhotoIsUploadedAsAnUnclassifiedGarmentAndNeitherScreenStays) {
    auto* upload = openAs<UploadYifuResView>(ViewId::UploadYifuResView, tv::Value(m_photo));
    ASSERT_NE(upload, nullptr);
    EXPECT_EQ(pictureAt("Image_zhaopian"), m_photo);
    EXPECT_TRUE(widgetAt("Panel_main4")->isVisible());
    EXPECT_FALSE(widgetAt("Panel_main3")->isVisible());
    // The tap sends the photo, hides the choice panel and puts up the waiting sign, which stays
    // until the answer arrives.
    ASSERT_TRUE(tap("Panel_main4/Button_shangchuan"));
    EXPECT_EQ(messageText(), UploadYifuResView::kUploadingText);
    EXPECT_TRUE(TipsManager::getInstance()->hasWaiting());
    EXPECT_FALSE(widgetAt("Panel_main4")->isVisible());
    const NetHttpRequest* request = lastRequest(Cmd::kUploadGarment);
    ASSERT_NE(request, nullptr);
    // The whole map is compared, so an extra member fails the test just as a missing or wrong one
    // does.
    EXPECT_EQ(requestMembers(Cmd::kUploadGarment),
              (std::map<std::string, std::string>{{"userId", "57"}, {"typeId", "0"}}));
    ASSERT_TRUE(answer(Cmd::kUploadGarment, R"({"responseCode":1,"responseMsg":"上传成功"})"));
    EXPECT_FALSE(TipsManager::getInstance()->hasWaiting());
    ASSERT_EQ(currentId(), ViewId::UploadYifuSuccessView);
    // The done screen took the place of the upload screen instead of lying on top of it, which is
    // why a single back reaches the wardrobe.
    EXPECT_EQ(history(), std::vector<int>{ViewId::YiGuiView});
    pressBack();
    EXPECT_EQ(currentId(), ViewId::YiGuiView) << "back leads to the wardrobe, not the upload";
}

TEST_F(UploadScreensTest, ARefusedUploadKeepsThePhotoForAnotherTry) {
    ASSERT_NE(open(ViewId::UploadYifuResView, tv::Value(m_photo)), nullptr);
    ASSERT_TRUE(tap("Panel_main4/Button_shangchuan"));
    // A refusal shows the server's own words and brings up Panel_main3, which offers another try
    // or the way back.
    ASSERT_TRUE(
        answer(Cmd::kUploadGarment, R"({"responseCode":0,"responseMsg":"没有收到衣服的照片"})"));
    EXPECT_EQ(currentId(), ViewId::UploadYifuResView);
    EXPECT_TRUE(widgetAt("Panel_main3")->isVisible());
    EXPECT_EQ(messageText(), "没有收到衣服的照片");
    // Earlier requests stay in the record, so the count is taken first and the retry must add
    // exactly one.
    const size_t before = sent().count();
    ASSERT_TRUE(tap("Panel_main3/Label_shangchuan"));
    EXPECT_EQ(sent().count(), before + 1);
    EXPECT_FALSE(widgetAt("Panel_main3")->isVisible());
    // This second refusal has no message, yet it must still bring the panel back, or the next tap
    // would find nothing to press.
    ASSERT_TRUE(answer(Cmd::kUploadGarment, R"({"responseCode":0})"));
    ASSERT_TRUE(tap("Panel_main3/Label_fanhui"));
    EXPECT_EQ(currentId(), ViewId::YiGuiView);
    EXPECT_TRUE(history().empty());
}

// A transport failure is no answer: the failure message shows and the retry is offered as
// after a refusal, so more than the back key works again.
TEST_F(UploadScreensTest, AFailedTransferOffersTheRetry) {
    ASSERT_NE(open(ViewId::UploadYifuResView, tv::Value(m_photo)), nullptr);
    ASSERT_TRUE(tap("Panel_main4/Button_shangchuan"));
    // The newest request has the index count() - 1. The next check makes sure that it is the
    // upload before it is made to fail.
    const size_t upload = sent().count() - 1;
    ASSERT_EQ(sent().request(upload).mainCMD(), Cmd::kUploadGarment);
    sent().fail(upload);
    EXPECT_FALSE(TipsManager::getInstance()->hasWaiting());
    EXPECT_EQ(messageText(), NetHttpBase::kNetworkFailText);
    EXPECT_EQ(currentId(), ViewId::UploadYifuResView);
    EXPECT_TRUE(widgetAt("Panel_main3")->isVisible());
    ASSERT_TRUE(tap("Panel_main3/Label_shangchuan"));
    // With the upload at index 3, four requests had been sent, and the retry makes five, which is
    // the index plus two.
    EXPECT_EQ(sent().count(), upload + 2);
    ASSERT_TRUE(answer(Cmd::kUploadGarment, R"({"responseCode":1,"responseMsg":"上传成功"})"));
    EXPECT_EQ(currentId(), ViewId::UploadYifuSuccessView);
}

TEST_F(UploadScreensTest, ARetakeReplacesThePhotoShownAndTheOneSent) {
    auto* upload = openAs<UploadYifuResView>(ViewId::UploadYifuResView, tv::Value(m_photo));
    ASSERT_NE(upload, nullptr);
    ASSERT_TRUE(tap("Panel_main4/Button_chongpai"));
    // The camera belongs to the host, so the test sees only that it was called once and then plays
    // its answer itself.
    EXPECT_EQ(host().count("paiZhao"), 1);
    const std::string retaken = writablePath() + "retaken.png";
    ASSERT_TRUE(writePicture(retaken, 40, 30));
    tv::native::onSelectImgComplete(retaken);
    // The new photo is looked for only after 1.1 seconds of frames, as the test does not count on
    // the callback changing the screen at once.
    stepFor(1.1f);
    EXPECT_EQ(pictureAt("Image_zhaopian"), retaken);
    // The shown picture and the path used for sending are separate, so both must have moved on to
    // the retaken photo.
    EXPECT_EQ(upload->photoPath(), retaken);
    ASSERT_TRUE(tap("Panel_main4/Button_quxiao"));
    EXPECT_EQ(currentId(), ViewId::YiGuiView);
}

TEST_F(UploadScreensTest, AnotherGarmentIsAddedFromTheDoneScreen) {
    ASSERT_NE(open(ViewId::UploadYifuSuccessView), nullptr);
    // The add panel starts hidden and opens over the done panel through the button below.
    EXPECT_FALSE(widgetAt("Panel_main5")->isVisible());
    ASSERT_TRUE(tap("Panel_main4/Button_shangchuan"));
    EXPECT_TRUE(widgetAt("Panel_main5")->isVisible());
    ASSERT_TRUE(tap("Panel_main5/Button_paizhao"));
    tv::native::onSelectImgComplete(m_photo);
    stepFor(1.1f);
    ASSERT_EQ(currentId(), ViewId::UploadYifuResView);
    // The photo's path travels to the upload screen as the value that screen is opened with.
    EXPECT_EQ(current()->value().asString(), m_photo);
    ASSERT_TRUE(tap("Panel_main4/Button_shangchuan"));
    ASSERT_TRUE(answer(Cmd::kUploadGarment, R"({"responseCode":1})"));
    ASSERT_EQ(currentId(), ViewId::UploadYifuSuccessView);
    // After a second round of upload and done screens the history still holds one entry, so
    // repeated adding does not pile up screens.
    EXPECT_EQ(history(), std::vector<int>{ViewId::YiGuiView});
    // Cancelling the add panel leaves the screen instead of going back to the done panel.
    ASSERT_TRUE(tap("Panel_main4/Button_shangchuan"));
    ASSERT_TRUE(tap("Panel_main5/Button_quxiao"));
    EXPECT_EQ(currentId(), ViewId::YiGuiView);
    // The cancel above left the screen, so it is opened afresh to try the remaining button of the
    // add panel.
    ASSERT_NE(open(ViewId::UploadYifuSuccessView), nullptr);
    ASSERT_TRUE(tap("Panel_main4/Button_shangchuan"));
    ASSERT_TRUE(tap("Panel_main5/Button_fufei"));
    EXPECT_EQ(currentId(), ViewId::SelectCityView);
}

TEST_F(UploadScreensTest, TheOlderAddScreenHandsThePhotoToTheCutOutEditor) {
    ASSERT_NE(open(ViewId::UploadYiFuView), nullptr);
    // The bottom menu belongs to this screen and must be gone once the editor has taken over.
    EXPECT_NE(ViewManger::getInstance()->getMenu(ViewId::BottomNavView), nullptr);
    ASSERT_TRUE(tap("Image_tianjiatupian"));
    EXPECT_EQ(host().count("liuCarema"), 1);
    tv::native::onSelectImgComplete(m_photo);
    // The path is stored as soon as the host reports it, before any frame runs, so it is ready
    // when the editor opens.
    EXPECT_EQ(DataCenter::getInstance()->m_photoPath, m_photo);
    stepFor(1.1f);
    EXPECT_EQ(currentId(), ViewId::ClipView);
    EXPECT_EQ(ViewManger::getInstance()->getMenu(ViewId::BottomNavView), nullptr);
}

TEST_F(UploadScreensTest, TheCutOutReplacesTheGarmentsPictureAndTheEditorsLeaveTheHistory) {
    ASSERT_TRUE(writePicture(ClipFile::path(), 20, 20));
    DataCenter* user = DataCenter::getInstance();
    // The upload takes the garment's id and type from this shared state, and they reappear as text
    // in the request checked below.
    user->m_curApparelId = 2003;
    user->m_curApparelType = 800024;
    ViewManger* views = ViewManger::getInstance();
    // The editor is shown first so that it is part of the path through the screens. Without it,
    // the empty history at the end would not prove that it was removed.
    views->showView(ViewId::ClipView);
    ASSERT_NE(open(ViewId::PreviewClipView), nullptr);
    EXPECT_EQ(pictureAt("Image_yifu"), ClipFile::path());
    // Both controls act as soon as they are pressed.
    ASSERT_TRUE(tap("Panel_daohang/Label_yulan"));
    ASSERT_EQ(currentId(), ViewId::EditYifuImgResView);
    EXPECT_EQ(pictureAt("Panel_yifu/Image_tupian"), ClipFile::path());
    EXPECT_TRUE(widgetAt("Panel_main2")->isVisible());
    ASSERT_TRUE(tap("Panel_main2/Button_koutu"));
    EXPECT_EQ(requestMembers(Cmd::kUploadCutout),
              (std::map<std::string, std::string>{
                  {"userId", "57"}, {"typeId", "800024"}, {"apparelId", "2003"}}));
    // A refusal keeps the screen and its button usable, so the same cut-out can be sent a second
    // time.
    ASSERT_TRUE(answer(Cmd::kUploadCutout, R"({"responseCode":0,"responseMsg":"x"})"));
    EXPECT_EQ(currentId(), ViewId::EditYifuImgResView);
    EXPECT_FALSE(messageText().empty());
    ASSERT_TRUE(tap("Panel_main2/Button_koutu"));
    ASSERT_TRUE(answer(Cmd::kUploadCutout, R"({"responseCode":1})"));
    EXPECT_EQ(currentId(), ViewId::YiGuiView);
    // The editor, the preview and this screen have all left the history, so back cannot return to
    // a finished cut-out.
    EXPECT_TRUE(history().empty());
}

// Every cut-out is written to the same path, so a texture remembered by its path would show the
// earlier picture. The sizes differ, 20 x 20 and then 30 x 10, to tell which one is shown.
TEST_F(UploadScreensTest, APreviewShowsTheNewCutOutNeverTheOneBefore) {
    ASSERT_TRUE(writePicture(ClipFile::path(), 20, 20));
    ASSERT_NE(open(ViewId::PreviewClipView), nullptr);
    const tv::ImageView* first = dynamic_cast<tv::ImageView*>(widgetAt("Image_yifu"));
    // The size is read before the back key, because the picture belongs to the screen that the key
    // closes.
    EXPECT_EQ(first->textureSize(), tv::Size(20, 20));
    pressBack();
    ASSERT_TRUE(writePicture(ClipFile::path(), 30, 10));
    ASSERT_NE(open(ViewId::PreviewClipView), nullptr);
    EXPECT_EQ(dynamic_cast<tv::ImageView*>(widgetAt("Image_yifu"))->textureSize(),
              tv::Size(30, 10));
}

}  // namespace
}  // namespace tvtest
