/*
 * Checks GameConfig's constant tables and formulas against fixed expectations, with a fresh
 * instance for each test from the fixture. Most tests call one getter with chosen inputs and
 * compare the result with a hand-derived value. resetConfig is tested by switching to tower type 3
 * and back, to show that the harder floor-side constants load only for that type. Random rolls
 * come from a scripted source installed on the shared RandomSource, so genSlotStar and
 * checkAddSlotStar use its values in call order. The settings test reads and writes the standard
 * KeyValueStore and counts the sound-change posts on the default NotificationCenter.
 */
#include <gtest/gtest.h>

#include "model/static/GameConfig.h"
#include "platform/foundation/KeyValueStore.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/ScriptedRandom.h"
#include "support/BrinholdTest.h"

namespace {

class GameConfigTest : public BrinholdTest {
protected:
    // Created for each test, so values changed by resetConfig or by assigning fields do not reach
    // the next test.
    std::shared_ptr<GameConfig> config = GameConfig::create();
};

// A minimal reward type for the getEndlessJumpOffset template; the test expects the call to write
// the offset into jumpFloor and to set isJumpFloor.
struct Reward {
    bool isJumpFloor = false;
    int32_t jumpFloor = 0;
};

// Reads constants of the default set straight after create(), before any resetConfig call.
TEST_F(GameConfigTest, ConstructionSetsTheNormalSet)
{
    EXPECT_FLOAT_EQ(config->battleSpeedRate, 2.5f);
    EXPECT_EQ(config->battleAttackRate, 20);
    EXPECT_EQ(config->maxBattlePercent, 50);
    EXPECT_FLOAT_EQ(config->perTimeBlood, 5000.0f);
    EXPECT_EQ(config->UpMaxMonsterGrade, 20);
    EXPECT_FLOAT_EQ(config->floorReturnRate, 0.03f);
    EXPECT_FLOAT_EQ(config->floor_attackType_1_vs_2, 1.2f);
    // 72 declared properties, the file format of the constants.
    EXPECT_EQ(config->toDictionary().size(), 72u);
}

TEST_F(GameConfigTest, OnlyTowerTypeThreeSelectsTheHarderSet)
{
    // Each round first loads type 3, so every other type, including negative and unknown ones,
    // must actively restore the normal values rather than just leave them as they were.
    for (int32_t type : {0, 1, 2, 4, -1}) {
        config->resetConfig(3);
        config->resetConfig(type);
        EXPECT_FLOAT_EQ(config->floorReturnRate, 0.03f) << type;
        EXPECT_FLOAT_EQ(config->monsterSilenceRate, 0.8f) << type;
        EXPECT_FLOAT_EQ(config->floorGuardRate, 0.6f) << type;
        EXPECT_FLOAT_EQ(config->floor_attackType_3_vs_1, 1.2f) << type;
    }
    // Type 3 replaces each floor-side constant checked below with a harder value.
    config->resetConfig(3);
    EXPECT_FLOAT_EQ(config->floorReturnRate, 0.04f);
    EXPECT_FLOAT_EQ(config->monsterDeathComeRate, 0.57f);
    EXPECT_FLOAT_EQ(config->monsterDeathComeItemRate, 0.55f);
    EXPECT_FLOAT_EQ(config->monsterPunctureHpRate, 0.25f);
    EXPECT_FLOAT_EQ(config->monsterSilenceRate, 0.9f);
    EXPECT_FLOAT_EQ(config->floorSoulHpRate, 0.44f);
    EXPECT_FLOAT_EQ(config->floorBigSoulHpRate, 0.6f);
    EXPECT_FLOAT_EQ(config->floorLethalHpRate, 2.5f);
    EXPECT_FLOAT_EQ(config->floorVariationRate1, 1.8f);
    EXPECT_FLOAT_EQ(config->floorVariationRate2, 2.5f);
    EXPECT_FLOAT_EQ(config->floorGuardRate, 0.65f);
    EXPECT_FLOAT_EQ(config->floor_attackType_1_vs_2, 1.3f);
    EXPECT_FLOAT_EQ(config->floorMissRate, 0.05f);
    // Constants outside the floor-side set never change.
    EXPECT_FLOAT_EQ(config->userMissRate, 0.01f);
}

TEST_F(GameConfigTest, PotionHealing)
{
    struct Case {
        int32_t hp;
        bool group;
        int32_t healed;
    };
    // 499 comes back unchanged while 500 yields 300, so the result changes between these two
    // values.
    for (const Case& c : {Case{499, true, 499}, Case{500, true, 300}})
        EXPECT_EQ(config->getGroupBloodHp(c.hp), c.healed) << c.hp;
}

TEST_F(GameConfigTest, ReturnBloodRateBands)
{
    struct Case {
        int32_t hp;
        float rate;
    };
    // The pairs sit on band edges: 599 and 600 give different rates, as do 59999 and 60000.
    // EXPECT_EQ compares the floats exactly, so the getter must produce the same value as the
    // expression 1.0f / n.
    for (const Case& c : {Case{599, 1.0f / 12}, Case{600, 1.0f / 18}, Case{3999, 1.0f / 24}, Case{59999, 1.0f / 90},
                          Case{60000, 1.0f / 180}}) {
        EXPECT_EQ(config->getReturnBloodRate(c.hp), c.rate) << c.hp;
    }
    // 1200 × 1/18 is 66.67 and the result is 66, which matches the band that starts at 600 with
    // the fraction cut off.
    EXPECT_EQ(config->getReturnBloodHp(1200), 66);
}

TEST_F(GameConfigTest, DropRates)
{
    // With these arguments, each of the first three floors always drops.
    for (int32_t floorId : {1, 2, 3})
        EXPECT_FLOAT_EQ(config->getMonsterDropRate(5, 0, floorId), 1.0f);
    EXPECT_FLOAT_EQ(config->getMonsterDropRate(3, 2, 4), 0.2f);
    // Rarity 0 and rarity 6 read the same 0.5, while rarity 5 reads 0.01.
    EXPECT_FLOAT_EQ(config->getRarityDropRate(0), 0.5f);
    EXPECT_FLOAT_EQ(config->getRarityDropRate(6), 0.5f);
    EXPECT_FLOAT_EQ(config->getRarityDropRate(5), 0.01f);
}

TEST_F(GameConfigTest, RuneChipsAndNightmareMonsters)
{
    // Both ends, 0 and 6, give 1, while 4 gives 500.
    EXPECT_EQ(config->getUnloadRuneChip(0), 1);
    EXPECT_EQ(config->getUnloadRuneChip(6), 1);
    EXPECT_EQ(config->getUnloadRuneChip(4), 500);
    // The nightmare ids are exactly 96 to 102: each bound and the id just outside it are checked.
    EXPECT_FALSE(config->checkNightmareMonster(95));
    EXPECT_TRUE(config->checkNightmareMonster(96));
    EXPECT_TRUE(config->checkNightmareMonster(102));
    EXPECT_FALSE(config->checkNightmareMonster(103));
}

TEST_F(GameConfigTest, AbilityScore)
{
    EXPECT_EQ(config->getMonsterAblaity(0, 1000, 100), 1430);
    // A score past the 32-bit range is capped, never undefined.
    EXPECT_EQ(config->getMonsterAblaity(3, INT32_MAX, INT32_MAX), INT32_MAX);
}

TEST_F(GameConfigTest, EndlessJump)
{
    struct Case {
        int32_t floor, battles, jump;
        bool flagged;
    };
    // In these cases each offset above one floor comes with isJumpFloor set, and an offset of 1
    // leaves it false.
    for (const Case& c : {Case{23, 0, 1, false}, Case{23, 4, 7, true}, Case{20, 4, 7, true}, Case{25, 9, 2, true},
                          Case{25, 10, 1, false}}) {
        // A new reward for each case, so a flag set in one case cannot carry over to the next.
        Reward reward;
        EXPECT_EQ(config->getEndlessJumpOffset(c.floor, c.battles, &reward), c.jump) << c.floor << "/" << c.battles;
        EXPECT_EQ(reward.jumpFloor, c.jump);
        EXPECT_EQ(reward.isJumpFloor, c.flagged);
    }
    // Without a block size there is nothing to divide by: one floor on.
    config->EndlessJumpMaxFloor = 0;
    // The template argument is written out because nullptr cannot deduce it, and a null reward
    // still gets the offset returned.
    EXPECT_EQ(config->getEndlessJumpOffset<Reward>(23, 4, nullptr), 1);
}

TEST_F(GameConfigTest, SlotStars)
{
    // One scripted value is used per roll. 249 still gives star 0 and 250 gives star 1, and 6666
    // passes while 6667 fails the 2/3 chance at star 5. Star 0 takes no roll, so all six values
    // are used.
    platform::RandomSource::setShared(
        std::make_shared<platform::ScriptedRandom>(std::vector<uint32_t>{0, 249, 250, 999, 6666, 6667}));
    EXPECT_EQ(config->genSlotStar(), 0);
    EXPECT_EQ(config->genSlotStar(), 0);
    EXPECT_EQ(config->genSlotStar(), 1);
    EXPECT_EQ(config->genSlotStar(), 3);
    // At the highest star the chance has fallen to 2/3; at star 0 it is certain without a roll.
    EXPECT_TRUE(config->checkAddSlotStar(5));
    EXPECT_FALSE(config->checkAddSlotStar(5));
    EXPECT_TRUE(config->checkAddSlotStar(0));
}

TEST_F(GameConfigTest, SettingsLiveInTheStore)
{
    int soundPosts = 0;
    // The observer is registered under this owner, which lives until the end of the test.
    auto owner = std::make_shared<int>();
    platform::NotificationCenter::defaultCenter().addObserver(
        platform::Owner::of(owner), "NotifySoundChanaged", [&](const platform::Notification&) { ++soundPosts; });

    // Defaults before anything is stored: both sound settings are on and both store flags are off.
    EXPECT_TRUE(config->getSoundSetting());
    EXPECT_TRUE(config->getEffectSoundSetting());
    EXPECT_FALSE(config->getStoreShowed());
    EXPECT_FALSE(config->getEndStoreShowed());

    config->saveSound(false);
    config->saveStoreShowed(true);
    EXPECT_FALSE(config->getSoundSetting());
    EXPECT_TRUE(config->getStoreShowed());
    // saveStoreShowed posts nothing under this name, so saveSound accounts for the single post.
    EXPECT_EQ(soundPosts, 1);
    // The store flag is kept in the standard store under NotifyStoreShowed, where getStoreShowed
    // reads it back.
    EXPECT_EQ(platform::KeyValueStore::standard().boolForKey("NotifyStoreShowed"), true);

    // A value that is not a number reads as the default.
    platform::KeyValueStore::standard().setString("NotifyEffectSoundChanaged", "loud");
    EXPECT_TRUE(config->getEffectSoundSetting());
}

} // namespace
