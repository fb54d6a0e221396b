#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/GameBase.h"
#include "support/TemporaryFolder.h"

// Model classes shaped like the monster data file: monsters with skills and runes.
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

std::shared_ptr<BenchMonster> makeBenchMonster(int32_t id);

// The data folder and bundle of a benchmark: a fresh temporary folder.
class BenchWorld {
public:
    BenchWorld();
    ~BenchWorld();

private:
    TemporaryFolder folder_;
};
