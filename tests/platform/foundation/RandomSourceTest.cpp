/*
 * Checks the random sources: SeededRandom gives a fixed sequence per seed, ScriptedRandom replays
 * a list of numbers, and RandomSource::shared is seeded with 1 in tests and can be replaced with a
 * script.
 */
#include "support/BrinholdTest.h"

#include "platform/foundation/ScriptedRandom.h"
#include "platform/foundation/SeededRandom.h"

using platform::RandomSource;

TEST(SeededRandomTest, SameSeedGivesTheSameKnownDraws)
{
    platform::SeededRandom a(1);
    platform::SeededRandom b(1);
    platform::SeededRandom other(2);
    std::vector<uint32_t> drawsA, drawsB, drawsOther;
    for (int i = 0; i < 5; ++i) {
        drawsA.push_back(a.next());
        drawsB.push_back(b.next());
        drawsOther.push_back(other.next());
    }
    EXPECT_EQ(drawsA, drawsB);
    EXPECT_NE(drawsA, drawsOther);
    // Pinned so that a change of generator (and so of every seeded test) is noticed.
    EXPECT_EQ(drawsA, (std::vector<uint32_t>{3019026285u, 2235258262u, 2465765206u, 1680743547u, 2994358498u}));
}

TEST(ScriptedRandomTest, AnswersTheScriptInOrderThenStartsOver)
{
    // A script of three numbers drawn five times wraps around after the third draw.
    platform::ScriptedRandom scripted({5, 0, 7});
    std::vector<uint32_t> draws;
    for (int i = 0; i < 5; ++i)
        draws.push_back(scripted.next());
    EXPECT_EQ(draws, (std::vector<uint32_t>{5, 0, 7, 5, 0}));
    // drawCount counts every draw, including those after the wrap.
    EXPECT_EQ(scripted.drawCount(), 5u);
    // An empty script answers 0 rather than failing.
    EXPECT_EQ(platform::ScriptedRandom({}).next(), 0u);
}

class SharedRandomTest : public BrinholdTest {};

TEST_F(SharedRandomTest, TestsGetSeedOneAndMayInstallAScript)
{
    // The shared source's first draw equals a fresh seed-one generator's first draw.
    EXPECT_EQ(RandomSource::shared().next(), platform::SeededRandom(1).next());
    RandomSource::setShared(std::make_shared<platform::ScriptedRandom>(std::vector<uint32_t>{9}));
    EXPECT_EQ(RandomSource::shared().next(), 9u);
}
