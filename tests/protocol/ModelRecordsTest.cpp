/*
 * Tests three data holders without any network or parsing. ReMoData takes ownership of the raw
 * parts handed to it and sorts them into body parts and clothes by slot number; YiGuiStyle hands
 * out cells to fill in and finds them by id; DarenOrderInfoRes pages through its garments with an
 * index it keeps itself. Much of the ReMoData testing concerns ownership, where a mistake shows up
 * under a sanitizer rather than as a failed expectation.
 */
#include <gtest/gtest.h>

#include <memory>

#include "protocol/DarenOrderInfoRes.h"
#include "protocol/ReMoData.h"
#include "protocol/YiGuiStyle.h"

namespace {

// The caller owns the result until it is handed to a model, which then frees it.
ReMoPartData* makePart(int point, const char* value) {
    auto* part = new ReMoPartData();
    part->point = point;
    part->value = value;
    return part;
}

TEST(ReMoData, NewPartHasTheNeutralPlacement) {
    const ReMoPartData part;
    // Zoom is a percentage-like 100 at rest, not 1, so code that fills in a part can leave it
    // alone.
    EXPECT_EQ(part.zoom, 100.0f);
    EXPECT_EQ(part.left, 0.0f);
    EXPECT_EQ(part.point, 0);
    EXPECT_EQ(part.modelSex, 0);
    EXPECT_TRUE(part.value.empty());
}

// The one-argument addPart reads the slot from the part's own point. Eight parts go in and split
// five to three, with slots 16 and 21 staying on the body side. A slot that was never filled reads
// as null.
TEST(ReMoData, RoutesGarmentSlotsToClothesAndEverythingElseToParts) {
    ReMoData model;
    for (int point : {1, 5, 10, 11, 13, 15, 16, 21}) model.addPart(makePart(point, "x"));
    EXPECT_EQ(model.parts().size(), 5u);
    EXPECT_EQ(model.clothes().size(), 3u);
    EXPECT_NE(model.getClothes(ReMoData::Shoes), nullptr);
    EXPECT_NE(model.getClothes(ReMoData::SingleItem), nullptr);
    EXPECT_EQ(model.getPart(ReMoData::Hair)->point, 16);
    EXPECT_EQ(model.getPart(ReMoData::Hip)->point, 21);
    EXPECT_EQ(model.getPart(ReMoData::LeftArm), nullptr);
}

// A replaced entry must be freed exactly once: the leak checker catches a forgotten one, the
// address sanitizer a second free.
TEST(ReMoData, ReplacingAKeyFreesTheOldEntryButStoringTheSameEntryKeepsIt) {
    ReMoData model;
    ReMoPartData* first = makePart(ReMoData::Torso, "first");
    model.addPart(first);
    // Storing the pointer that is already there must not free it first, or the map would be left
    // holding a dead part. Both overloads are tried, since each can be the one that replaces an
    // entry.
    model.addPart(ReMoData::Torso, first);
    model.addPart(first);
    ASSERT_EQ(model.getPart(ReMoData::Torso), first);
    EXPECT_EQ(first->value, "first");

    // This frees the first part, so the variable first must not be used from here on.
    model.addPart(makePart(ReMoData::Torso, "second"));
    EXPECT_EQ(model.getPart(ReMoData::Torso)->value, "second");
    EXPECT_EQ(model.parts().size(), 1u);

    // Clothes are stored through a separate method, so the same-pointer case is repeated for them.
    ReMoPartData* top = makePart(ReMoData::Top, "top");
    model.addClothes(ReMoData::Top, top);
    model.addClothes(ReMoData::Top, top);
    EXPECT_EQ(model.getClothes(ReMoData::Top), top);
}

// A refused null must not even create an entry; otherwise the slot would exist with nothing in it
// and the sizes would be wrong.
TEST(ReMoData, NullEntriesAreRefused) {
    ReMoData model;
    model.addPart(nullptr);
    model.addPart(ReMoData::Eyes, nullptr);
    model.addClothes(ReMoData::Shoes, nullptr);
    EXPECT_TRUE(model.parts().empty());
    EXPECT_TRUE(model.clothes().empty());
}

// Shoes and skirt are added through addPart and still land among the clothes. Removing one garment
// leaves the other, and removing them all leaves the torso.
TEST(ReMoData, RemovingClothesLeavesTheBodyAlone) {
    ReMoData model;
    model.addPart(makePart(ReMoData::Torso, "body"));
    model.addPart(makePart(ReMoData::Shoes, "shoes"));
    model.addPart(makePart(ReMoData::Skirts, "skirt"));

    model.removeClothes(ReMoData::Top);  // empty slot: nothing happens
    model.removeClothes(ReMoData::Shoes);
    EXPECT_EQ(model.getClothes(ReMoData::Shoes), nullptr);
    EXPECT_EQ(model.clothes().size(), 1u);

    model.removeAllClothes();
    EXPECT_TRUE(model.clothes().empty());
    EXPECT_EQ(model.parts().size(), 1u);
}

TEST(YiGuiStyle, FindsTheFirstEntryWithAnIdAndStartsFromTheDefaults) {
    YiGuiStyle style;
    EXPECT_EQ(style.findConfig(3), nullptr);
    EXPECT_EQ(style.findPattern(3), nullptr);

    YiGuiStyleCell* config = style.addConfig();
    EXPECT_EQ(config->wId, 0);
    config->wId = 3;
    // A second cell with the same id is allowed; the search returns the earlier one. The
    // comparison below also needs the first pointer to survive this addition.
    style.addConfig()->wId = 3;
    EXPECT_EQ(style.findConfig(3), config);

    YiGuiPatternCell* pattern = style.addPattern();
    EXPECT_EQ(pattern->type, -1);
    EXPECT_EQ(pattern->childId4, 0);
    EXPECT_EQ(pattern->parent, 0);
    // The id is set after the cell was added, so the search has to look at the cells' current ids.
    pattern->id = 8;
    EXPECT_EQ(style.findPattern(8), pattern);
    EXPECT_EQ(style.configs().size(), 2u);
    EXPECT_EQ(style.patterns().size(), 1u);
}

// Twenty garments make pages of ids 0 to 8, 9 to 17 and 18 to 19.
TEST(DarenOrderInfoRes, PagesTheGarmentsNineAtATime) {
    DarenOrderInfoRes order;
    EXPECT_EQ(order.applyerUserId, -1);
    // Asking for the current page of an order without garments is allowed and gives an empty page.
    EXPECT_TRUE(order.getCurrPage().empty());
    for (int i = 0; i < 20; ++i) {
        order.garments.push_back(std::make_unique<YiGuiImg>());
        order.garments.back()->apparelId = i;
    }
    const auto first = order.getCurrPage();
    ASSERT_EQ(first.size(), 9u);
    EXPECT_EQ(first.front()->apparelId, 0);
    EXPECT_EQ(first.back()->apparelId, 8);
    // getNextPage moves the index first and then returns that page, so the page just read is not
    // repeated.
    EXPECT_EQ(order.getNextPage().front()->apparelId, 9);
    const auto third = order.getNextPage();
    ASSERT_EQ(third.size(), 2u);
    EXPECT_EQ(third.back()->apparelId, 19);
    // Going past the end gives an empty page but still advances the index: three calls from 0
    // leave it at 3.
    EXPECT_TRUE(order.getNextPage().empty());
    EXPECT_EQ(order.pageIndex, 3);
}

}  // namespace
