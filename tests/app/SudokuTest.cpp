/*
 * Tests a grid of one to nine pictures from creation to destruction. Creation picks a panel by
 * count and type, fills the cells from the picture cache or starts downloads, and adds a hidden
 * preview to the host node. A tap then either opens that preview, which takes the back key from
 * the screen, or calls the caller's handler. Grid and preview can have different parents, so
 * several tests destroy them in different orders. Pictures must be cached before the grid is
 * created to avoid a download.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppTestViews.h"
#include "app/Sudoku.h"
#include "app/ViewManger.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "support/AppTestFixture.h"

namespace {

// Names count from 1, so list[0] ends in 1.png; a count of 0 gives an empty list.
std::vector<std::string> urls(size_t count) {
    std::vector<std::string> list;
    for (size_t i = 1; i <= count; ++i)
        list.push_back("http://img.example.com/diary/" + std::to_string(i) + ".png");
    return list;
}

// A tap handler object as callers hand it over: copyable, counting its taps and its copies.
struct CountingTap {
    // Both counters belong to the test, so they can still be read after the last copy of the
    // handler is gone.
    int* taps;
    int* live;
    CountingTap(int* tapCount, int* liveCount) : taps(tapCount), live(liveCount) { ++*live; }
    CountingTap(const CountingTap& other) : taps(other.taps), live(other.live) { ++*live; }
    // With assignment removed, live changes only on construction and destruction, and 0 means that
    // the original and its copies are all gone.
    CountingTap& operator=(const CountingTap&) = delete;
    ~CountingTap() { --*live; }
    void operator()(tv::Widget*, tv::TouchEventType type) const {
        // Counts the end of a touch only, so a tap that also reports its beginning adds one, not
        // two.
        if (type == tv::TouchEventType::Ended) ++*taps;
    }
};

class SudokuTest : public tvtest::AppTestFixture {
protected:
    void SetUp() override {
        tvtest::AppTestFixture::SetUp();
        // Emptied so that later comparisons see only what this test's screen records.
        apptest::journal().clear();
        apptest::registerViews<apptest::NavView>({ViewId::YiGuiView});
        m_screen =
            dynamic_cast<apptest::NavView*>(ViewManger::getInstance()->showView(ViewId::YiGuiView));
        // A fatal failure here keeps the test body from running with a null screen.
        ASSERT_NE(m_screen, nullptr);
        m_screen->setPassBackKey(false);
    }

    // A grid over the screen, shown in its layout.
    Sudoku* addGrid(const std::vector<std::string>& list, Sudoku::SudukuType type,
                    Sudoku::TapHandler handler = {}) {
        // The preview is attached to m_screen while the grid goes under the root widget, so
        // removing the grid does not by itself remove the preview.
        Sudoku* grid = Sudoku::create(list, m_screen, std::move(handler), type);
        m_screen->rootWidget()->addChild(grid);
        return grid;
    }
    // Writes a picture where the grid looks for this address; it has to be called before the grid
    // is created.
    bool cache(const std::string& url, int width, int height) {
        return writePicture(ViewBase::imageCachePath(url), width, height);
    }

    apptest::NavView* m_screen = nullptr;
};

// Every panel of both layouts is chosen once, so a missing cell would be reported.
TEST_F(SudokuTest, ChoosesThePanelOfItsCountAndTypeAndBuildsNothingOutsideOneToNine) {
    // Indexed by picture count. Counts 0 and 10 hold an empty name, meaning that nothing is built.
    // This type has no panel for a single picture, so one picture uses Panel_2, while the other
    // type has a Panel_1.
    const std::vector<std::string> diaryPanels = {"",        "Panel_2", "Panel_2", "Panel_3",
                                                  "Panel_4", "Panel_5", "Panel_6", "Panel_7",
                                                  "Panel_8", "Panel_9", ""};
    const std::vector<std::string> gridPanels = {"",        "Panel_1", "Panel_2", "Panel_3",
                                                 "Panel_4", "Panel_5", "Panel_6", "Panel_7",
                                                 "Panel_8", "Panel_9", ""};
    const size_t screenChildren = m_screen->childrenCount();
    for (Sudoku::SudukuType type : {Sudoku::kNineGrid, Sudoku::kNineGrid2}) {
        const auto& expected = type == Sudoku::kNineGrid ? diaryPanels : gridPanels;
        for (size_t count = 0; count < expected.size(); ++count) {
            SCOPED_TRACE(std::to_string(count) + " pictures, type " + std::to_string(type));
            // Leaves only this grid's requests in the list, so it can be compared with the whole
            // address list.
            downloads().clear();
            const std::vector<std::string> list = urls(count);
            // These grids are never given a parent; the step() after the loops is expected to drop
            // them.
            Sudoku* grid = Sudoku::create(list, m_screen, nullptr, type);
            if (expected[count].empty()) {
                EXPECT_EQ(grid->rootWidget(), nullptr);
                EXPECT_EQ(grid->preview(), nullptr);
                EXPECT_TRUE(downloads().urls().empty());
                continue;
            }
            ASSERT_NE(grid->chosenPanel(), nullptr);
            EXPECT_EQ(grid->chosenPanel()->name(), expected[count]);
            for (const tv::Node* panel : grid->rootWidget()->children())
                EXPECT_EQ(panel->isVisible(), panel == grid->chosenPanel()) << panel->name();
            ASSERT_EQ(grid->cells().size(), count);
            for (size_t i = 0; i < count; ++i) EXPECT_EQ(grid->cells()[i]->name(), list[i]);
            // Nothing is cached here, so there is one request per picture, in list order.
            EXPECT_EQ(downloads().urls(), list);
            ASSERT_NE(grid->preview(), nullptr);
            EXPECT_EQ(grid->preview()->parent(), m_screen);
            EXPECT_EQ(grid->preview()->localZOrder(), Sudoku::kPreviewZOrder);
            EXPECT_FALSE(grid->preview()->isVisible());
            EXPECT_FALSE(grid->isKeyboardEnabled());
        }
    }
    // Each grid takes its preview with it.
    step();
    EXPECT_EQ(m_screen->childrenCount(), screenChildren);
}

// The crop is in the picture's own coordinates; an empty rectangle stands for no usable region.
struct CropRow {
    tv::Size picture;
    tv::Size cell;
    tv::Rect crop;
};

// The crop keeps the full extent of one side and centres the other. A 40x20 picture in a square
// cell keeps its height of 20 and starts at x = (40 - 20) / 2 = 10. A 30x30 picture in a 60x30
// cell keeps its width and takes 15 of its height from y = 7.5. Zero sizes must not lead to a
// division.
TEST_F(SudokuTest, CropIsTheLargestCentredRegionOfTheCellsShape) {
    const std::vector<CropRow> rows = {
        {{40, 20}, {216, 216}, {10, 0, 20, 20}},
        {{20, 40}, {216, 216}, {0, 10, 20, 20}},
        {{30, 30}, {60, 30}, {0, 7.5f, 30, 15}},
        {{30, 30}, {30, 60}, {7.5f, 0, 15, 30}},
        {{50, 50}, {100, 100}, {0, 0, 50, 50}},
        {{0, 0}, {100, 100}, {}},
        {{40, 20}, {0, 100}, {}},
    };
    for (const CropRow& row : rows) {
        EXPECT_EQ(Sudoku::centredCrop(row.picture, row.cell), row.crop)
            << row.picture.width << "x" << row.picture.height;
    }
}

TEST_F(SudokuTest, CachedPictureIsCroppedAndATapShowsItWholeUntilTappedAgain) {
    const std::vector<std::string> list = urls(1);
    ASSERT_TRUE(cache(list[0], 40, 20));
    Sudoku* grid = addGrid(list, Sudoku::kNineGrid2);
    EXPECT_TRUE(downloads().urls().empty());
    tv::ImageView* cell = grid->cells().at(0);
    EXPECT_EQ(cell->textureRect(), tv::Rect(10, 0, 20, 20));
    // The cell keeps its laid-out size; loading a 40x20 picture must not shrink it.
    EXPECT_EQ(cell->contentSize(), tv::Size(444, 444));

    ASSERT_TRUE(tap(cell));
    tv::ImageView* preview = grid->preview();
    EXPECT_TRUE(preview->isVisible());
    EXPECT_EQ(preview->textureSize(), tv::Size(40, 20));
    // No width means that no crop is set, so the cell's crop has not carried over to the preview.
    EXPECT_TRUE(preview->textureRect().size.width == 0);
    // The two axes are scaled separately to fill 720x1280, here 18 and 64, so the proportions of
    // the picture are not kept.
    EXPECT_FLOAT_EQ(preview->scaleX(), 720.0f / 40);
    EXPECT_FLOAT_EQ(preview->scaleY(), 1280.0f / 20);
    // While the preview is open the grid listens for the back key in place of the screen; closing
    // it must swap them back.
    EXPECT_FALSE(m_screen->isKeyboardEnabled());
    EXPECT_TRUE(grid->isKeyboardEnabled());

    ASSERT_TRUE(tap(preview));
    EXPECT_FALSE(preview->isVisible());
    EXPECT_TRUE(m_screen->isKeyboardEnabled());
    EXPECT_FALSE(grid->isKeyboardEnabled());

    // The back key closes the preview and only the preview.
    ASSERT_TRUE(tap(cell));
    pressBack();
    EXPECT_FALSE(preview->isVisible());
    // An empty journal shows that the screen did not also act on the same key press.
    EXPECT_TRUE(apptest::journal().empty());
    EXPECT_TRUE(m_screen->isKeyboardEnabled());
}

TEST_F(SudokuTest, DownloadedPictureGetsTheSameCropAndPreview) {
    const std::vector<std::string> list = urls(3);
    Sudoku* grid = addGrid(list, Sudoku::kNineGrid);
    EXPECT_EQ(downloads().urls(), list);
    tv::ImageView* cell = grid->cells().at(1);
    // Without a handler, a cell takes no touches until its picture is there to preview.
    EXPECT_FALSE(cell->isTouchEnabled());

    completeDownload(list[1], 20, 40);
    EXPECT_EQ(cell->textureSize(), tv::Size(20, 40));
    // The second cell's picture is tall, so the crop keeps the width of 20 and starts at y = (40 -
    // 20) / 2 = 10.
    EXPECT_EQ(cell->textureRect(), tv::Rect(0, 10, 20, 20));
    ASSERT_TRUE(tap(cell));
    EXPECT_TRUE(grid->preview()->isVisible());
    EXPECT_EQ(grid->preview()->textureSize(), tv::Size(20, 40));
    EXPECT_FALSE(grid->cells().at(0)->isTouchEnabled());
}

TEST_F(SudokuTest, TapHandlerIsCalledInsteadOfThePreviewAndDeletedWithTheGrid) {
    int taps = 0;
    int live = 0;
    const std::vector<std::string> list = urls(2);
    ASSERT_TRUE(cache(list[0], 40, 40));
    // The grid takes over this pointer. The test never deletes it and checks through live that the
    // grid has done so.
    Sudoku* grid = Sudoku::create(list, m_screen, new CountingTap(&taps, &live), Sudoku::kNineGrid);
    m_screen->rootWidget()->addChild(grid);
    watch(grid);

    ASSERT_TRUE(tap(grid->cells().at(0)));
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(grid->preview()->isVisible());
    // A picture still downloading takes taps too.
    ASSERT_TRUE(tap(grid->cells().at(1)));
    EXPECT_EQ(taps, 2);
    // With a handler the preview never opens, so the back key never leaves the screen.
    EXPECT_TRUE(m_screen->isKeyboardEnabled());

    grid->removeFromParent();
    step();
    EXPECT_FALSE(isAlive(grid));
    EXPECT_EQ(live, 0);
}

// The grid leaves with its preview open: the screen gets its back key back and the preview goes.
TEST_F(SudokuTest, PreviewDoesNotOutliveTheGrid) {
    const std::vector<std::string> list = urls(4);
    ASSERT_TRUE(cache(list[2], 30, 30));
    Sudoku* grid = addGrid(list, Sudoku::kNineGrid2);
    tv::ImageView* preview = grid->preview();
    watch(grid);
    watch(preview);
    ASSERT_TRUE(tap(grid->cells().at(2)));
    ASSERT_TRUE(preview->isVisible());

    grid->removeFromParent();
    // Checked before any step: the preview is hidden and the key handed back on removal, not when
    // the grid is destroyed later.
    EXPECT_FALSE(preview->isVisible());
    EXPECT_TRUE(m_screen->isKeyboardEnabled());
    stepFor(0.1f);
    EXPECT_FALSE(isAlive(grid));
    EXPECT_FALSE(isAlive(preview));
    // Touches and keys after both are gone must not reach them. The single journal entry shows the
    // screen answering the back key once.
    tap(m_screen->rootWidget());
    pressBack();
    EXPECT_EQ(apptest::journal(), std::vector<std::string>{"back 35"});
}

TEST_F(SudokuTest, GridAndPreviewInAContainerThatIsDestroyedFirst) {
    const std::vector<std::string> list = urls(2);
    // In the first pass the grid dies with its container. In the second an extra reference keeps
    // it alive, so it still has a preview after the preview's parent is destroyed.
    for (bool gridHeldLonger : {false, true}) {
        tv::Layout* container = tv::Layout::create();
        m_screen->rootWidget()->addChild(container);
        Sudoku* grid = Sudoku::create(list, container, nullptr, Sudoku::kNineGrid);
        container->addChild(grid);
        watch(container);
        watch(grid);
        if (gridHeldLonger) grid->retain();
        container->removeFromParent();
        step();
        EXPECT_FALSE(isAlive(container));
        EXPECT_EQ(isAlive(grid), gridHeldLonger);
        if (gridHeldLonger) {
            // Reading the preview here needs the grid to hold its own reference to it, since the
            // container's is gone.
            EXPECT_EQ(grid->preview()->parent(), nullptr);
            // Balances the retain above; the grid must go at once, without another step.
            grid->release();
        }
        EXPECT_FALSE(isAlive(grid));
    }
}

}  // namespace
