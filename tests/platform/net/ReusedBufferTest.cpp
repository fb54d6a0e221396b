/*
 * Checks that a ReusedBuffer hands out the borrowed string empty and, when destroyed, leaves its
 * memory in that string only up to kKeptBytes.
 */
#include "platform/net/ReusedBuffer.h"

#include <gtest/gtest.h>

namespace {

TEST(ReusedBufferTest, KeepsItsMemoryUpToABound) {
    struct Case {
        size_t used;
        bool kept;
    } cases[] = {{100 * 1024, true}, {platform::ReusedBuffer::kKeptBytes, true},
                 {platform::ReusedBuffer::kKeptBytes + 1, false}, {8 * 1024 * 1024, false}};
    for (auto c : cases) {
        SCOPED_TRACE(c.used);
        std::string kept = "left from before";
        {
            platform::ReusedBuffer buffer(kept);
            EXPECT_TRUE(buffer.text().empty());
            // Filling the buffer grows the borrowed string that the case checks afterwards.
            buffer.text().assign(c.used, 'x');
        }
        if (c.kept) {
            EXPECT_GE(kept.capacity(), c.used);
            const char* memory = kept.data();
            platform::ReusedBuffer again(kept);
            EXPECT_TRUE(again.text().empty());
            again.text().assign(c.used, 'y');
            EXPECT_EQ(again.text().data(), memory);  // the same memory serves the next use
        } else {
            EXPECT_LE(kept.capacity(), platform::ReusedBuffer::kKeptBytes);
        }
    }
}

}  // namespace
