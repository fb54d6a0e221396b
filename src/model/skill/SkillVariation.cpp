/*
 * Variation holds the unit it last saw after an attack and derives a level from that unit's HP: 0
 * at 70 % or more, 1 below 70 %, 2 below 30 %. The attack rate follows that level, and a level
 * change posts NotifyMonsterVariationChanaged.
 */
#include "model/skill/SkillVariation.h"

#include "Utitily/VorlithPropertyTable.h"
#include "model/PropertyChange.h"
#include "model/monster/MonsterItem.h"
#include "model/static/GameConfig.h"
#include "model/static/GameInfo.h"
#include "platform/foundation/NotificationCenter.h"

VORLITH_PROPERTIES(SkillVariation) {}

void SkillVariation::initSkill()
{
    SkillBase::initSkill();
    priority = 1;
}

bool SkillVariation::checkIsVariation(const MonsterItem& unit)
{
    return !unit.checkEmptyOrDead() && unit.getBattleCurrentHp() != 0 &&
           static_cast<float>(unit.getBattleCurrentHp()) < 0.7f * static_cast<float>(unit.getBattleHp());
}

// Reads the held unit rather than an argument. With 1000 battle HP, 250 gives 2, 500 gives 1 and
// 800 gives 0. A missing, dead or zero-HP unit gives 0.
int32_t SkillVariation::getMonsterVariationLevel() const
{
    const auto unit = monsterData.lock();
    if (!unit || unit->checkEmptyOrDead() || unit->getBattleCurrentHp() == 0)
        return 0;
    const float current = static_cast<float>(unit->getBattleCurrentHp());
    const float maximum = static_cast<float>(unit->getBattleHp());
    if (current < 0.3f * maximum)
        return 2;
    return current < 0.7f * maximum ? 1 : 0;
}

int32_t SkillVariation::checkBuffAfterAttack(MonsterItem& item, BattleData* /*data*/, BattleAttack* /*attack*/)
{
    // A unit at or above 70 %, or at zero HP, returns 2 and leaves the held unit untouched.
    if (!checkIsVariation(item))
        return 2;
    // The level is computed for the previously held unit and compared with the level recorded for
    // it, so the first call posts nothing. The notification carries that unit, the skill id and
    // this skill.
    if (const auto seen = monsterData.lock(); seen && getMonsterVariationLevel() != monsterLevel) {
        platform::NotificationCenter::defaultCenter().post("NotifyMonsterVariationChanaged", seen,
                                                           PropertyChange::userInfo("addBuff", skillId),
                                                           {{"propertyObject", shared_from_this()}});
    }
    // Only after the comparison does item become the held unit and its current level get recorded.
    monsterData = std::static_pointer_cast<MonsterItem>(item.shared_from_this());
    monsterLevel = getMonsterVariationLevel();
    return 1;
}

// The defaults are 1.5 at level 1 and 2.0 at level 2; tower type 3 uses 1.8 and 2.5. With no held
// unit the rate is 1.0.
float SkillVariation::getAddAttackRate()
{
    switch (getMonsterVariationLevel()) {
    case 2: return GameInfo::configInstance()->floorVariationRate2;
    case 1: return GameInfo::configInstance()->floorVariationRate1;
    default: return 1.0f;
    }
}
