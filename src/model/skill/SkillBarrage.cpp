/*
 * Barrage fires attackCount shots (five) at living enemies and animates them one after another.
 * getAttackMonsters draws a target for each shot from the living hostile members. getEffectData
 * turns the drawn list into one ordered step per target. Each step holds a strike, a blow, a hit
 * effect and the damage number, taken from the attack's values by the same index.
 */
#include "model/skill/SkillBarrage.h"

#include "Utitily/VorlithPropertyTable.h"
#include "model/battle/BattleDataHelper.h"
#include "model/battle/BattleEffect.h"
#include "model/battle/EffectData.h"
#include "model/battle/EffectTaget.h"
#include "model/monster/MonsterItem.h"
#include "model/static/GameInfo.h"
#include "model/static/GameMonster.h"
#include "model/static/MonsterEffect.h"

VORLITH_PROPERTIES(SkillBarrage) {}

void SkillBarrage::initSkill()
{
    SkillBase::initSkill();
    priority = 5;
    isAttackSkill = true;
    attackCount = 5;
    // The trigger chance is the monster's groupRate, or zero with no monster.
    triggerRate = monster ? monster->groupRate : 0.0f;
}

// Draws only among living members; with none alive there is no rule of its own.
std::optional<MonsterItemArray> SkillBarrage::getAttackMonsters(MonsterItem& /*item*/, const MonsterItemArray& hostile,
                                                                 const MonsterItemArray& /*own*/)
{
    if (hostile.empty())
        return std::nullopt;
    MonsterItemArray tagets;
    const auto alive = [](const MonsterItem& member) { return !member.checkEmptyOrDead(); };
    for (int32_t hit = 0; hit < attackCount; ++hit) {
        auto drawn = BattleDataHelper::drawEligible(hostile, alive);
        // One failed draw abandons the whole list rather than answering fewer targets.
        if (!drawn)
            return std::nullopt;
        tagets.push_back(std::move(drawn));
    }
    return tagets;
}

std::shared_ptr<EffectData> SkillBarrage::getEffectData(MonsterItem& attacker, const MonsterItemArray& beaten,
                                                        const std::shared_ptr<MonsterEffect>& row, BattleAttack& attack)
{
    auto data = BattleEffect::newEffectData();
    const auto source = attacker.getEffectTaget();
    const int32_t type = attacker.getAttackType();
    if (auto start = BattleEffect::createMonsterEffectItem(row, 0, type, source, nullptr))
        data->effectItems.push_back(start);
    auto all = BattleEffect::newArrayItem();
    data->effectItems.push_back(all);
    // A group effect id of 1 or more replaces the monster's own effect row for the strike or the
    // blow.
    const int32_t attackId = row ? row->groupAttackId : 0;
    const int32_t beatenId = row ? row->groupBeatenId : 0;
    bool first = true;
    // Every target gets a step, even skipped ones, so the spacing follows the index: the third
    // step starts at 0.8 s.
    for (size_t index = 0; index < beaten.size(); ++index) {
        auto step = BattleEffect::newArrayItem();
        step->isOrder = true;
        step->delay = static_cast<float>(index) * 0.4f;
        BattleEffect::addChild(all, step);
        const auto& taget = beaten[index];
        const auto place = taget ? taget->getEffectTaget() : nullptr;
        // A missing or invalid place, or a dead target, leaves its step empty.
        if (!place || !place->isValid || taget->checkEmptyOrDead())
            continue;
        std::shared_ptr<EffectItem> strike;
        if (attackId >= 1)
            strike = BattleEffect::createEffectItem(attackId, 0, place, step);
        else
            strike = BattleEffect::createMonsterEffectItem(row, 1, type, place, step);
        if (strike) {
            // Attack type 2 gets a fixed sound; other types take the type's strike sound.
            strike->soundType = type == 2 ? 49 : BattleEffect::getSoundMusicType(type, 1);
            strike->source = source;
            // Only the first animated strike plays the full blood bar, and every blow after it is
            // silenced.
            strike->isPlayFullBlood = first;
            BattleEffect::addChild(step, strike);
        }
        std::shared_ptr<EffectItem> blow;
        if (beatenId >= 1) {
            blow = BattleEffect::createEffectItem(beatenId, 0, place, step);
            blow->soundType = BattleEffect::getSoundMusicType(type, 2);
        } else {
            blow = BattleEffect::createMonsterEffectItem(row, 2, type, place, step);
        }
        if (blow) {
            if (!first)
                blow->soundType = -1;
            BattleEffect::addChild(step, blow);
        }
        BattleEffect::addChild(step, BattleEffect::createEffectItem(4, 0, place, step));
        // Values are matched to targets by index; a target with no value shows 0.
        const int32_t value = index < attack.attackValues.size() ? attack.attackValues[index] : 0;
        auto number = BattleEffect::numberItem(place, value, EffectItem::damageColor, taget);
        number->attackIndex = static_cast<int32_t>(index);
        // Every number except the last entry's continues into the next.
        number->isContinue = index + 1 < beaten.size();
        BattleEffect::addChild(step, number);
        first = false;
    }
    return data;
}
