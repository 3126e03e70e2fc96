#include <gtest/gtest.h>

#include "app/HeadClipData.h"
#include "platform/engine/ProcessState.h"

namespace {

// A photo handed to the crop must not reach the next run of the app after the process state
// was released.
TEST(HeadClipDataTest, ReleasingTheProcessStateEmptiesTheRecord) {
    headclipdata.imagePath = "/tmp/album/photo-1.png";
    headclipdata.returnViewId = 22;
    tv::ProcessState::releaseAll();
    EXPECT_EQ(headclipdata.imagePath, "");
    EXPECT_EQ(headclipdata.returnViewId, 0);
}

}  // namespace
