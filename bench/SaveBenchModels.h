#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/GameBase.h"
#include "support/TemporaryFolder.h"

// Model classes shaped like the player's saved state and the monster data file: counters, team
// slots holding monsters with skills and runes, card boxes, runes in hand and flag dictionaries.
class BenchRune : public GameBase {
    VORLITH_CLASS(BenchRune, GameBase)
    int32_t runeId = 0, runeType = 0, level = 0, count = 0;
    float rate = 0;
};

class BenchSkill : public GameBase {
    VORLITH_CLASS(BenchSkill, GameBase)
    int32_t skillId = 0, level = 0, kind = 0;
    float rate = 0, value = 0;
    std::string skillStr;
};

class BenchMonster : public GameBase {
    VORLITH_CLASS(BenchMonster, GameBase)
    int32_t monsterId = 0, level = 0, grade = 0, star = 0, hp = 0, attack = 0, element = 0, exp = 0;
    float critRate = 0, missRate = 0;
    std::string monsterStr, monsterDescStr;
    std::vector<std::shared_ptr<BenchSkill>> skills;
    std::vector<std::shared_ptr<BenchRune>> runes;
};

class BenchMonsterList : public GameBase {
    VORLITH_CLASS(BenchMonsterList, GameBase)
    std::vector<std::shared_ptr<BenchMonster>> monsters;
};

class BenchPlayer : public GameBase {
    VORLITH_CLASS(BenchPlayer, GameBase)
    std::vector<int32_t> counters;  // 23 counters
    Json crsValue;                   // the counter shadow: name -> encoded text
    std::vector<std::shared_ptr<BenchMonster>> slotLists;
    std::vector<std::shared_ptr<BenchMonster>> cards;
    std::vector<std::shared_ptr<BenchRune>> runeArray;
    Json flags;
    std::string userName;
};

std::shared_ptr<BenchMonster> makeBenchMonster(int32_t id);
std::shared_ptr<BenchPlayer> makeBenchPlayer();

// The data folder and bundle of a benchmark: a fresh temporary folder.
class BenchWorld {
public:
    BenchWorld();
    ~BenchWorld();

private:
    TemporaryFolder folder_;
};
