#include <gtest/gtest.h>

#include <string>

#include "AccountScreenTest.h"
#include "account/MyInfoEditView.h"
#include "account/MyInfoEditopr.h"
#include "account/MyInfoView.h"
#include "account/ProfileForm.h"
#include "app/ApiDelegate.h"
#include "app/DataCenter.h"
#include "app/HeadClipData.h"
#include "app/TextFieldEx.h"
#include "app/TxtInputView.h"
#include "app/ViewManger.h"
#include "platform/host/NativeEntry.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ImeDispatcher.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "protocol/Cmd.h"
#include "protocol/FormText.h"
#include "tools/demo-server/DemoServer.h"

namespace tvtest {
namespace {

constexpr const char* kRows = "ScrollView_center/";

// The nickname is placed in the JSON as it is, so it must not contain quotes or backslashes. The
// birthday is what the age row is worked out from: 1990-05-01 is shown as 25 at the date the tests
// run under.
std::string customerRecord(const std::string& nickName = "小雅") {
    return R"({"result":1,"code":"10","message":"","data":{"birthday":"1990-05-01",)"
           R"("photo":"http://img.test/head.png","nickName":")" +
           nickName +
           R"(","sex":1,"industry":"天秤座","like_brand":"优衣库","like_color":"米白",)"
           R"("like_star":"林青","like_style":"韩系","qq":"10057","mobile":"13800000057",)"
           R"("weixin":"xiaoya57","sinaWeibo":"xiaoya"}})";
}

// The second record repeats the likes and the photo of the first with the same values, so the rows
// show the same whichever answer filled them last.
std::string detail() {
    return R"({"responseCode":1,"responseMsg":"","userInfoMap":{"like_brand":"优衣库",)"
           R"("like_color":"米白","like_star":"林青","like_style":"韩系",)"
           R"("photo":"http://img.test/head.png"}})";
}

class ProfileEditorTest : public AccountScreenTest {
protected:
    void SetUp() override {
        AccountScreenTest::SetUp();
        standIn({ViewId::HeadClipView});
        DataCenter::getInstance()->setUserMobile("13800000057");
        open(ViewId::SheziView);
    }
    // Returns the page after both answers, the customer record and then the detail. A test that
    // needs the page still waiting for its records has to open it by itself.
    MyInfoView* openProfile() {
        auto* profile = openAs<MyInfoView>(ViewId::MyInfoView);
        if (!profile) return nullptr;
        EXPECT_TRUE(answer(Cmd::kCustomerRecord, customerRecord()));
        EXPECT_TRUE(answer(Cmd::kProfileDetail, detail()));
        return profile;
    }
    // Some rows keep their value in Label_81 and not in Label_1, such as the age and the weixin
    // row, so the name can be passed.
    std::string label(const std::string& row, const char* name = "Label_1") const {
        return textAt(kRows + row + "/" + name);
    }
    // Brings a row of the list onto the screen: the last rows lie below its first view.
    void reveal(const std::string& row) {
        auto* list = dynamic_cast<tv::ScrollView*>(widgetAt("ScrollView_center"));
        // The rows at the foot are named one by one. A new row down there has to be added, or it
        // is tapped while the list stands at its top.
        const bool low = row == "Panel_QQ" || row == "Panel_shouji" || row == "Panel_weixin" ||
                         row == "Panel_weibo" || row == "Button_baocun";
        if (low) {
            list->jumpToBottom();
        } else {
            list->jumpToTop();
        }
        step();
    }
    bool tapRow(const std::string& row) {
        reveal(row);
        return tap(kRows + row);
    }
    // The shared editor over the screen, typed into and finished.
    void editWith(const std::string& row, const std::string& typed) {
        // A failed ASSERT leaves this helper but not the test that called it, which goes on with
        // the row unchanged.
        ASSERT_TRUE(tapRow(row));
        step();
        auto* input =
            dynamic_cast<TxtInputView*>(ViewManger::getInstance()->getPanel(ViewId::TxtInputView));
        ASSERT_NE(input, nullptr);
        // The panel has one field for text and another for numbers, and the input type tells which
        // is in use. The cast gives both branches the same pointer type.
        tv::TextField* field = input->inputType() == TxtInputView::kInputText
                                   ? input->textField()
                                   : static_cast<tv::TextField*>(input->numberField());
        // Inserted text is added to the old value, so the field is emptied first. The tap then
        // gives it the focus, without which the dispatcher would have no field to write to.
        field->setString("");
        ASSERT_TRUE(tap(field));
        tv::ImeDispatcher::getInstance()->insertText(typed);
        input->complete();
        step();
    }
};

TEST_F(ProfileEditorTest, TheRecordFillsTheRowsAndTheConstellationsAreAlwaysTwelve) {
    MyInfoView* profile = openProfile();
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(label("Panel_xingming"), "小雅");
    EXPECT_EQ(label("Panel_nianling", "Label_81"), "25");
    EXPECT_EQ(label("Panel_weixin", "Label_81"), "xiaoya57");
    EXPECT_FALSE(widgetAt(std::string(kRows) + "Panel_shouji/Btn_zhuan")->isVisible());
    EXPECT_TRUE(profile->isWaitingFor("http://img.test/head.png"));
    auto* list = dynamic_cast<tv::ScrollView*>(
        widgetAt("Panel_main4_1_0/Panel_xingzuokuang/ScrollView_time"));
    ASSERT_NE(list, nullptr);
    // The rows are counted in the inner container, because the scroll view holds its content
    // there.
    const auto& rows = list->getInnerContainer()->children();
    ASSERT_EQ(rows.size(), 12u);
    tapRow("Panel_xingzuo");
    EXPECT_TRUE(widgetAt("Panel_main4_1_0")->isVisible());
    // The third row must give the third constellation, so the order of the rows has to match that
    // of kConstellations. Choosing one also closes the panel.
    ASSERT_TRUE(tap(dynamic_cast<tv::Widget*>(rows[2])));
    EXPECT_EQ(label("Panel_xingzuo"), MyInfoView::kConstellations[2]);
    EXPECT_FALSE(widgetAt("Panel_main4_1_0")->isVisible());
    tapRow("Panel_xingbie");
    tap("Panel_main4_1/Button_nan");
    EXPECT_EQ(label("Panel_xingbie"), "男");
    // The mobile row is shown only.
    tapRow("Panel_shouji");
    EXPECT_EQ(ViewManger::getInstance()->getPanel(ViewId::TxtInputView), nullptr);
}

TEST_F(ProfileEditorTest, TheSaveSendsTheLabelsToBothServersWithEveryValueEncoded) {
    openProfile();
    // The name contains the two characters that separate the members of a form. Sent as they are,
    // the server would read A as the name and B as another member; encoded, the whole text comes
    // back.
    editWith("Panel_xingming", "A&B=C");
    EXPECT_EQ(label("Panel_xingming"), "A&B=C");
    // The leading zero is dropped on the way to the label, so the age is kept as a number.
    editWith("Panel_nianling", "025");
    EXPECT_EQ(label("Panel_nianling", "Label_81"), "25");
    tapRow("Button_baocun");
    // The second tap comes while the first save is unanswered and must add nothing; the count
    // below expects a single save request.
    tapRow("Button_baocun");
    EXPECT_EQ(requestMember(Cmd::kSaveProfile, "nickName"), "A&B=C");
    EXPECT_EQ(requestMember(Cmd::kSaveProfile, "sex"), "1");
    EXPECT_EQ(requestMember(Cmd::kSaveProfile, "mobile"), "13800000057");
    EXPECT_EQ(requestMember(Cmd::kSavePublicProfile, "nickName"), "A&B=C");
    // The year is worked out from the age label, 2015 less 25. Month and day are not those of the
    // record, whose birthday is 1990-05-01.
    EXPECT_EQ(requestMember(Cmd::kSavePublicProfile, "proxyBirthday"), "1990-07-12");
    EXPECT_EQ(requestMember(Cmd::kSavePublicProfile, "id"), std::to_string(kUser));
    int saves = 0;
    for (int command : commands()) saves += command == Cmd::kSaveProfile ? 1 : 0;
    EXPECT_EQ(saves, 1);
    // Opened from the my page, the save uploads no picture.
    EXPECT_EQ(lastRequest(Cmd::kUploadHead), nullptr);
    ASSERT_TRUE(answer(Cmd::kSaveProfile, R"({"responseCode":1,"responseMsg":""})"));
    // The save goes to two servers, and the message is looked for after both have answered.
    ASSERT_TRUE(answer(Cmd::kSavePublicProfile, R"({"result":1,"message":"","data":{}})"));
    EXPECT_EQ(messageText(), "资料保存成功");
}

TEST_F(ProfileEditorTest, SexAndBirthYearOfTheSave) {
    struct Case {
        const char* sex;
        int code;
    };
    // A sex given as neither of the two words gets the same code as 男, which is 0.
    for (const Case& row : {Case{"男", 0}, Case{"女", 1}, Case{"保密", 0}}) {
        EXPECT_EQ(ProfileForm::sexCode(row.sex), row.code) << row.sex;
    }
    struct Age {
        const char* age;
        int year;
    };
    // The year is 2015 less the age. An empty text, letters and a number too large for an int all
    // count as age 0, which gives 2015 itself.
    for (const Age& row :
         {Age{"25", 1990}, Age{"", 2015}, Age{"abc", 2015}, Age{"99999999999999", 2015}}) {
        EXPECT_EQ(ProfileForm::birthYear(row.age), row.year) << row.age;
    }
}

TEST_F(ProfileEditorTest, ALongWeiboIsShownCutBetweenCharactersAndSavedWhole) {
    EXPECT_EQ(MyInfoView::shortWeibo("short_name"), "short_name");
    // Five three-byte characters are fifteen bytes: four fit in thirteen.
    EXPECT_EQ(MyInfoView::shortWeibo("微博的名字"), "微博的名...");
    // Fourteen letters are one too many, so thirteen stay and the dots follow. The ten bytes of
    // "short_name" are within the limit and stay as they are.
    EXPECT_EQ(MyInfoView::shortWeibo("abcdefghijklmn"), "abcdefghijklm...");
    openProfile();
    // Seven characters of three bytes are 21 bytes, and four of them fit in thirteen. The save
    // must still send all seven, so the full text has to be kept apart from the shortened label.
    editWith("Panel_weibo", "时尚穿搭分享家");
    EXPECT_EQ(label("Panel_weibo"), "时尚穿搭...");
    tapRow("Button_baocun");
    EXPECT_EQ(requestMember(Cmd::kSaveProfile, "sinaWeibo"), "时尚穿搭分享家");
}

TEST_F(ProfileEditorTest, APickedPhotoGoesToTheCropAndTheCroppedHeadIsUploadedAtTheSave) {
    MyInfoView* profile = openProfile();
    tapRow("Panel_touxiang");
    EXPECT_TRUE(widgetAt("Panel_main4")->isVisible());
    tap("Panel_main4/Button_xiangce");
    EXPECT_FALSE(widgetAt("Panel_main4")->isVisible());
    EXPECT_EQ(host().lastCall()->operation, "liuCarema");
    const std::string picked = writablePath() + "album_me.png";
    // The file must really exist before the host reports it, because the profile goes on to upload
    // it and hand it to the crop.
    ASSERT_TRUE(writePicture(picked, 16, 16));
    tv::native::onSelectImgComplete(picked);
    EXPECT_EQ(profile->photoPath(), picked);
    // The crop opens after a delay, so a little more than a second passes first. By then the
    // picture has also gone out with the type "preview", which sets it apart from the final upload
    // with the type "head".
    stepFor(1.1f);
    EXPECT_EQ(requestMember(Cmd::kUploadHead, "type"), "preview");
    EXPECT_EQ(currentId(), ViewId::HeadClipView);
    EXPECT_EQ(headclipdata.imagePath, picked);
    EXPECT_EQ(headclipdata.returnViewId, ViewId::MyInfoView);
    // The crop screen is given the address of the shared headclipdata. It stays valid after the
    // profile has gone, which a member of the profile would not.
    EXPECT_EQ(current()->data(), &headclipdata);
    // The screen that left took its picture slot with it.
    EXPECT_FALSE(ApiDelegate::getInstance()->hasImageCallback());

    // The crop shows the profile again with the cropped file.
    const std::string cropped = writablePath() + "Headclipphoto.png";
    ASSERT_TRUE(writePicture(cropped, 8, 8));
    profile = openAs<MyInfoView>(ViewId::MyInfoView, tv::Value(cropped));
    // The records arrive after the cropped file and carry the old photo. They must not replace the
    // new head, so the page may not even wait for the old address.
    answer(Cmd::kCustomerRecord, customerRecord());
    answer(Cmd::kProfileDetail, detail());
    EXPECT_EQ(pictureAt(std::string(kRows) + "Panel_touxiang/Image_head"), cropped);
    EXPECT_FALSE(profile->isWaitingFor("http://img.test/head.png"));
    tapRow("Button_baocun");
    EXPECT_EQ(requestMember(Cmd::kUploadHead, "type"), "head");
    EXPECT_EQ(host().count("doUpdateHead"), 1);
}

TEST_F(ProfileEditorTest, TheSingleFieldEditorWritesOnlyIntoALabelThatIsStillShown) {
    openProfile();
    // Target and title are set before the editor opens, as it takes them from this shared object.
    // source is filled by the editor and stands for its input field.
    myinfoeditopr.target =
        dynamic_cast<tv::Text*>(widgetAt(std::string(kRows) + "Panel_pinpai/Label_1"));
    myinfoeditopr.title = "喜欢的品牌";
    open(ViewId::MyInfoEditView);
    EXPECT_EQ(textAt("Panel_daohang/Label_biaoti"), "喜欢的品牌");
    ASSERT_TRUE(myinfoeditopr.source);
    myinfoeditopr.source->setString("无印良品");
    // Leaving the editor would normally write the text into the target label. Here the profile is
    // no longer the shown screen, so nothing may be written.
    tap("Panel_daohang/Btn_back");
    // The profile is no longer shown: its label stays as it was.
    EXPECT_EQ(currentId(), ViewId::MyInfoEditView);
    EXPECT_EQ(myinfoeditopr.target->getString(), "优衣库");
    // The object is shared by the whole program and would carry this label and field into the next
    // test.
    myinfoeditopr.clear();
}

}  // namespace
}  // namespace tvtest

