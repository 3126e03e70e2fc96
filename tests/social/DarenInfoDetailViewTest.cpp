/*
 * Checks the profile screen, which asks in stages: first whether the viewer may see the owner's
 * profile, and only after a yes for the record and the details. The canned tests answer each stage
 * by hand, and the loopback test lets the demo server do it for three owners in turn. Profile data
 * lives in the DarenInfo singleton, which outlasts a screen, so it is cleared after each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "PeopleScreenFixture.h"
#include "protocol/Cmd.h"
#include "protocol/DarenInfo.h"
#include "social/DarenInfoDetailView.h"

namespace tvtest {
namespace {

class DarenInfoDetailViewTest : public PeopleScreenFixture {
protected:
    // Overwrites the shared instance with a fresh one, so the next test cannot pass on data left
    // behind by this one.
    void TearDown() override {
        *DarenInfo::getInstance() = DarenInfo();
        PeopleScreenFixture::TearDown();
    }
    DarenInfoDetailView* openProfile(int owner) {
        return openAs<DarenInfoDetailView>(ViewId::DarenInfoDetailView, tv::Value(owner));
    }
    std::string detail(const char* panel) {
        return textAt(std::string("ScrollView_35/") + panel + "/Label_neirong_0");
    }
};

TEST_F(DarenInfoDetailViewTest, APrivateProfileShowsTheNoticeAndAsksNoMore) {
    ASSERT_NE(openProfile(3005), nullptr);
    EXPECT_EQ(requestMember(Cmd::kOwnerPrivacy, "ownerId"), "3005");
    EXPECT_EQ(requestMember(Cmd::kOwnerPrivacy, "type"), "3");
    // A fit of 0 means the profile is closed to the viewer. The notice covers it and the record is
    // never requested, so private data does not even reach the screen.
    ASSERT_TRUE(answer(Cmd::kOwnerPrivacy, success(R"("fit":0)")));
    EXPECT_TRUE(widgetAt("Panel_quanxian")->isVisible());
    EXPECT_EQ(requestCount(Cmd::kCustomerRecord), 0);
}

TEST_F(DarenInfoDetailViewTest, AnOpenProfileIsAskedForAndShown) {
    ASSERT_NE(openProfile(3001), nullptr);
    ASSERT_TRUE(answer(Cmd::kOwnerPrivacy, success(R"("fit":1)")));
    EXPECT_FALSE(widgetAt("Panel_quanxian")->isVisible());
    EXPECT_EQ(lastRequest(Cmd::kCustomerRecord) != nullptr, true);
    // This answer is written out in full because its fields sit under data with a result beside
    // them, unlike the others, which go through success.
    ASSERT_TRUE(answer(Cmd::kCustomerRecord,
                       R"({"result":1,"code":"10","message":"成功","data":{"birthday":"","photo":)"
                       R"("http://img.test/a.png","nickName":"安若","sex":0,"industry":"传媒"}})"));
    ASSERT_TRUE(answer(Cmd::kProfileDetail,
                       success(R"("userInfoMap":{"photo":"http://img.test/a.png",)"
                               R"("like_brand":"例外","like_color":"黑白","like_star":"夏沫",)"
                               R"("like_style":"街头"})")));
    EXPECT_EQ(textAt("Image_bg/Label_name"), "安若");
    // A sex of 0 is shown as 男. The next panel takes the industry, so its text comes from that
    // field of the record.
    EXPECT_EQ(detail("Panel_xingbie"), "男");
    EXPECT_EQ(detail("Panel_xingzuo"), "传媒");
    EXPECT_EQ(detail("Panel_nianling"), "") << "no birthday, no age";
    EXPECT_EQ(detail("Panel_pingpai"), "例外");
    EXPECT_EQ(detail("Panel_yanse"), "黑白");
    EXPECT_EQ(detail("Panel_mingren"), "夏沫");
    EXPECT_EQ(detail("Panel_fengge"), "街头");
}

TEST_F(DarenInfoDetailViewTest, OverLoopbackEachOwnerShowsHisOwnProfile) {
    useDemoServer();
    ASSERT_NE(openProfile(3001), nullptr);
    settle();
    EXPECT_EQ(textAt("Image_bg/Label_name"), "安若");
    const std::string firstAge = detail("Panel_nianling");
    EXPECT_FALSE(firstAge.empty());
    close(ViewId::DarenInfoDetailView);
    ASSERT_NE(openProfile(2002), nullptr);
    settle();
    EXPECT_EQ(textAt("Image_bg/Label_name"), "白雪");
    EXPECT_EQ(detail("Panel_xingzuo"), "演艺");
    // A different age shows that the second profile replaced the first one in the shared instance.
    EXPECT_NE(detail("Panel_nianling"), firstAge);
    close(ViewId::DarenInfoDetailView);
    ASSERT_NE(openProfile(3005), nullptr);
    settle();
    EXPECT_TRUE(widgetAt("Panel_quanxian")->isVisible());
    // Three profiles were opened but only two records requested, since 3005 is private.
    EXPECT_EQ(received(Cmd::kCustomerRecord).size(), 2u);
}

}  // namespace
}  // namespace tvtest
