/*
 * Drives the body-profile screen from opening to the summary: it answers the model request, taps
 * the sex buttons, types measurements and checks what is shown, sent and stored. openProfile
 * leaves the model request open while openWithModel also answers it, so a test chooses whether it
 * starts before or after the data. Pressing next sends one kSaveModel request per filled field.
 * savedParts and saveRequests read those back from the recorded requests, and answerSaves replies
 * to them one at a time.
 */
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/DataCenter.h"
#include "app/StoreKeys.h"
#include "platform/engine/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/TextField.h"
#include "protocol/Cmd.h"
#include "protocol/NetHttpRequest.h"
#include "protocol/ReMoPartData.h"
#include "support/ScreenFixture.h"
#include "wardrobe/ShiyijiangView.h"

namespace {

constexpr int kUser = 57;

class ShiyijiangViewTest : public tvtest::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        standIn({ViewId::MyEVersion});
        logIn(kUser);
    }

    ShiyijiangView* openProfile() {
        auto* profile = openAs<ShiyijiangView>(ViewId::ShiyijiangView);
        EXPECT_NE(profile, nullptr);
        return profile;
    }
    ShiyijiangView* openWithModel() {
        ShiyijiangView* profile = openProfile();
        EXPECT_TRUE(answerFromDemo(Cmd::kModel));
        return profile;
    }
    static tv::Button* button(ShiyijiangView* profile, const char* name) {
        return dynamic_cast<tv::Button*>(findWidget(profile->rootWidget(), name));
    }
    // The shown sex as the buttons tell it.
    static std::string buttons(ShiyijiangView* profile) {
        // Any picture other than kSelected reads as "off", so the result shows both buttons at
        // once, for example "nan on, nv off".
        const auto look = [profile](const char* name) {
            tv::Button* sex = button(profile, name);
            return sex->normalPicture().name() == ShiyijiangView::kSelected ? "on" : "off";
        };
        return std::string("nan ") + look("Button_nan") + ", nv " + look("Button_nv");
    }
    // Fills the fields from index 0 and touches only as many as there are values: {"170", "55"}
    // sets fields 0 and 1 and leaves the rest as they were. An empty string clears a field. The
    // list must not be longer than the form.
    static void type(ShiyijiangView* profile, const std::vector<std::string>& values) {
        for (size_t i = 0; i < values.size(); ++i)
            profile->field(static_cast<int>(i))->setString(values[i]);
    }
    // Turns each recorded kSaveModel request, in sending order, into a line such as "17=178 sex
    // 0", made of the part number, its value and the sex sent.
    std::vector<std::string> savedParts() {
        std::vector<std::string> parts;
        for (size_t i = 0; i < sent().count(); ++i) {
            if (sent().request(i).mainCMD() != Cmd::kSaveModel) continue;
            rapidjson::Document json;
            const std::string body = sent().body(i);
            // The JSON is parsed from the first brace on, because the body may carry other text in
            // front of it.
            json.Parse(body.substr(body.find('{')).c_str());
            parts.push_back(std::to_string(json["point"].GetInt()) + "=" +
                            json["imageUrl"].GetString() + " sex " +
                            std::to_string(json["sex"].GetInt()));
        }
        return parts;
    }
    int saveRequests() {
        const std::vector<int> sentCommands = commands();
        return static_cast<int>(
            std::count(sentCommands.begin(), sentCommands.end(), Cmd::kSaveModel));
    }
    // Returns void because ASSERT_TRUE needs that. A failed assertion ends only this helper, so
    // the calling test goes on.
    void answerSaves(int count, int code) {
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE(answer(Cmd::kSaveModel,
                               R"({"responseCode":)" + std::to_string(code) + R"(,"id":1})"));
    }
};

TEST_F(ShiyijiangViewTest, TheStoredModelSetsTheSexAndTheMeasurements) {
    ShiyijiangView* profile = openProfile();
    ASSERT_NE(profile, nullptr);
    ASSERT_NE(profile->model(), nullptr);
    EXPECT_EQ(profile->model()->parent(), widgetAt("Panel_renmo"));
    EXPECT_EQ(profile->model()->scale(), 1);
    EXPECT_EQ(requestMember(Cmd::kModel, "userId"), "57");
    // The global points at the screen for as long as the model answer is outstanding and must be
    // null again once it has arrived.
    EXPECT_EQ(pparentview, profile);
    EXPECT_FALSE(widgetAt("Panel_tanchukuang")->isVisible());
    EXPECT_EQ(profile->field(0)->getMaxLength(), ShiyijiangView::kFieldLength);
    // Before the data: the male button switches the store's sex at once.
    tap("Button_nan");
    EXPECT_EQ(buttons(profile), "nan on, nv off");
    EXPECT_EQ(DataCenter::getInstance()->m_remoSex, MoXingView::kBoy);

    ASSERT_TRUE(answerFromDemo(Cmd::kModel));
    EXPECT_EQ(buttons(profile), "nan off, nv on") << "the answer's sex wins";
    EXPECT_EQ(profile->model()->sex(), MoXingView::kGirl);
    EXPECT_EQ(pparentview, nullptr);
    const char* measurements[] = {"165", "50", "84", "64", "90"};
    for (int i = 0; i < ShiyijiangView::kMeasurements; ++i)
        EXPECT_EQ(profile->field(i)->getString(), measurements[i]) << i;
    // A height of 165 is measured against 160 and only half of the difference counts: 165 / 160 is
    // 1.03125, so the scale is 1.015625.
    EXPECT_NEAR(profile->model()->m_heightScale, 1 + (165 / 160.f - 1) / 2, 1e-4);
}

