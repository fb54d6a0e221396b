/*
 * Declares the group soul skill. It targets the whole hostile side and deals each target a share
 * of that target's battle HP, not damage worked out from the attacker. It also builds its own soul
 * launch effect for the hit.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "model/skill/SkillBase.h"

// Hits the whole other side with a share of each member's maximum HP.
class SkillGroupSoul : public SkillBase {
    VORLITH_CLASS(SkillGroupSoul, SkillBase)
    void initSkill() override;
    std::optional<MonsterItemArray> getAttackMonsters(MonsterItem& item, const MonsterItemArray& hostile,
                                                      const MonsterItemArray& own) override;
    int32_t getAttackValue(MonsterItem& attacker, MonsterItem& beaten) override;
    std::shared_ptr<EffectData> getEffectData(MonsterItem& attacker, const MonsterItemArray& beaten,
                                              const std::shared_ptr<MonsterEffect>& row, BattleAttack& attack) override;
};