namespace tvtest {
namespace {

// Over loopback: a new head picture, picked, cropped and saved, is the my page's head after.
TEST_F(ProfileEditorTest, ASavedHeadPictureIsTheMyPagesHeadAfterwards) {
    useAccountDemoServer();
    open(ViewId::MyInfoView);
    settle();
    EXPECT_EQ(label("Panel_xingming"), "小雅");
    tapRow("Panel_touxiang");
    tap("Panel_main4/Button_paizhao");
    const std::string photo = writablePath() + "camera_me.png";
    ASSERT_TRUE(writePicture(photo, 32, 32));
    tv::native::onSelectImgComplete(photo);
    // The same delay as in the scripted test; after it the real exchange with the server still has
    // to finish.
    stepFor(1.1f);
    settle();
    ASSERT_EQ(currentId(), ViewId::HeadClipView);
    // What the crop writes and opens the profile with.
    const std::string cropped = writablePath() + "Headclipphoto.png";
    ASSERT_TRUE(writePicture(cropped, 24, 24));
    // Plays the part of the crop screen: it goes back to the view named in headclipdata and passes
    // the cropped file as the value.
    ViewManger::getInstance()->showView(headclipdata.returnViewId, tv::Value(cropped));
    step();
    settle();
    editWith("Panel_xingming", "小雅雅");
    tapRow("Button_baocun");
    settle();
    EXPECT_EQ(messageText(), "资料保存成功");
    // The server chooses the name under which the head is kept, so it is asked for here and used
    // to build the expected address. An empty name would mean that no head was stored.
    const std::string head = demoServer().state().account().heads().nameOf(kUser);
    ASSERT_FALSE(head.empty());

    DataCenter::getInstance()->m_isLogin = true;
    auto* page = dynamic_cast<ViewBase*>(open(ViewId::MyZvView));
    settle();
    ASSERT_NE(page, nullptr);
    const std::string url = demoServer().baseUrl() + "/images/" + head;
    // The my page must wait for exactly this address, which ties the upload of one screen to the
    // picture of another.
    EXPECT_TRUE(page->isWaitingFor(url)) << url;
    std::string bytes;
    std::string type;
    // Reads the stored upload back, which shows that the address has a picture behind it and that
    // its type was kept.
    EXPECT_TRUE(demoServer().state().uploads().read(head, bytes, type));
    EXPECT_EQ(type, "image/png");
}

}  // namespace
}  // namespace tvtest
