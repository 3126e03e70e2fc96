/*
 * Tests of the flower givers list, from the request it sends to the rows it builds. Each test
 * opens the screen with an order id, which sends kFlowerGivers, then answers that request by hand
 * with JSON from givers() and reads counts, margins and texts off the live widgets.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PeopleScreenFixture.h"
#include "platform/ui/LayoutParameter.h"
#include "platform/ui/ScrollView.h"
#include "protocol/Cmd.h"
#include "social/SongHuaListView.h"

namespace tvtest {
namespace {

// The comma goes in front of each entry but the first, so no ids at all gives a valid empty array.
std::string givers(const std::vector<int>& ids) {
    std::string list;
    for (int id : ids)
        list +=
            std::string(list.empty() ? "" : ",") + R"({"id":)" + std::to_string(id) +
            R"(,"nick_name":"送花人)" + std::to_string(id) +
            R"(","fensixiu":4,"guanzhuCount":12,"bStarIcon":3,"photo":"http://img.test/g.png"})";
    return PeopleScreenFixture::success(R"("flowersList":[)" + list + "]");
}

class SongHuaListViewTest : public PeopleScreenFixture {
protected:
    SongHuaListView* openGivers(const std::string& orderId) {
        return openAs<SongHuaListView>(ViewId::SongHuaListView, tv::Value(orderId));
    }
};

TEST_F(SongHuaListViewTest, GiversStandOneUnderTheOtherOnceEach) {
    SongHuaListView* list = openGivers("FS1");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(requestMember(Cmd::kFlowerGivers, "orderId"), "FS1");
    EXPECT_EQ(requestMember(Cmd::kFlowerGivers, "pageNo"), "0");
    EXPECT_EQ(requestMember(Cmd::kFlowerGivers, "pageSize"), "100");
    // The list never holds less than it shows.
    tv::ScrollView* page = list->scrollView();
    EXPECT_FLOAT_EQ(page->getInnerContainerSize().height, page->contentSize().height);
    ASSERT_TRUE(answer(Cmd::kFlowerGivers, givers({1, 2, 1, 3})));
    EXPECT_EQ(list->rowCount(), 4) << "every giver counts, also the repeated one";
    // Rows stand 1.1 row heights apart. The ids 1, 2, 3 double as places: id 3 is expected at 2
    // steps, which also shows that the repeated 1 left no gap.
    const float step = list->rowOf(1)->contentSize().height * 1.1f;
    for (int id : {1, 2, 3})
        EXPECT_NEAR(list->rowOf(id)->getLayoutParameter()->margin().top, step * (id - 1), 0.01)
            << id;
    EXPECT_EQ(list->scrollView()->getInnerContainer()->childrenCount(), 3u);
    EXPECT_NEAR(list->listHeight(), 3 * step, 0.01);
    EXPECT_FLOAT_EQ(page->getInnerContainerSize().height, page->contentSize().height);
    // A second answer adds to the rows already there. Ids 10 to 21 are twelve new ones, so 3 + 12
    // gives fifteen steps.
    std::vector<int> many;
    for (int id = 10; id < 22; ++id) many.push_back(id);
    ASSERT_TRUE(answer(Cmd::kFlowerGivers, givers(many)));
    EXPECT_NEAR(page->getInnerContainerSize().height, 15 * step, 0.01) << "fifteen rows";
    EXPECT_EQ(textAt(list->rowOf(2), "Label_name"), "送花人2");
    EXPECT_EQ(textAt(list->rowOf(2), "Label_fensixiushu"), "4");
    EXPECT_EQ(textAt(list->rowOf(2), "Label_guanzhushu"), "12");
    ASSERT_TRUE(press(findWidget(list->rowOf(3), "Image_head")));
    ASSERT_EQ(currentId(), ViewId::ChuanDaRijiView);
    EXPECT_EQ(current()->value().asInt(), 3);
}

TEST_F(SongHuaListViewTest, EachListStartsItsHeightsAnewAndAnEmptyOneStaysSmall) {
    SongHuaListView* list = openGivers("FS1");
    ASSERT_TRUE(answer(Cmd::kFlowerGivers, givers({1, 2})));
    // The first list is closed before the next opens, and its pointer is replaced below. Two rows'
    // height carried over would show up in listHeight().
    close(ViewId::SongHuaListView);
    list = openGivers("FS2");
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(answer(Cmd::kFlowerGivers, givers({})));
    EXPECT_EQ(list->listHeight(), 0);
    EXPECT_FLOAT_EQ(list->scrollView()->getInnerContainerSize().height,
                    list->scrollView()->contentSize().height);
    ASSERT_TRUE(answer(Cmd::kFlowerGivers, refusal()));
    EXPECT_EQ(list->rowCount(), 0);
}

}  // namespace
}  // namespace tvtest
