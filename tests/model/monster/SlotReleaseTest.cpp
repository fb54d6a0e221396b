/*
 * Checks what releasing a slot's monster gives and does. getClearReward builds a BaseReward from
 * scripted random draws and the monster's rarity. clearMonster empties the slot, announces it,
 * credits the reward and saves. The random source is replaced for each case, so every draw is
 * known.
 */
#include "model/GameSaveWriter.h"
#include "model/monster/SlotInfo.h"
#include "model/player/PlayerTest.h"
#include "model/static/GameFloor.h"
#include "model/static/GameInfo.h"
#include "model/world/reward/BaseReward.h"
#include "platform/foundation/KeyValueStore.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/ScriptedRandom.h"

namespace {

class SlotReleaseTest : public PlayerTest {
protected:
    std::shared_ptr<SlotInfo> slot() { return gameData()->slotLists[0]; }
    // Every later draw comes from this list in order, so each case must install its own list
    // before the reward is built.
    static void script(std::vector<uint32_t> draws)
    {
        platform::RandomSource::setShared(std::make_shared<platform::ScriptedRandom>(std::move(draws)));
    }
    // The floor where the monster is met first gives its static experience.
    static void setMonsterExp(int32_t floorId, int32_t exp) { GameInfo::shareInstance()->getGameFloor(floorId)->floorExp = exp; }
};

TEST_F(SlotReleaseTest, TheRewardGivesChipsAndEitherPotionsOrAtMostOnePower)
{
    struct Case {
        const char* name;
        int32_t monsterId;  // 8: rarity 1 (at most 1 of each); 40: rarity 5 (at most 3)
        std::vector<uint32_t> draws;
        int32_t potion, chip;
        std::vector<int32_t> powers;
    };
    const std::vector<Case> cases{
        // No potion chance (9999 is above 3 %); a single chip needs no draw; the first power wins.
        {"first power only", 8, {9999, 0, 1, 1, 0, 1}, 0, 1, {0, 1, 0, 0, 0}},
        // Potions drawn: no power at all.
        {"potions instead of powers", 40, {0, 2, 1, 3, 1, 2, 0, 3}, 2, 2, {0, 0, 0, 0, 0}},
        // The potion chance hit but drew none: one power is still given.
        {"chance hit with no potion", 40, {0, 0, 0, 0, 2, 1, 3, 1}, 0, 1, {0, 2, 0, 0, 0}},
        {"no power drawn", 8, {9999, 0, 0, 0, 0, 0}, 0, 1, {0, 0, 0, 0, 0}},
    };
    // Floor 102 supplies the static experience: monster 8 gets a quarter of it, 43 / 4 = 10, and
    // monster 40 gets none.
    setMonsterExp(102, 43);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Filled again for each case, so every case releases a freshly filled slot.
        fillSlot(0, c.monsterId);
        script(c.draws);
        auto reward = slot()->getClearReward();
        ASSERT_NE(reward, nullptr);
        EXPECT_EQ(reward->bonusType(), 4);
        EXPECT_EQ(reward->rewPotion(), c.potion);
        EXPECT_EQ(reward->rewChip(), c.chip);
        EXPECT_EQ(reward->rewPowers(), c.powers);
        EXPECT_EQ(reward->rewExp(), c.monsterId == 8 ? 43 / 4 : 0);
        EXPECT_EQ(reward->rewCrystal(), 0);
    }
}

TEST_F(SlotReleaseTest, AnEmptyOrDeadSlotGivesNothing)
{
    // An empty slot gives no reward object at all, and neither does a dead monster.
    EXPECT_EQ(slot()->getClearReward(), nullptr);
    fillSlot(0, 8);
    slot()->setMonsterDead();
    EXPECT_EQ(slot()->getClearReward(), nullptr);
}

TEST_F(SlotReleaseTest, ReleasingEmptiesTheSlotAnnouncesItThenCreditsAndSaves)
{
    fillSlot(0, 40);
    slot()->setGrade(3);
    auto data = gameData();
    data->isNewer = 0;
    data->setPotion(1);
    data->setChip(0);
    // Removed so that finding the key at the end proves clearMonster saved.
    platform::KeyValueStore::standard().remove("GameData");
    int32_t potionsWhenAnnounced = -1;
    // This observer reads the potion count while the slot-clear is posted, which pins down the
    // order of announcing and crediting.
    platform::NotificationCenter::defaultCenter().addObserver(
        platform::Owner::of(observerOwner), "NotifySlotClearChanaged",
        [&](const platform::Notification&) { potionsWhenAnnounced = data->getPotion(); });
    observe("NotifySlotClearChanaged");

    auto reward = BaseReward::create();
    reward->setBonusType(4);
    reward->setRewPotion(2);
    reward->setRewChip(3);
    // The power count at index 2 is credited to Energy3, which goes from 0 to 4.
    reward->setRewPowers({0, 0, 4, 0, 0});
    slot()->clearMonster(reward);

    EXPECT_EQ(slot()->monsterId, -1);
    EXPECT_EQ(slot()->getGrade(), 0);
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].userInfo["propertyValue"], 40);
    EXPECT_EQ(potionsWhenAnnounced, 1);  // credited after the announcement
    EXPECT_EQ(data->getPotion(), 3);
    EXPECT_EQ(data->getChip(), 3);
    EXPECT_EQ(data->getEnergy3(), 4);
    // The save is written in the background, so the test waits for the writer before checking the
    // store.
    GameSaveWriter::shareInstance()->waitUntilIdle();
    EXPECT_TRUE(platform::KeyValueStore::standard().contains("GameData"));
}

}  // namespace
