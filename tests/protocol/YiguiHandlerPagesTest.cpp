/*
 * Checks how YiGuiRes pages, filters, counts and removes garments. Each test builds the same
 * 20-item wardrobe, so expected ids and counts follow from its type rule. Paging and filtering
 * share pageIndex, which makes the order of calls matter.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "protocol/YiGuiRes.h"

namespace {

// 20 garments with ids 0 to 19: every third a skirt, the rest tops, except id 19 unclassified.
std::unique_ptr<YiGuiRes> wardrobe() {
    auto page = std::make_unique<YiGuiRes>();
    for (int id = 0; id < 20; ++id) {
        auto item = std::make_unique<YiGuiImg>();
        item->apparelId = id;
        // Ids 0, 3, ... 18 give 7 skirts and id 19 has type 0, which leaves 12 tops.
        item->type = id == 19 ? 0 : (id % 3 == 0 ? 800024 : 800020);
        page->items.push_back(std::move(item));
    }
    return page;
}

std::vector<int> idsOf(const std::vector<YiGuiImg*>& page) {
    std::vector<int> ids;
    for (const YiGuiImg* item : page) ids.push_back(item->apparelId);
    return ids;
}

std::vector<int> range(int first, int last) {
    std::vector<int> ids;
    for (int id = first; id <= last; ++id) ids.push_back(id);
    return ids;
}

TEST(YiGuiRes, PagesFifteenGarmentsAndMovesOnPastTheEnd) {
    auto page = wardrobe();
    EXPECT_EQ(idsOf(page->getCurrPage()), range(0, 14));
    EXPECT_EQ(idsOf(page->getNextPage()), range(15, 19));
    EXPECT_EQ(page->pageIndex, 1);
    // Moving past the end still advances pageIndex, here from 1 to 2.
    EXPECT_TRUE(page->getNextPage().empty());
    EXPECT_EQ(page->pageIndex, 2);
    EXPECT_TRUE(page->getPage(-1).empty());
    // At 15 garments a page, this index times the page size exceeds the int range; the result must
    // still be empty.
    EXPECT_TRUE(page->getPage(1 << 30).empty());
}

TEST(YiGuiRes, TheCategoryFilterPagesOnlyItsGarmentsAndANewFilterStartsAgain) {
    auto page = wardrobe();
    page->getNextPage();
    page->setCurrType(6);
    // 6 is already the filter of a fresh record, so setting it does not reset the page reached
    // above.
    EXPECT_EQ(page->pageIndex, 1) << "the same filter keeps the page";
    page->setCurrType(800024);
    EXPECT_EQ(page->pageIndex, 0);
    EXPECT_EQ(idsOf(page->getCurrPage()), (std::vector<int>{0, 3, 6, 9, 12, 15, 18}));
    page->setCurrType(0);
    EXPECT_EQ(idsOf(page->getCurrPage()), (std::vector<int>{19}));
    page->setCurrType(800027);
    EXPECT_TRUE(page->getCurrPage().empty());
}

TEST(YiGuiRes, CountsAddToWhatTheArrayHeld) {
    auto page = wardrobe();
    int counts[YiGuiRes::kCountSlots] = {};
    page->getCount(counts);
    // Slot 0 holds the total; slots 1, 3 and 6 hold tops, skirts and unclassified garments, and 12
    // + 7 + 1 = 20.
    EXPECT_EQ(counts[0], 20);
    EXPECT_EQ(counts[1], 12);
    EXPECT_EQ(counts[3], 7);
    EXPECT_EQ(counts[6], 1);
    EXPECT_EQ(counts[2] + counts[4] + counts[5], 0);
    page->getCount(counts);
    EXPECT_EQ(counts[0], 20) << "the total is set, not added";
    // The same array is passed again without clearing, so 12 + 12 = 24.
    EXPECT_EQ(counts[1], 24);
    EXPECT_EQ(counts[6], 2);
}

TEST(YiGuiRes, RemovingAGarmentFreesTheFirstWithItsId) {
    auto page = wardrobe();
    auto twin = std::make_unique<YiGuiImg>();
    twin->apparelId = 4;
    page->items.push_back(std::move(twin));
    page->removeYifu(4);
    ASSERT_EQ(page->items.size(), 20u);
    // The first item with id 4 is gone and id 5 has moved into its place; the twin at the back
    // stays.
    EXPECT_EQ(page->items[4]->apparelId, 5);
    EXPECT_EQ(page->items.back()->apparelId, 4);
    // An unknown id removes nothing.
    page->removeYifu(1234);
    EXPECT_EQ(page->items.size(), 20u);
}

}  // namespace
