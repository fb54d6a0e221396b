/*
 * Implements the recording world's hooks that are not inline, and the BattleTest fixture. SetUp
 * installs a fresh RecordingWorld as the shared battle world and checks that the static data is
 * loaded, and TearDown clears it before the base tear-down. The helpers build slots, floors and
 * skill lists, and replace the shared random source with scripted values.
 */
#include "BattleTestSupport.h"

#include "model/monster/SlotInfo.h"
#include "model/skill/SkillBase.h"
#include "model/skill/SkillFactory.h"
#include "model/static/GameFloor.h"
#include "model/static/GameInfo.h"
#include "platform/foundation/ScriptedRandom.h"

std::vector<int32_t> RecordingWorld::countTowerBattle(int32_t towerType)
{
    // Tower types outside 0 to 3 are not counted, but the current counts are still returned.
    if (towerType >= 0 && towerType <= 3)
        towerCounts_[towerType] += 1;
    return towerCounts_;
}

bool RecordingWorld::useHealPotion(const std::shared_ptr<MonsterItem>& slot)
{
    // A slot that is not a SlotInfo, or a null slot, is recorded as "heal:-1".
    const auto* info = dynamic_cast<const SlotInfo*>(slot.get());
    potionUses.push_back("heal:" + std::to_string(info ? info->slotIndex : -1));
    return healPotionUsable;
}

bool RecordingWorld::useGroupPotion(const MonsterItemArray& /*slots*/)
{
    potionUses.push_back("group");
    // Both heal hooks answer with the same flag.
    return healPotionUsable;
}

void BattleTest::SetUp()
{
    BrinholdTest::SetUp();
    world = std::make_shared<RecordingWorld>();
    BattleWorld::setShared(world);
    // A failed assertion in SetUp stops the test before its body runs.
    ASSERT_NE(GameInfo::shareInstance()->getGameMonster(1), nullptr) << "static data not loaded";
}

void BattleTest::TearDown()
{
    // The shared world is cleared first so it no longer holds this test's world once the base
    // tear-down runs.
    BattleWorld::setShared(nullptr);
    BrinholdTest::TearDown();
}

std::shared_ptr<SlotInfo> BattleTest::makeSlot(int32_t monsterId, int32_t level, int32_t slotIndex)
{
    auto slot = SlotInfo::create();
    slot->slotIndex = slotIndex;
    slot->monsterId = monsterId;
    slot->monsterLevel = level;
    slot->resetHpAndAttack();
    slot->prepareForBattle();
    return slot;
}

std::shared_ptr<SlotInfo> BattleTest::emptySlot(int32_t slotIndex)
{
    auto slot = SlotInfo::create();
    slot->slotIndex = slotIndex;
    // Only the index is set; the monster and the rest keep their create() defaults.
    return slot;
}

std::shared_ptr<GameFloor> BattleTest::makeFloor(int32_t hp, int32_t attack, int32_t monsterId)
{
    auto floor = GameFloor::create();
    floor->floorId = 1;
    floor->towerId = 1;
    floor->monsterId = monsterId;
    floor->floorHp = hp;
    floor->floorAttack = attack;
    floor->genHpAndAttack();
    // The current HP is set after genHpAndAttack so the floor starts at exactly `hp`.
    floor->setCurrentHp(hp);
    return floor;
}

void BattleTest::giveSkills(MonsterItem& unit, const std::vector<int32_t>& skillIds, bool isFloor)
{
    // The list is cleared first so the unit ends with exactly these skills. shared_from_this needs
    // the unit to be owned by a shared_ptr.
    unit.monsterSkills.clear();
    for (const int32_t number : skillIds)
        unit.monsterSkills.push_back(SkillFactory::shareInstance()->CreateSkillBase(
            number, unit.monsterId, unit.monsterLevel, isFloor, unit.shared_from_this()));
}

std::shared_ptr<SkillBase> BattleTest::skillOf(const MonsterItem& unit, int32_t skillId)
{
    // The first skill with a matching id wins, and nullptr means none matched.
    for (const auto& skill : unit.getMonsterSkills())
        if (skill->skillId == skillId)
            return skill;
    return nullptr;
}

void BattleTest::script(std::vector<uint32_t> values)
{
    // The scripted source stays shared for the rest of the test unless it is replaced.
    platform::RandomSource::setShared(std::make_shared<platform::ScriptedRandom>(std::move(values)));
}
