/*
 * Declares the group attack skill. Its overrides pick every hostile unit as a target and build
 * group effect pictures for each target; SkillGroup2 derives from it.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "model/skill/SkillBase.h"

// Attacks every member of the other side.
class SkillGroup : public SkillBase {
    VORLITH_CLASS(SkillGroup, SkillBase)
    void initSkill() override;
    // The own side is ignored, and the hostile list is returned unchanged as the target list.
    std::optional<MonsterItemArray> getAttackMonsters(MonsterItem& item, const MonsterItemArray& hostile,
                                                      const MonsterItemArray& own) override;
    std::shared_ptr<EffectData> getEffectData(MonsterItem& attacker, const MonsterItemArray& beaten,
                                              const std::shared_ptr<MonsterEffect>& row, BattleAttack& attack) override;
};
