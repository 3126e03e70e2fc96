#include <gtest/gtest.h>

#include <mutex>
#include <thread>

#include "app/CLockHelper.h"

namespace {

// Asked from another thread: locking a mutex the caller holds is not allowed on its own thread.
bool lockableElsewhere(std::mutex& mutex) {
    bool locked = false;
    std::thread other([&] {
        locked = mutex.try_lock();
        if (locked) mutex.unlock();
    });
    other.join();
    return locked;
}

TEST(CLockHelperTest, HoldsTheMutexForItsScopeOnly) {
    std::mutex mutex;
    {
        CLockHelper lock(&mutex);
        EXPECT_FALSE(lockableElsewhere(mutex));
    }
    EXPECT_TRUE(lockableElsewhere(mutex));

    CLockHelper none(nullptr);
    EXPECT_TRUE(lockableElsewhere(mutex));
}

}  // namespace
