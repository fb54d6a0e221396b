/*
 * Hits every hostile unit for a fixed share of that unit's battle HP. initSkill sets a trigger
 * rate of half the monster's group rate. getAttackMonsters returns all hostile units, and
 * getAttackValue gives each target's damage. getEffectData starts a soul launch from the attacker,
 * then fills picture, hit and number arrays for each living target.
 */
#include "model/skill/SkillGroupSoul.h"

#include "Utitily/VorlithPropertyTable.h"
#include "model/battle/BattleEffect.h"
#include "model/battle/BattleMath.h"
#include "model/battle/EffectData.h"
#include "model/battle/EffectTaget.h"
#include "model/monster/MonsterItem.h"
#include "model/static/GameConfig.h"
#include "model/static/GameInfo.h"
#include "model/static/GameMonster.h"

VORLITH_PROPERTIES(SkillGroupSoul) {}

void SkillGroupSoul::initSkill()
{
    SkillBase::initSkill();
    priority = 5;
    isAttackSkill = true;
    // Example: a group rate of 0.4 gives a trigger rate of 0.2; without a monster the rate is 0.
    triggerRate = monster ? monster->groupRate * 0.5f : 0.0f;
}

std::optional<MonsterItemArray> SkillGroupSoul::getAttackMonsters(MonsterItem& /*item*/, const MonsterItemArray& hostile,
                                                                   const MonsterItemArray& /*own*/)
{
    return hostile;
}

int32_t SkillGroupSoul::getAttackValue(MonsterItem& /*attacker*/, MonsterItem& beaten)
{
    // Example: off a floor, with battle HP 1000, the damage is trunc(1000 × 0.3) = 300. On a
    // floor, the configured floorBigSoulHpRate replaces 0.3.
    const float share = isFloor ? GameInfo::configInstance()->floorBigSoulHpRate : 0.3f;
    return BattleMath::trunc(static_cast<float>(beaten.getBattleHp()) * share);
}

std::shared_ptr<EffectData> SkillGroupSoul::getEffectData(MonsterItem& attacker, const MonsterItemArray& beaten,
                                                          const std::shared_ptr<MonsterEffect>& /*row*/,
                                                          BattleAttack& /*attack*/)
{
    const auto source = attacker.getEffectTaget();
    auto data = BattleEffect::newSoulLaunchData(source);
    auto pictures = BattleEffect::newArrayItem();
    auto hits = BattleEffect::newArrayItem();
    auto numbers = BattleEffect::newArrayItem();
    data->effectItems.insert(data->effectItems.end(), {pictures, hits, numbers});
    bool first = true;
    for (const auto& taget : beaten) {
        const auto place = taget ? taget->getEffectTaget() : nullptr;
        if (!place || !place->isValid || taget->checkEmptyOrDead())
            continue;
        // Effect 8 runs from the attacker's place to each target with sound 21. Only the first
        // drawn target gets full blood and hit sound 22; later targets pass -1.
        auto picture = BattleEffect::createEffectItem(8, 0, place, source, pictures);
        picture->soundType = 21;
        picture->isPlayFullBlood = first;
        BattleEffect::addChild(pictures, picture);
        BattleEffect::addStruckMember(hits, numbers, taget, place, first ? 22 : -1);
        first = false;
    }
    return data;
}
