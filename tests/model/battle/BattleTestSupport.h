#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "support/BrinholdTest.h"

#include "model/battle/BattleAttack.h"
#include "model/battle/BattleWorld.h"

class GameFloor;
class SlotInfo;
class SkillBase;

// A world that keeps what a battle reads and credits, so tests can look at it.
class RecordingWorld : public BattleWorld {
public:
    int32_t type = 0;
    int32_t floorId = 1;
    int32_t nightmareFloorId = 1;
    int32_t selectedFloorId = 1;
    int32_t potion = 0;
    int32_t potion3 = 0;
    bool healPotionUsable = true;        // what the heal hooks answer
    std::vector<std::string> potionUses;  // "heal:<slot index>", "group"
    std::set<std::string> existStrings;
    std::map<std::string, int32_t> counters;
    std::map<std::string, int64_t> credits;  // credited amounts by name ("exp", "token", "card:7", ...)
    std::vector<Json> uploads;
    int32_t passedFloors = 0;

    int32_t towerType() const override { return type; }
    int32_t getFloorId() const override { return floorId; }
    int32_t getNightmareFloorId() const override { return nightmareFloorId; }
    int32_t selectFloorId() const override { return selectedFloorId; }
    int32_t selNightmareFloorId() const override { return selectedFloorId; }
    int32_t getPotion() const override { return potion; }
    int32_t getPotion3() const override { return potion3; }
    bool useHealPotion(const std::shared_ptr<MonsterItem>& slot) override;
    bool useGroupPotion(const MonsterItemArray& slots) override;
    void spendInvinciblePotion() override { --potion3; }
    bool checkExistString(const std::string& key) const override { return existStrings.count(key) > 0; }
    void addExistString(const std::string& key) override { existStrings.insert(key); }
    void increaseInteger(const std::string& counter) override { ++counters[counter]; }
    std::vector<int32_t> countTowerBattle(int32_t towerType) override;
    void addExp(int32_t amount) override { credits["exp"] += amount; }
    void addMonsterCard(int32_t monsterId) override { credits["card:" + std::to_string(monsterId)] += 1; }
    void addToken(int32_t amount) override { credits["token"] += amount; }
    void addClip(int32_t amount) override { credits["chip"] += amount; }
    void addPotion(int32_t amount) override { credits["potion"] += amount; }
    void addPotion1(int32_t amount) override { credits["potion1"] += amount; }
    void addPotion2(int32_t amount) override { credits["potion2"] += amount; }
    void addDust(int32_t amount) override { credits["dust"] += amount; }
    void addSoul(int32_t amount) override { credits["soul"] += amount; }
    void gotRune(int32_t runeId) override { credits["rune:" + std::to_string(runeId)] += 1; }
    void addEnergy(int32_t element, int32_t amount) override { credits["energy" + std::to_string(element)] += amount; }
    void markCardMet(int32_t monsterId) override { credits["met:" + std::to_string(monsterId)] += 1; }
    void passFloor() override { ++passedFloors; }
    void sendProgress(const Json& arguments) override { uploads.push_back(arguments); }

private:
    std::vector<int32_t> towerCounts_ = {0, 0, 0, 0};
};

// Fresh world per test with the static data loaded, a recording battle world and helpers that
// build slots and floors.
class BattleTest : public BrinholdTest {
public:
    // A slot holding `monsterId` at `level`, with HP and attack from its level row, at full HP.
    static std::shared_ptr<SlotInfo> makeSlot(int32_t monsterId, int32_t level, int32_t slotIndex = 0);
    static std::shared_ptr<SlotInfo> emptySlot(int32_t slotIndex);
    // A bare floor with the given strength (monster 1 unless said), set up for a battle.
    static std::shared_ptr<GameFloor> makeFloor(int32_t hp, int32_t attack, int32_t monsterId = 1);
    // A unit with exactly these skills (made by the factory for that unit), no others.
    static void giveSkills(MonsterItem& unit, const std::vector<int32_t>& skillIds, bool isFloor);
    static std::shared_ptr<SkillBase> skillOf(const MonsterItem& unit, int32_t skillId);
    static void script(std::vector<uint32_t> values);

protected:
    void SetUp() override;
    void TearDown() override;


    std::shared_ptr<RecordingWorld> world;
};
