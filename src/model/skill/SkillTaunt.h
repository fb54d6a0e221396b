#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "model/skill/SkillBase.h"

// Marks the enemy it hits, which must then attack the taunter.
class SkillTaunt : public SkillBase {
    VORLITH_CLASS(SkillTaunt, SkillBase)
    void initSkill() override;
    std::optional<MonsterItemArray> getAttackMonsters(MonsterItem& item, const MonsterItemArray& hostile,
                                                      const MonsterItemArray& own) override;
    int32_t clearAfterRound() override { return 1; }
    int32_t checkBuffAddToBeatenFromBattle(MonsterItem* attacker, MonsterItem* beaten, BattleAttack* attack,
                                           BattleData* data) override;

protected:
    // The marking conditions apart from the blocking mark.
    bool canMark(MonsterItem* beaten, BattleAttack* attack);
};
