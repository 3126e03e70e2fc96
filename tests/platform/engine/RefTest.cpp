/*
 * Checks the reference counting that engine objects live by: a new object holds one reference, the
 * release that brings the count to zero destroys it, and autorelease leaves that release to the
 * pool's next drain. RefPtr takes and gives back its references by itself. Whether an object is
 * dead is asked of the fixture by pointer, without reading the object.
 */
#include <gtest/gtest.h>

#include "EngineCoreFixture.h"
#include "platform/engine/AutoreleasePool.h"
#include "platform/engine/RefPtr.h"

namespace {

using enginetest::EngineCoreTest;
using tv::AutoreleasePool;
using tv::Ref;

class Plain : public Ref {};

// Autoreleases another object from its destructor, as a node releasing its last child might.
class Chained : public Ref {
public:
    ~Chained() override { (new Plain())->autorelease(); }
};

using RefTest = EngineCoreTest;

TEST_F(RefTest, LastReleaseDestroysAndReportsTheObject) {
    const long before = Ref::liveCount();
    Ref* object = new Plain();
    EXPECT_EQ(Ref::liveCount(), before + 1);
    object->retain();
    EXPECT_EQ(object->referenceCount(), 2);
    object->release();
    EXPECT_FALSE(destroyed(object));
    object->release();
    EXPECT_TRUE(destroyed(object));
    EXPECT_EQ(Ref::liveCount(), before);
}

TEST_F(RefTest, AutoreleasedObjectLivesUntilTheDrainUnlessRetained) {
    Ref* kept = (new Plain())->autorelease();
    Ref* dropped = (new Plain())->autorelease();
    // The count is now 2, so the drain's release leaves 1, which the test has to give back itself.
    kept->retain();
    EXPECT_TRUE(AutoreleasePool::instance().contains(dropped));

    AutoreleasePool::instance().drain();
    EXPECT_TRUE(destroyed(dropped));
    EXPECT_FALSE(destroyed(kept));
    EXPECT_EQ(kept->referenceCount(), 1);
    kept->release();
    EXPECT_TRUE(destroyed(kept));
}

TEST_F(RefTest, ObjectsAutoreleasedDuringADrainWaitForTheNextOne) {
    (new Chained())->autorelease();
    // Destroying the Chained object adds a Plain while the pool is emptying; that one stays behind
    // as the 1 counted next.
    AutoreleasePool::instance().drain();
    EXPECT_EQ(AutoreleasePool::instance().size(), 1u);
    AutoreleasePool::instance().drain();
    EXPECT_EQ(AutoreleasePool::instance().size(), 0u);
}

TEST_F(RefTest, RefPtrHoldsOneReference) {
    Ref* object = new Plain();
    {
        tv::RefPtr<Ref> first(object);
        EXPECT_EQ(object->referenceCount(), 2);
        tv::RefPtr<Ref> second = first;
        tv::RefPtr<Ref> moved = std::move(second);
        // One from new, one for first and one for moved: the copy added a reference, the move only
        // passed it on.
        EXPECT_EQ(object->referenceCount(), 3);
        EXPECT_FALSE(second);
        first.reset();
        EXPECT_EQ(object->referenceCount(), 2);
    }
    EXPECT_EQ(object->referenceCount(), 1);
    object->release();
    EXPECT_TRUE(destroyed(object));
}

}  // namespace
