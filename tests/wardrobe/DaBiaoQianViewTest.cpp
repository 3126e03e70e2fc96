#include <gtest/gtest.h>

#include "app/DataCenter.h"
#include "support/ScreenFixture.h"
#include "wardrobe/DaBiaoQianView.h"

namespace tvtest {
namespace {

class DaBiaoQianViewTest : public ScreenFixture {};

TEST_F(DaBiaoQianViewTest, Probe) {
    logIn(57);
    DataCenter::getInstance()->m_curApparelId = 2001;
    useDemoServer();
    auto* tags = openAs<DaBiaoQianView>(ViewId::DaBiaoQianView, tv::Value(""));
    ASSERT_NE(tags, nullptr);
    settle();
    EXPECT_EQ(tags->type(), 800020);
    EXPECT_EQ(messageText(), "");
    EXPECT_EQ(textAt(tags->header(0), "Label_neirong_0"), "上衣");
    ASSERT_TRUE(tap(tags->header(1)));
    settle();
    EXPECT_EQ(tags->openSection(), 1);
    EXPECT_EQ(messageText(), "");
    EXPECT_EQ(commands(), std::vector<int>{});
    EXPECT_EQ(textAt(tags->header(0), "Label_neirong_0"), "上衣");
}

}  // namespace
}  // namespace tvtest
