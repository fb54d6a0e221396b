#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "model/skill/SkillBase.h"

// Strikes every enemy that fails to evade it with a share of its maximum HP.
class SkillDeathCome : public SkillBase {
    VORLITH_CLASS(SkillDeathCome, SkillBase)
    MonsterItemArray missMonsterArray;  // the units that evaded the current attack

    void initSkill() override;
    std::optional<MonsterItemArray> getAttackMonsters(MonsterItem& item, const MonsterItemArray& hostile,
                                                      const MonsterItemArray& own) override;
    int32_t getAttackValue(MonsterItem& attacker, MonsterItem& beaten) override;
    std::shared_ptr<EffectData> getEffectData(MonsterItem& attacker, const MonsterItemArray& beaten,
                                              const std::shared_ptr<MonsterEffect>& row, BattleAttack& attack) override;
};
