/*
 * SkillBarrage derives from SkillBase and overrides its setup, its target choice and its effect
 * set. attackCount holds this kind's own state beside the shared fields.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "model/skill/SkillBase.h"

// Throws several hits at random living enemies, drawn against their predicted HP.
class SkillBarrage : public SkillBase {
    VORLITH_CLASS(SkillBarrage, SkillBase)
    int32_t attackCount = 0;  // hits per attack

    void initSkill() override;
    std::optional<MonsterItemArray> getAttackMonsters(MonsterItem& item, const MonsterItemArray& hostile,
                                                      const MonsterItemArray& own) override;
    // When this skill drives an attack, commonCheckIsAddBuff sets the debuff's triggerAddRate to
    // 0.6, so a debuff with triggerRate 0.5 lands with chance 0.3.
    float checkBadBuffCanAddRate() override { return 0.6f; }
    bool getRegenIsCrtical() override { return true; }
    std::shared_ptr<EffectData> getEffectData(MonsterItem& attacker, const MonsterItemArray& beaten,
                                              const std::shared_ptr<MonsterEffect>& row, BattleAttack& attack) override;
};
