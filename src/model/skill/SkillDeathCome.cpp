/*
 * Implements a sweep that rolls each living hostile separately. Winners become targets, and the
 * rest are kept as evaders in missMonsterArray. The damage base is a configured share of each
 * target's maximum HP. getEffectData lays out the launch, arrival, struck and evasion effects and
 * reads missMonsterArray, so it must follow getAttackMonsters for the same attack.
 */
#include "model/skill/SkillDeathCome.h"

#include "BaseFunction/RandomHelper.h"
#include "Utitily/VorlithPropertyTable.h"
#include "model/battle/BattleEffect.h"
#include "model/battle/BattleMath.h"
#include "model/battle/EffectData.h"
#include "model/battle/EffectTaget.h"
#include "model/monster/MonsterItem.h"
#include "model/static/GameConfig.h"
#include "model/static/GameInfo.h"

VORLITH_PROPERTIES(SkillDeathCome) {}

void SkillDeathCome::initSkill()
{
    SkillBase::initSkill();
    priority = 4;
    isAttackSkill = true;
    triggerRate = GameInfo::configInstance()->monsterDeathComeRate;
}

std::optional<MonsterItemArray> SkillDeathCome::getAttackMonsters(MonsterItem& /*item*/, const MonsterItemArray& hostile,
                                                                   const MonsterItemArray& /*own*/)
{
    // Cleared on each call, so evaders from an earlier attack never reach the next animation.
    missMonsterArray.clear();
    MonsterItemArray tagets;
    const float rate = GameInfo::configInstance()->monsterDeathComeItemRate;
    for (const auto& member : hostile) {
        if (!member || member->checkEmptyOrDead())
            continue;
        if (RandomHelper::genRateByFloat(rate))
            tagets.push_back(member);
        else
            missMonsterArray.push_back(member);
    }
    // Returned even when empty, so an attack where every roll fails hits nobody instead of falling
    // back to the ordinary choice.
    return tagets;
}

int32_t SkillDeathCome::getAttackValue(MonsterItem& /*attacker*/, MonsterItem& beaten)
{
    // Example: rate 0.25 on 801 maximum HP gives trunc(200.25) = 200.
    return BattleMath::trunc(static_cast<float>(beaten.getBattleHp()) * GameInfo::configInstance()->monsterDeathComeHpRate);
}

std::shared_ptr<EffectData> SkillDeathCome::getEffectData(MonsterItem& attacker, const MonsterItemArray& beaten,
                                                          const std::shared_ptr<MonsterEffect>& /*row*/,
                                                          BattleAttack& /*attack*/)
{
    const auto source = attacker.getEffectTaget();
    auto data = BattleEffect::newSoulLaunchData(source);
    auto arrival = BattleEffect::createEffectItem(12, 0, source, source, nullptr);
    arrival->isPlayFullBlood = true;
    arrival->soundType = 34;
    data->effectItems.push_back(arrival);
    // The evasion group is always pushed right after the arrival, whether or not anyone evaded;
    // the misses are nested into it below.
    auto evasions = BattleEffect::newArrayItem();
    data->effectItems.push_back(evasions);
    // A unit with no valid effect place, or already dead, is left out of the animation only.
    const auto shown = [](const std::shared_ptr<MonsterItem>& unit) {
        const auto place = unit ? unit->getEffectTaget() : nullptr;
        return place && place->isValid && !unit->checkEmptyOrDead() ? place : nullptr;
    };
    if (!beaten.empty()) {
        auto hits = BattleEffect::newArrayItem();
        auto numbers = BattleEffect::newArrayItem();
        data->effectItems.push_back(hits);
        data->effectItems.push_back(numbers);
        // Only the first shown target passes 11, so that value is given once even when leading
        // targets are skipped.
        bool first = true;
        for (const auto& taget : beaten) {
            const auto place = shown(taget);
            if (!place)
                continue;
            BattleEffect::addStruckMember(hits, numbers, taget, place, first ? 11 : -1);
            first = false;
        }
    }
    if (!missMonsterArray.empty()) {
        auto misses = BattleEffect::newArrayItem();
        BattleEffect::addChild(evasions, misses);
        auto ends = BattleEffect::newArrayItem();
        data->effectItems.push_back(ends);
        for (const auto& unit : missMonsterArray) {
            const auto place = shown(unit);
            if (!place)
                continue;
            // For each evader: an item 2 at its place under misses, a passing item 11 from its
            // place to the attacker's place with delay 0.05, and an item 3 collected in ends.
            BattleEffect::addChild(misses, BattleEffect::createEffectItem(2, 0, place, misses));
            auto passing = BattleEffect::createEffectItem(11, 0, place, source, misses);
            passing->soundType = 22;
            passing->delay = 0.05f;
            BattleEffect::addChild(misses, passing);
            BattleEffect::addChild(ends, BattleEffect::createEffectItem(3, 0, place, ends));
        }
    }
    return data;
}
