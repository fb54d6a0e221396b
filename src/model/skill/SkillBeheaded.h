/*
 * Declares the execute skill. It overrides setup, target choice, damage base, the trigger test and
 * the struck effect, and all of them share one private threshold rule.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "model/skill/SkillBase.h"

// Finishes off a badly hurt enemy outright; chosen whenever such a target lives.
class SkillBeheaded : public SkillBase {
    VORLITH_CLASS(SkillBeheaded, SkillBase)
    void initSkill() override;
    // Answers true every round, whatever the skill's state.
    bool checkRoundAddBuff() override { return true; }
    std::optional<MonsterItemArray> getAttackMonsters(MonsterItem& item, const MonsterItemArray& hostile,
                                                      const MonsterItemArray& own) override;
    int32_t getAttackValue(MonsterItem& attacker, MonsterItem& beaten) override;
    bool checkIsTrigger(const MonsterItemArray& targets) override;
    std::shared_ptr<EffectItem> getBeatenEffect(const std::shared_ptr<MonsterEffect>& row, int32_t mode, int32_t attackType,
                                                const std::shared_ptr<EffectTaget>& taget,
                                                const std::shared_ptr<EffectItem>& superItem) override;

private:
    // Static, because it depends only on the unit and the global config, not on skill state.
    static bool isUnderThreshold(const MonsterItem& unit);
};
