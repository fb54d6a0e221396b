#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "model/GameBase.h"

class EffectData;
class MonsterItem;
class SkillBase;

using MonsterItemArray = std::vector<std::shared_ptr<MonsterItem>>;

// One side's attack in a round: whether it attacks, with which skill, whom it hits and how much
// each target takes, and the effect set that shows it.
class BattleAttack : public GameBase {
    VORLITH_CLASS(BattleAttack, GameBase)

    bool isGenData = false;
    bool isAttack = false;
    bool isEnemy = false;
    bool isMiss = false;
    bool isCrtical = false;
    bool isStrong = false;
    bool isBeenRmmunity = false;
    int32_t attackPercent = 0;
    int32_t bloodReturnType = 0;
    int32_t addChips = 0;
    int32_t extAddAttackPercent = 0;
    int32_t monsterId = 0;
    int32_t attack = 0;
    int32_t attackIndex = 0;
    int32_t returnHp = 0;
    int32_t attackCount = 0;
    float groupSubRate = 0;
    std::shared_ptr<SkillBase> attackSkill;
    std::shared_ptr<MonsterItem> battleItem;
    MonsterItemArray battleItems;
    MonsterItemArray attackTagets;
    std::vector<int32_t> attackValues;
    std::shared_ptr<EffectData> effectData;

    void init() override;
    bool checkAccelEnd() const { return attackCount > 0; }
    // The damage recorded on the target at `index`; 0 outside the target list.
    int32_t getAttackByIndex(int32_t index) const;
};
