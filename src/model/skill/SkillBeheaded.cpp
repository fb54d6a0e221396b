/*
 * Implements an execute skill. A living unit counts as under the threshold when its current HP is
 * at or below the configured share of its maximum HP. The trigger roll is replaced by a scan of
 * the targets. Target choice picks one such hostile at random, the damage base becomes that
 * target's full maximum HP, and the struck effect plays at full blood.
 */
#include "model/skill/SkillBeheaded.h"

#include "BaseFunction/RandomHelper.h"
#include "Utitily/VorlithPropertyTable.h"
#include "model/battle/BattleEffect.h"
#include "model/monster/MonsterItem.h"
#include "model/static/GameConfig.h"
#include "model/static/GameInfo.h"
#include "model/static/MonsterEffect.h"

VORLITH_PROPERTIES(SkillBeheaded) {}

void SkillBeheaded::initSkill()
{
    SkillBase::initSkill();
    priority = 6;
    isShow = false;
    isAttackSkill = true;
    triggerRate = 1.0f;
}

bool SkillBeheaded::isUnderThreshold(const MonsterItem& unit)
{
    // Example: with rate 0.2 and 500 maximum HP, 100 current HP qualifies and 101 does not; dead
    // or empty units never qualify.
    return !unit.checkEmptyOrDead() &&
           static_cast<float>(unit.getBattleCurrentHp()) <=
               static_cast<float>(unit.getBattleHp()) * GameInfo::configInstance()->monsterBeheadedHpRate;
}

bool SkillBeheaded::checkIsTrigger(const MonsterItemArray& targets)
{
    // Ignores triggerRate: the skill fires as soon as any non-null target qualifies.
    for (const auto& member : targets)
        if (member && isUnderThreshold(*member))
            return true;
    return false;
}

// No target under the threshold: no rule of its own, the ordinary choice applies.
std::optional<MonsterItemArray> SkillBeheaded::getAttackMonsters(MonsterItem& /*item*/, const MonsterItemArray& hostile,
                                                                 const MonsterItemArray& /*own*/)
{
    MonsterItemArray candidates;
    for (const auto& member : hostile)
        if (member && isUnderThreshold(*member))
            candidates.push_back(member);
    if (candidates.empty())
        return std::nullopt;
    return MonsterItemArray{RandomHelper::getRandomObject(candidates)};
}

int32_t SkillBeheaded::getAttackValue(MonsterItem& /*attacker*/, MonsterItem& beaten)
{
    // The damage base equals the whole maximum HP; -1 leaves the default damage for a unit no
    // longer under the threshold.
    return isUnderThreshold(beaten) ? beaten.getBattleHp() : -1;
}

std::shared_ptr<EffectItem> SkillBeheaded::getBeatenEffect(const std::shared_ptr<MonsterEffect>& row, int32_t mode,
                                                           int32_t attackType, const std::shared_ptr<EffectTaget>& taget,
                                                           const std::shared_ptr<EffectItem>& superItem)
{
    auto item = BattleEffect::createEffectItem(14, 0, taget, superItem);
    item->isPlayFullBlood = true;
    // A row with a negative startSoundId takes its sound from the attack type and mode; with no
    // row, the sound stays as created.
    if (row && row->startSoundId < 0)
        item->soundType = BattleEffect::getSoundMusicType(attackType, mode);
    return item;
}
