/*
 * Checks SerialQueue, which runs submitted work one item at a time, in submission order, on a
 * thread other than the caller's. sync waits for earlier work and may be nested inside sync work
 * without deadlock; waitUntilIdle waits for everything queued. Destroying the queue, even from
 * inside its own work, still runs what was queued.
 */
#include "platform/foundation/SerialQueue.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

using platform::SerialQueue;

TEST(SerialQueueTest, RunsWorkInOrderOffTheCallingThread)
{
    SerialQueue queue("test");
    std::vector<int> order;
    std::atomic<bool> onOtherThread{true};
    auto caller = std::this_thread::get_id();
    for (int i = 0; i < 100; ++i)
        queue.async([&, i] {
            order.push_back(i);
            if (std::this_thread::get_id() == caller)
                onOtherThread = false;
        });
    // order is only read after waitUntilIdle, when no work item can still be writing it.
    queue.waitUntilIdle();
    ASSERT_EQ(order.size(), 100u);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(order[i], i);
    EXPECT_TRUE(onOtherThread);
}

TEST(SerialQueueTest, SyncWaitsForEarlierWorkAndMayBeNested)
{
    SerialQueue queue("test");
    std::vector<std::string> order;
    queue.async([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        order.push_back("async");
    });
    // The async item sleeps 5 ms, so "async" coming first shows sync waited for it.
    queue.sync([&] {
        order.push_back("sync");
        // A sync call from inside sync work on the same queue runs instead of waiting on itself.
        queue.sync([&] { order.push_back("nested"); });
    });
    EXPECT_EQ(order, (std::vector<std::string>{"async", "sync", "nested"}));
}

TEST(SerialQueueTest, QueuedWorkRunsBeforeTheQueueIsDestroyed)
{
    std::atomic<int> done{0};
    {
        SerialQueue queue("test");
        for (int i = 0; i < 10; ++i)
            queue.async([&] { ++done; });
    }
    EXPECT_EQ(done, 10);
}

TEST(SerialQueueTest, QueueDroppedByItsOwnWorkFinishesTheRest)
{
    auto queue = std::make_shared<SerialQueue>("test");
    auto done = std::make_shared<std::atomic<int>>(0);
    std::atomic<bool> finished{false};
    // The work item holds a copy of the queue and drops it, making the queue destroy itself from
    // its own thread.
    queue->async([done, held = queue]() mutable { held.reset(); });  // the queue's last owner
    queue->async([done] { ++*done; });
    queue->async([done, &finished] {
        ++*done;
        finished = true;
    });
    queue.reset();  // now only the first work item holds it
    // Polling, because the queue may already be gone and cannot be waited on.
    while (!finished)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(*done, 2);
}
