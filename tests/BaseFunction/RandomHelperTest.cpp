/*
 * Tests RandomHelper against a shared RandomSource that each test replaces. CountingRandom returns
 * one chosen value and counts calls, so each case checks both the answer and whether a draw
 * happened at all. The last test installs a SeededRandom to show that one seed gives one sequence.
 */
#include "BaseFunction/RandomHelper.h"
#include "platform/foundation/RandomSource.h"
#include "platform/foundation/SeededRandom.h"
#include "support/BrinholdTest.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

namespace {

// Hands out the given values in turn and counts the draws, so a test sees whether one was made.
class CountingRandom : public platform::RandomSource {
public:
    explicit CountingRandom(uint32_t value) : value_(value) {}
    uint32_t next() override
    {
        ++draws;
        return value_;
    }
    int draws = 0;

private:
    uint32_t value_;
};

class RandomHelperTest : public BrinholdTest {
protected:
    // Installs a new CountingRandom as the shared source for each case and keeps it in source_ so
    // it lives until the test ends.
    CountingRandom& drawing(uint32_t value)
    {
        auto source = std::make_shared<CountingRandom>(value);
        platform::RandomSource::setShared(source);
        source_ = source;
        return *source;
    }
    std::shared_ptr<CountingRandom> source_;
};

struct RateCase {
    float p;
    uint32_t r;
    bool expected;
    int draws;
};

TEST_F(RandomHelperTest, RateComparesTheDrawnFractionWithTheChance)
{
    // Only p of 0 and p of 1 or more skip the draw. A negative chance still draws and then always
    // fails.
    const RateCase cases[] = {
        {0.0f, 0, false, 0},       // never, without a draw
        {1.0f, 9999, true, 0},     // always, without a draw
        {1.5f, 9999, true, 0},
        {0.0001f, 0, true, 1},     // 0 and 1 of 10000 are at most 0.0001
        {0.0001f, 1, true, 1},
        {0.0001f, 2, false, 1},
        {0.5f, 5000, true, 1},     // "at most" includes the chance itself
        {0.5f, 5001, false, 1},
        {0.5f, 15000, true, 1},    // only r mod 10000 counts
        {-0.5f, 0, false, 1},
    };
    for (const auto& c : cases) {
        auto& source = drawing(c.r);
        EXPECT_EQ(RandomHelper::genRateByFloat(c.p), c.expected) << "p " << c.p << " r " << c.r;
        EXPECT_EQ(source.draws, c.draws) << "p " << c.p;
    }
}

TEST_F(RandomHelperTest, RandomObjectPicksByRemainderAndNeedsNoDrawForOneElement)
{
    // With value 7: an empty list gives null, and a single element is returned without drawing.
    // Larger lists are indexed by r mod size.
    auto& source = drawing(7);
    const std::vector<std::shared_ptr<int>> none;
    EXPECT_EQ(RandomHelper::getRandomObject(none), nullptr);
    const std::vector<std::shared_ptr<int>> one{std::make_shared<int>(42)};
    EXPECT_EQ(*RandomHelper::getRandomObject(one), 42);
    EXPECT_EQ(source.draws, 0);

    const std::vector<int> three{10, 20, 30};
    EXPECT_EQ(RandomHelper::getRandomObject(three), 20); // 7 mod 3 = 1
    EXPECT_EQ(source.draws, 1);

    // JSON arrays pick the same way, so 7 mod 3 = 1 gives "b". An empty array or an object gives
    // null JSON.
    EXPECT_EQ(RandomHelper::getRandomObject(Json::parse(R"(["a","b","c"])")), "b");
    EXPECT_TRUE(RandomHelper::getRandomObject(Json::array()).is_null());
    EXPECT_TRUE(RandomHelper::getRandomObject(Json::object()).is_null());
}

struct SpreadCase {
    int32_t n;
    uint32_t r;
    int32_t expected;
    int draws;
};

TEST_F(RandomHelperTest, PlusMinusSpreadsAroundZeroAndRefusesEmptySpreads)
{
    // For n of 1 or more the result is r mod n minus n/2 with integer division: n 10 with r 19
    // gives 9 - 5 = 4, and n 7 with r 6 gives 6 - 3 = 3. n of 0 or less gives 0 without a draw.
    const SpreadCase cases[] = {
        {10, 0, -5, 1}, {10, 9, 4, 1}, {10, 19, 4, 1}, {1, 12345, 0, 1}, {7, 6, 3, 1},
        {0, 5, 0, 0}, {-4, 5, 0, 0},
    };
    for (const auto& c : cases) {
        auto& source = drawing(c.r);
        EXPECT_EQ(RandomHelper::getPlusMinus(c.n), c.expected) << "n " << c.n << " r " << c.r;
        EXPECT_EQ(source.draws, c.draws) << "n " << c.n;
    }
}

struct RangeCase {
    int32_t min;
    int32_t max;
    uint32_t r;
    int32_t expected;
    int draws;
};

TEST_F(RandomHelperTest, RangeIncludesBothEnds)
{
    constexpr int32_t lowest = std::numeric_limits<int32_t>::min();
    constexpr int32_t highest = std::numeric_limits<int32_t>::max();
    // The result is min plus r mod (max - min + 1): 0..5 with r 6 gives 0, and -3..3 with r 2
    // gives -1. The full int32 range spans 2^32 values, so r itself is the offset: 0 gives the
    // lowest value and the largest uint32 the highest.
    const RangeCase cases[] = {
        {1, 1, 99, 1, 0},
        {3, 3, 12345, 3, 1},
        {0, 5, 5, 5, 1},
        {0, 5, 6, 0, 1},
        {-3, 3, 2, -1, 1},
        {5, 2, 99, 5, 0}, // a reversed range answers its minimum without a draw
        {lowest, highest, 0, lowest, 1},
        {lowest, highest, std::numeric_limits<uint32_t>::max(), highest, 1},
    };
    for (const auto& c : cases) {
        auto& source = drawing(c.r);
        EXPECT_EQ(RandomHelper::getRawByRange(c.min, c.max), c.expected) << c.min << ".." << c.max << " r " << c.r;
        EXPECT_EQ(source.draws, c.draws) << c.min << ".." << c.max;
    }
}

TEST_F(RandomHelperTest, SeededSourceRepeatsItsDraws)
{
    // Each call installs a fresh SeededRandom with seed 77 and takes ten values from 0..1000.
    auto drawTen = [] {
        platform::RandomSource::setShared(std::make_shared<platform::SeededRandom>(77));
        std::vector<int32_t> values;
        for (int i = 0; i < 10; ++i)
            values.push_back(RandomHelper::getRawByRange(0, 1000));
        return values;
    };
    EXPECT_EQ(drawTen(), drawTen());
}

} // namespace
