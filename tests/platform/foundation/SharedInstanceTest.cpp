/*
 * Checks SharedInstance, which hands out one shared instance per type until
 * SharedInstances::resetAll drops them all. The next get then builds a fresh one, and the instance
 * is registered before its didCreate runs, so didCreate can already reach itself through get.
 */
#include "platform/foundation/SharedInstance.h"

#include <gtest/gtest.h>

namespace {
struct Counter {
    int value = 0;
};

struct SelfReferring {
    bool sawItselfInDidCreate = false;
    // True only if get already returns this object while it is still being created.
    void didCreate() { sawItselfInDidCreate = platform::SharedInstance<SelfReferring>::get().get() == this; }
};
}  // namespace

TEST(SharedInstanceTest, OneInstanceUntilResetThenAFreshOne)
{
    platform::SharedInstance<Counter>::get()->value = 7;
    EXPECT_EQ(platform::SharedInstance<Counter>::get()->value, 7);

    // A weak_ptr shows whether resetAll really released the old instance.
    std::weak_ptr<Counter> old = platform::SharedInstance<Counter>::get();
    platform::SharedInstances::resetAll();

    EXPECT_TRUE(old.expired());
    EXPECT_EQ(platform::SharedInstance<Counter>::get()->value, 0);
}

TEST(SharedInstanceTest, InstanceIsRegisteredBeforeDidCreateRuns)
{
    // Resetting first makes sure the instance is created within this test, so didCreate runs here.
    platform::SharedInstances::resetAll();
    EXPECT_TRUE(platform::SharedInstance<SelfReferring>::get()->sawItselfInDidCreate);
}
