/*
 * Tests the celebrity's profile manager with hand-made answers in place of a server: how a profile
 * fills the screen, how pictures are picked, cropped and uploaded, and what a save sends. The
 * fixture logs in as user 59 in the celebrity edition and puts MingrenMyZvView in the history. A
 * test then opens the manager, answers the profile request through profile() where it needs data,
 * and reads the widgets or the requests sent. Picked pictures wait out a delay, so time has to be
 * moved on before an upload is looked for.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "app/ApiDelegate.h"
#include "app/HeadClipData.h"
#include "app/TipsManager.h"
#include "app/TxtInputView.h"
#include "app/ViewManger.h"
#include "business/BusinessFixture.h"
#include "business/MingrenInfoManagerView.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextField.h"
#include "protocol/Cmd.h"

namespace tvtest {
namespace {

constexpr int kCelebrity = 59;

// Joined as plain text with no escaping: the slogan must fit into a JSON string as it stands, and
// shows is a comma-separated run of objects without the brackets.
std::string profile(const std::string& slogan = "简单就是美", const std::string& shows = "") {
    return R"({"responseCode":1,"responseMsg":"","name":"星光","fansCount":1890,"orderCount":64,)"
           R"("photo":"http://img.test/star.png","slogan":")" +
           slogan + R"(","reply_longer":4,"operation_longer":12,"price":199.9,"shows":[)" + shows +
           "]}";
}

class CelebrityProfileTest : public BusinessFixture {
protected:
    void SetUp() override {
        BusinessFixture::SetUp();
        useMingrenEdition();
        standIn({ViewId::MingrenMyZvView});
        logIn(kCelebrity);
        ViewManger::getInstance()->showView(ViewId::MingrenMyZvView);
    }

    // The waiting notice is taken down by hand, as no answer to the profile request has come yet;
    // until a test gives one, the fields hold their defaults.
    MingrenInfoManagerView* openManager() {
        ViewManger::getInstance()->showView(ViewId::MingrenInfoManagerView);
        step();
        TipsManager::getInstance()->hideWaiting();
        return ViewManger::getInstance()->getCurrViewAs<MingrenInfoManagerView>();
    }
    // As the head crop opens it again with the cropped file.
    MingrenInfoManagerView* openWithCrop(const std::string& path) {
        ViewManger::getInstance()->showView(ViewId::MingrenInfoManagerView, tv::Value(path));
        step();
        TipsManager::getInstance()->hideWaiting();
        return ViewManger::getInstance()->getCurrViewAs<MingrenInfoManagerView>();
    }
    int sentCount(int command) {
        int count = 0;
        for (const int sentCommand : commands()) count += sentCommand == command ? 1 : 0;
        return count;
    }
    // Leaves the album request to the host open; the picture follows through pickPicture() or
    // straight through ApiDelegate.
    void chooseFromAlbum(const std::string& target) {
        ASSERT_TRUE(tap(target));
        EXPECT_TRUE(widgetAt("Panel_main4")->isVisible());
        ASSERT_TRUE(tap("Panel_main4/Button_tousu"));
        EXPECT_FALSE(widgetAt("Panel_main4")->isVisible());
    }
};

TEST_F(CelebrityProfileTest, ProfileAnswerFillsTheManager) {
    MingrenInfoManagerView* manager = openManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(requestMember(Cmd::kCelebrityProfile, "userId"), "59");
    EXPECT_EQ(textAt("Panel_jiage/Label_81"), "￥0");
    EXPECT_FALSE(widgetAt("Panel_jiage/Label_81_0")->isVisible());
    // The six pictures have the places 0 to 5, so place 6 has no widget and its picture must not
    // even be downloaded.
    ASSERT_TRUE(
        answer(Cmd::kCelebrityProfile,
               profile("简单就是美", R"({"image_url":"http://img.test/s0.jpg","place":0},)"
                                     R"({"image_url":"http://img.test/s5.jpg","place":5},)"
                                     R"({"image_url":"http://img.test/s6.jpg","place":6})")));
    EXPECT_EQ(textAt("Panel_mingren/Label_name"), "星光");
    EXPECT_EQ(textAt("Panel_mingren/Label_fensishu"), "1890");
    EXPECT_EQ(textAt("Panel_mingren/Label_goumaishu"), "64");
    EXPECT_EQ(textAt("Panel_huifushijian/Label_1"), "4");
    EXPECT_EQ(textAt("Panel_caozuoshijian/Label_1"), "12");
    // The price 199.9 loses its fraction and is not rounded, which would give 200; priceText()
    // holds the same 199.
    EXPECT_EQ(textAt("Panel_jiage/Label_81"), "￥199");
    EXPECT_EQ(manager->priceText(), "199");
    const auto& urls = downloads().urls();
    auto asked = [&](const std::string& url) {
        return std::find(urls.begin(), urls.end(), url) != urls.end();
    };
    EXPECT_TRUE(asked("http://img.test/star.png"));
    EXPECT_TRUE(asked("http://img.test/s0.jpg"));
    EXPECT_TRUE(asked("http://img.test/s5.jpg"));
    EXPECT_FALSE(asked("http://img.test/s6.jpg"));
    EXPECT_TRUE(manager->isWaitingFor("http://img.test/s0.jpg"));
    // A landscape picture keeps its proportions in its square.
    completeDownload("http://img.test/s0.jpg", 8, 4);
    EXPECT_EQ(pictureAt("Image_1"), ViewBase::imageCachePath("http://img.test/s0.jpg"));
    // The picture is 8 by 4, so the height is scaled by 4 / 8 = 0.5.
    EXPECT_FLOAT_EQ(manager->showPicture(0)->scaleY(), 0.5f);
}

TEST_F(CelebrityProfileTest, SloganIsCutAfterTwentyCharacters) {
    // Twenty characters are shown whole, and the twenty-first gives way to three dots. The cut is
    // for the label alone; slogan() keeps the full text.
    const std::pair<std::string, std::string> rows[] = {
        {"一二三四五六七八九十一二三四五六七八九十", "一二三四五六七八九十一二三四五六七八九十"},
        {"一二三四五六七八九十一二三四五六七八九十一",
         "一二三四五六七八九十一二三四五六七八九十..."}};
    for (const auto& [slogan, shown] : rows) {
        MingrenInfoManagerView* manager = openManager();
        ASSERT_NE(manager, nullptr);
        ASSERT_TRUE(answer(Cmd::kCelebrityProfile, profile(slogan)));
        EXPECT_EQ(textAt("Panel_maikefeng/Label_1"), shown);
        EXPECT_EQ(manager->slogan(), slogan);
    }
}

TEST_F(CelebrityProfileTest, PickedHeadIsUploadedForPreviewAndCropped) {
    ASSERT_NE(openManager(), nullptr);
    chooseFromAlbum("Panel_mingren/Image_head");
    EXPECT_EQ(host().count("liuCarema"), 1);
    const std::string photo = samplePicture("head.png");
    pickPicture(photo);
    // A head is uploaded twice: the whole photo goes out as preview before the crop, and the
    // cropped file later as head.
    EXPECT_EQ(requestMember(Cmd::kUploadCelebrityHead, "type"), "preview");
    EXPECT_EQ(headclipdata.imagePath, photo);
    EXPECT_EQ(headclipdata.returnViewId, ViewId::MingrenInfoManagerView);
    EXPECT_EQ(currentId(), ViewId::HeadClipView);
    // The screen gets the address of the shared headclipdata, not a copy, so what the crop reads
    // is whatever that global holds at the time.
    EXPECT_EQ(current()->data(), &headclipdata);
}

// The cropped head is shown and uploaded once: a visit rebuilt from the history shows the
// server's photo and uploads nothing again.
TEST_F(CelebrityProfileTest, CroppedHeadIsUploadedOnceAndNotAgainOnTheWayBack) {
    const std::string cropped = samplePicture("Headclipphoto.png");
    MingrenInfoManagerView* manager = openWithCrop(cropped);
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->openedWithCrop());
    EXPECT_EQ(requestMember(Cmd::kUploadCelebrityHead, "type"), "head");
    EXPECT_EQ(pictureAt("Panel_mingren/Image_head"), cropped);
    ASSERT_TRUE(answer(Cmd::kCelebrityProfile, profile()));
    // The answer names star.png as the photo, but the local crop stays in place; otherwise the
    // head just chosen would vanish once the profile arrives.
    EXPECT_EQ(pictureAt("Panel_mingren/Image_head"), cropped);

    ASSERT_TRUE(tap("Panel_daohang/Button_4"));
    step();
    ASSERT_EQ(currentId(), ViewId::MessageView);
    pressBack();
    step();
    // The way back builds the screen anew, so the old pointer is replaced. The path of the crop
    // must not come back with it, or the same file would be uploaded again.
    manager = ViewManger::getInstance()->getCurrViewAs<MingrenInfoManagerView>();
    ASSERT_NE(manager, nullptr);
    EXPECT_FALSE(manager->openedWithCrop());
    EXPECT_EQ(sentCount(Cmd::kUploadCelebrityHead), 1);
    ASSERT_TRUE(answer(Cmd::kCelebrityProfile, profile()));
    const auto& urls = downloads().urls();
    EXPECT_EQ(urls.back(), "http://img.test/star.png");
}

TEST_F(CelebrityProfileTest, ShowPicturesAreUploadedToTheirPlace) {
    MingrenInfoManagerView* manager = openManager();
    ASSERT_NE(manager, nullptr);
    chooseFromAlbum("Image_3");
    const std::string first = samplePicture("first.png");
    const std::string second = samplePicture("second.png");
    // Calls the delegate directly, because pickPicture() would wait out the delay. The second pick
    // comes 0.4 seconds after the first and replaces it; 1.1 seconds later one upload has gone and
    // the second file is shown.
    ApiDelegate::getInstance()->onSelectImgComplete(first);
    stepFor(0.4f);
    ApiDelegate::getInstance()->onSelectImgComplete(second);
    stepFor(1.1f);
    EXPECT_EQ(sentCount(Cmd::kUploadCelebrityShow), 1);
    // Image_3 is place 2: the widget names count from 1, the places from 0.
    EXPECT_EQ(requestMember(Cmd::kUploadCelebrityShow, "place"), "2");
    EXPECT_EQ(pictureAt("Image_3"), second);
    TipsManager::getInstance()->hideWaiting();
    chooseFromAlbum("Image_6");
    pickPicture(first);
    EXPECT_EQ(requestMember(Cmd::kUploadCelebrityShow, "place"), "5");
}

TEST_F(CelebrityProfileTest, SaveNeedsAPriceAboveZeroThatFitsAnInt) {
    struct Row {
        const char* price;
        const char* refusal;  // null: saved
    };
    // 2147483647 is the largest 32-bit int and still passes, while 9999999999 does not fit. An
    // empty price counts as not positive, like 0.
    const Row rows[] = {{"0", MingrenInfoManagerView::kPriceNotPositiveText},
                        {"", MingrenInfoManagerView::kPriceNotPositiveText},
                        {"9999999999", MingrenInfoManagerView::kPriceTooHighText},
                        {"2147483647", nullptr},
                        {"88", nullptr}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.price);
        // Drops the requests of the row before, so that what is read below belongs to this price.
        sent().clear();
        MingrenInfoManagerView* manager = openManager();
        ASSERT_NE(manager, nullptr);
        manager->setPrice(row.price);
        ASSERT_TRUE(tap("Button_baocun"));
        if (row.refusal) {
            EXPECT_EQ(messageText(), row.refusal);
            EXPECT_EQ(lastRequest(Cmd::kSaveCelebrityProfile), nullptr);
            continue;
        }
        // No profile was answered here, so both times are still 0 and the slogan is empty; neither
        // holds the save back.
        EXPECT_EQ(requestMembers(Cmd::kSaveCelebrityProfile),
                  (std::map<std::string, std::string>{{"userId", "59"},
                                                      {"ansTime", "0"},
                                                      {"doTime", "0"},
                                                      {"price", row.price},
                                                      {"slogan", ""}}));
    }
}

TEST_F(CelebrityProfileTest, EditsAreSavedAndTheAnswerIsShown) {
    ASSERT_NE(openManager(), nullptr);
    ASSERT_TRUE(answer(Cmd::kCelebrityProfile, profile()));
    ASSERT_TRUE(tap("Panel_huifushijian"));
    tv::Widget* picker = widgetAt("Panel_shijiankuang");
    EXPECT_TRUE(picker->isVisible());
    // One picker serves both times and changes its place with the row that opened it: -200 here,
    // -288 for the second. The tapped hour has to go to the time it was opened for.
    EXPECT_EQ(picker->getLayoutParameter()->margin().bottom, -200);
    auto* hours = dynamic_cast<tv::ScrollView*>(widgetAt("Panel_shijiankuang/ScrollView_time"));
    ASSERT_EQ(hours->getChildrenCount(), 24u);
    auto* label = dynamic_cast<tv::Text*>(
        findWidget(dynamic_cast<tv::Widget*>(hours->getChildren()[0]), "Label_87"));
    EXPECT_EQ(label->textColor(), tv::Color3B(0, 0, 0));
    // Hours start at 1, so index 1 is sent as ansTime 2, and index 4 further down as doTime 5.
    ASSERT_TRUE(tap(dynamic_cast<tv::Widget*>(hours->getChildren()[1])));
    EXPECT_FALSE(picker->isVisible());
    ASSERT_TRUE(tap("Panel_caozuoshijian"));
    EXPECT_EQ(picker->getLayoutParameter()->margin().bottom, -288);
    ASSERT_TRUE(tap(dynamic_cast<tv::Widget*>(hours->getChildren()[4])));
    EXPECT_FALSE(picker->isVisible());

    ASSERT_TRUE(tap("Panel_jiage"));
    auto* input = dynamic_cast<TxtInputView*>(panel(ViewId::TxtInputView));
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->inputType(), TxtInputView::kInputNumber);
    // Closed without an entry, so the price stays at the 199 from the profile.
    ViewManger::getInstance()->hidePanel(ViewId::TxtInputView);
    step();
    ASSERT_TRUE(tap("Panel_maikefeng"));
    input = dynamic_cast<TxtInputView*>(panel(ViewId::TxtInputView));
    ASSERT_NE(input, nullptr);
    input->textField()->setString("做自己");
    input->complete();
    step();

    ASSERT_TRUE(tap("Button_baocun"));
    EXPECT_EQ(requestMembers(Cmd::kSaveCelebrityProfile),
              (std::map<std::string, std::string>{{"userId", "59"},
                                                  {"ansTime", "2"},
                                                  {"doTime", "5"},
                                                  {"price", "199"},
                                                  {"slogan", "做自己"}}));
    ASSERT_TRUE(answer(Cmd::kSaveCelebrityProfile, R"({"responseCode":1,"responseMsg":""})"));
    EXPECT_EQ(messageText(), MingrenInfoManagerView::kSavedText);
    // Saves again to try the failing answer, which shows its own text and leaves the manager open.
    ASSERT_TRUE(tap("Button_baocun"));
    ASSERT_TRUE(
        answer(Cmd::kSaveCelebrityProfile, R"({"responseCode":0,"responseMsg":"保存失败"})"));
    EXPECT_EQ(messageText(), MingrenInfoManagerView::kSaveFailText);
    EXPECT_EQ(currentId(), ViewId::MingrenInfoManagerView);
}

}  // namespace
}  // namespace tvtest