TEST_F(ShiyijiangViewTest, SwitchingTheSexAfterTheDataShowsTheOtherBodyAsTheLayoutDrawsIt) {
    ShiyijiangView* profile = openWithModel();
    tap("Button_nan");
    MoXingView* model = profile->model();
    EXPECT_EQ(model->sex(), MoXingView::kBoy);
    EXPECT_TRUE(model->getBody()->isVisible());
    EXPECT_EQ(model->getHead()[0]->textureName(), "eVersion/0/1.png");
    // The scale of 1 shows that the stretch from the stored height is not carried over to the body
    // switched to.
    EXPECT_EQ(model->getBody()->scaleY(), 1);
    tap("Button_nv");
    EXPECT_EQ(DataCenter::getInstance()->m_remoSex, MoXingView::kGirl);
}

TEST_F(ShiyijiangViewTest, NextSavesWhatWasTypedAndTheSummaryFollowsTheServersAnswer) {
    ShiyijiangView* profile = openWithModel();
    tap("Button_nan");
    // The third value is empty on purpose: it must neither block the save nor be sent as a part.
    type(profile, {"178", "68", "", "78", "92"});
    tap("Button_xiayibu");
    // Saved as the male model the server counts as 0; the bust was left empty.
    EXPECT_EQ(savedParts(), (std::vector<std::string>{"17=178 sex 0", "18=68 sex 0", "20=78 sex 0",
                                                      "21=92 sex 0"}));
    // Sending alone does not move the form on; the step changes after the answers to the four
    // requests.
    EXPECT_EQ(profile->step(), 0);
    answerSaves(4, 1);
    EXPECT_EQ(profile->step(), 2);
    EXPECT_TRUE(widgetAt("Panel_shuzhi")->isVisible());
    EXPECT_FALSE(widgetAt("Panel_main4")->isVisible());
    EXPECT_FALSE(widgetAt("Button_nan")->isVisible());
    EXPECT_EQ(textAt("Panel_shuzhi/Label_shenggao"), "178cm");
    EXPECT_EQ(textAt("Panel_shuzhi/Label_tizhongshu"), "68kg");
    // The skipped measurement shows as nothing at all, while the height and weight get their units
    // appended.
    EXPECT_EQ(textAt("Panel_shuzhi/Label_xiongweishu"), "");
    EXPECT_EQ(textAt("Panel_shuzhi/Label_tunweishu"), "92");
    // The saved values also reach the key-value store and the shared model data, which outlive the
    // screen.
    EXPECT_EQ(tv::KeyValueStore::getInstance()->getInteger(StoreKeys::kRemoHeight, 0), 178);
    EXPECT_EQ(DataCenter::getInstance()->getRemoData()->getPart(ReMoData::Weight)->value, "68");
    tap("Button_xiayibu");
    EXPECT_EQ(currentId(), ViewId::MyEVersion);
}

TEST_F(ShiyijiangViewTest, AFailedSaveOrAnUnreadableFieldKeepsTheForm) {
    ShiyijiangView* profile = openWithModel();
    // One unreadable field holds back the whole form: the other four values are good numbers, yet
    // no request goes out.
    type(profile, {"1a", "50", "84", "64", "90"});
    tap("Button_xiayibu");
    EXPECT_EQ(saveRequests(), 0);
    EXPECT_EQ(messageText(), ShiyijiangView::kNotNumber);

    // Clearing every field gives a different message from the unreadable one, and again nothing is
    // sent.
    type(profile, {"", "", "", "", ""});
    tap("Button_xiayibu");
    EXPECT_EQ(saveRequests(), 0);
    EXPECT_EQ(messageText(), ShiyijiangView::kNothingTyped);

    // Only the first two fields are filled again and the other three are still empty from the step
    // before, hence two requests.
    type(profile, {"170", "55"});
    tap("Button_xiayibu");
    ASSERT_EQ(saveRequests(), 2);
    // One success followed by one failure: a single refused part is enough to keep the form open.
    answerSaves(1, 1);
    answerSaves(1, 0);
    EXPECT_EQ(profile->step(), 0);
    EXPECT_EQ(messageText(), ShiyijiangView::kSaveFailed);
    EXPECT_TRUE(widgetAt("Panel_main4")->isVisible());
}

TEST_F(ShiyijiangViewTest, LeavingBeforeTheDataArrivesLeavesNoOneWaiting) {
    // The model request is deliberately left unanswered here, so the screen goes away while it is
    // still the one waiting.
    openProfile();
    pressBack();
    step();
    EXPECT_EQ(pparentview, nullptr);
    // The late answer is still delivered after the screen has been left, and must find no
    // receiver.
    EXPECT_TRUE(answerFromDemo(Cmd::kModel));
    step();
}

}  // namespace
