/*
 * Checks the driver's potion handling mid-battle: which slots a potion reaches, the
 * one-potion-per-round limit, refusals that spend and report nothing, and that a finished battle
 * takes no potion. Setup builds a side of a half-hurt slot, a full one, one killed after the
 * driver exists and an empty slot. The audio opener and the potion listener record sound file
 * names and potion kinds instead of acting on them.
 */
#include "BattleTestSupport.h"

#include "model/battle/BattleDriver.h"
#include "model/monster/SlotInfo.h"
#include "model/skill/SkillBase.h"
#include "model/static/GameFloor.h"
#include "model/static/GameInfo.h"
#include "platform/services/AudioPlayer.h"

namespace {

constexpr int32_t invincible = 40;

class BattlePotionTest : public BattleTest {
protected:
    void SetUp() override
    {
        BattleTest::SetUp();
        // Returning an empty player keeps only the file name of each sound requested.
        platform::AudioPlayer::setOpener([this](const std::filesystem::path& file) {
            sounds.push_back(file.filename().string());
            return std::shared_ptr<platform::AudioPlayer>();
        });
        hurt = makeSlot(1, 0, 0);
        hurt->setCurrentHp(hurt->getBattleHp() / 2);
        full = makeSlot(2, 0, 1);
        dead = makeSlot(3, 0, 2);
        slots = {hurt, full, dead, emptySlot(3)};
        driver = std::make_unique<BattleDriver>(GameInfo::shareInstance()->getGameTower(1), makeFloor(100000, 1), slots);
        // Killed after the driver is built, as if it fell during the battle.
        dead->setCurrentHp(0);  // fell in the battle
        dead->setMonsterDead();
        driver->setPotionListener([this](int32_t type) { told.push_back(type); });
    }
    void TearDown() override
    {
        // Resets the opener so later tests do not write into this fixture's vector after it is
        // destroyed.
        platform::AudioPlayer::setOpener(nullptr);
        BattleTest::TearDown();
    }
    static int32_t charges(const MonsterItem& unit)
    {
        // Charges are the count of buff 40; no buff counts as zero.
        const auto buff = unit.getBuff(invincible);
        return buff ? buff->buffCount : 0;
    }

    std::shared_ptr<SlotInfo> hurt, full, dead;
    MonsterItemArray slots;
    std::unique_ptr<BattleDriver> driver;
    std::vector<int32_t> told;
    std::vector<std::string> sounds;
};

TEST_F(BattlePotionTest, InvincibilityGoesToEveryLivingSlotForOnePotion)
{
    world->potion3 = 2;
    // One kind-3 potion gives one charge to each living slot and skips the dead one. It spends one
    // potion, tells the listener once and requests one sound.
    EXPECT_TRUE(driver->usePotion(3));
    EXPECT_EQ(charges(*hurt), 1);
    EXPECT_EQ(charges(*full), 1);
    EXPECT_EQ(charges(*dead), 0);
    EXPECT_EQ(world->potion3, 1);
    EXPECT_EQ(told, (std::vector<int32_t>{3}));
    EXPECT_EQ(sounds, (std::vector<std::string>{"invincible_blood.mp3"}));
}

TEST_F(BattlePotionTest, OnePotionARoundWhateverItsKind)
{
    world->potion3 = 5;
    // After a heal, other kinds are refused for the rest of the round without spending. playRound
    // opens the next round.
    EXPECT_TRUE(driver->usePotion(1, hurt));
    EXPECT_FALSE(driver->usePotion(3));
    EXPECT_FALSE(driver->usePotion(2));
    EXPECT_EQ(world->potion3, 5);
    driver->playRound(0);
    EXPECT_TRUE(driver->usePotion(3));
    EXPECT_EQ(world->potion3, 4);
    EXPECT_EQ(told, (std::vector<int32_t>{1, 3}));
    // Only the heal was logged with the world; the invincibility potion is not.
    EXPECT_EQ(world->potionUses, (std::vector<std::string>{"heal:0"}));
}

TEST_F(BattlePotionTest, APotionThatHelpsNobodyIsNotUsedNorCounted)
{
    struct Case {
        const char* name;
        int32_t type;
        std::shared_ptr<MonsterItem> target;
        bool healUsable;
        int32_t potion3;
    };
    const std::vector<Case> cases{
        {"heal on a slot at full HP", 1, full, true, 0},
        {"heal on a dead slot", 1, dead, true, 0},
        {"heal without a target", 1, nullptr, true, 0},
        {"heal with none held", 1, hurt, false, 0},
        {"group heal with none held", 2, nullptr, false, 0},
        {"invincibility with none held", 3, nullptr, true, 0},
        {"unknown kind", 7, hurt, true, 1},
    };
    // Each refusal leaves the kind-3 count unchanged, tells the listener nothing and grants no
    // charge.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        world->healPotionUsable = c.healUsable;
        world->potion3 = c.potion3;
        EXPECT_FALSE(driver->usePotion(c.type, c.target));
        EXPECT_EQ(world->potion3, c.potion3);
    }
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(charges(*full), 0);
    // The world is asked about a heal only for a hurt living target, and about the group potion
    // here because someone is hurt. The full, dead and missing targets are refused before asking.
    EXPECT_EQ(world->potionUses, (std::vector<std::string>{"heal:0", "group"}));  // asked only for the hurt

    hurt->setCurrentHp(hurt->getBattleHp());
    world->healPotionUsable = true;
    // With everyone at full HP, the group potion is refused before the world is asked.
    EXPECT_FALSE(driver->usePotion(2));  // nobody hurt: the group potion stays
    EXPECT_EQ(world->potionUses.size(), 2u);
    full->setCurrentHp(1);
    // Any living slot below full HP makes it usable.
    EXPECT_TRUE(driver->usePotion(2));
    EXPECT_EQ(world->potionUses.back(), "group");
}

TEST_F(BattlePotionTest, AnEndedBattleTakesNoPotion)
{
    world->potion3 = 1;
    // With the main floor at 0 HP, one round ends the battle. Afterwards a potion is refused
    // without spending.
    driver->mainFloor()->setCurrentHp(0);
    driver->playRound(20);
    ASSERT_NE(driver->result(), BattleDriver::Result::Running);
    EXPECT_FALSE(driver->usePotion(3));
    EXPECT_EQ(world->potion3, 1);
}

}  // namespace
