/*
 * Accel strikes one target accelCount times in one attack. initSkill sets the strike count and the
 * trigger chance. getAttackValue multiplies the attacker's attack by the count. getEffectData
 * builds the animation: a start effect, one strike per hit, a blow, and the damage split into
 * equal numbers.
 */
#include "model/skill/SkillAccel.h"

#include "Utitily/VorlithPropertyTable.h"
#include "model/battle/BattleAttack.h"
#include "model/battle/BattleEffect.h"
#include "model/battle/BattleMath.h"
#include "model/battle/EffectData.h"
#include "model/monster/MonsterItem.h"
#include "model/static/GameConfig.h"
#include "model/static/GameInfo.h"
#include "model/static/GameMonster.h"

VORLITH_PROPERTIES(SkillAccel) {}

void SkillAccel::initSkill()
{
    SkillBase::initSkill();
    priority = 2;
    isAttackSkill = true;
    accelCount = 2;
    // Floor units use floorAccelRate plus the monster's own rate. Player units add their owner's
    // bonus and userAccelRate instead. For example, 0.1 user rate + 0.05 own + 0.02 owner gives
    // 0.17.
    const float own = monster ? monster->accelRate : 0.0f;
    if (isFloor) {
        triggerRate = GameInfo::configInstance()->floorAccelRate + own;
    } else {
        const auto owner = getSouceData();
        triggerRate = (owner ? owner->getAddAccelRate() : 0.0f) + GameInfo::configInstance()->userAccelRate + own;
    }
}

int32_t SkillAccel::getAttackValue(MonsterItem& attacker, MonsterItem& /*beaten*/)
{
    // The product is computed in 64 bits before clamping, so a large attack times the count cannot
    // overflow.
    return BattleMath::clamp(static_cast<int64_t>(accelCount) * attacker.getBattleAttack());
}

std::shared_ptr<EffectData> SkillAccel::getEffectData(MonsterItem& attacker, const MonsterItemArray& beaten,
                                                      const std::shared_ptr<MonsterEffect>& row, BattleAttack& attack)
{
    // Only single-target attacks are animated; anything else answers nullptr.
    if (attack.attackTagets.size() != 1 || beaten.empty() || accelCount < 1)
        return nullptr;
    const auto& taget = beaten.front();
    const auto hit = taget->getEffectTaget();
    const auto source = attacker.getEffectTaget();
    const int32_t type = attacker.getAttackType();
    const float count = static_cast<float>(accelCount);
    auto data = BattleEffect::newEffectData();
    if (auto start = BattleEffect::createMonsterEffectItem(row, 0, type, source, nullptr))
        data->effectItems.push_back(start);
    for (int32_t strike = 0; strike < accelCount; ++strike)
        if (auto item = BattleEffect::createMonsterEffectItem(row, 1, type, hit, nullptr)) {
            item->source = source;
            // The first strike plays the full blood bar. Later ones wait 0.3/count seconds, which
            // is 0.15 s with two strikes.
            if (strike == 0)
                item->isPlayFullBlood = true;
            else
                item->delay = 0.3f / count;
            data->effectItems.push_back(item);
        }
    auto blow = BattleEffect::newArrayItem();
    BattleEffect::addChild(blow, BattleEffect::createMonsterEffectItem(row, 2, type, hit, blow));
    BattleEffect::addChild(blow, BattleEffect::createEffectItem(4, 0, hit, blow));
    data->effectItems.push_back(blow);
    auto numbers = BattleEffect::newArrayItem();
    // Integer split: 101 damage over two strikes shows 50 twice.
    const int32_t part = taget->getBeatenAttack() / accelCount;
    for (int32_t strike = 0; strike < accelCount; ++strike) {
        auto number = BattleEffect::numberItem(hit, part, EffectItem::damageColor, taget);
        number->isSendNumberNotify = strike == 0;
        // Only the first number sends its notify. Later ones continue it, delayed strike ×
        // 0.5/count: 0.25 s for the second of two.
        if (strike > 0) {
            number->isContinue = true;
            number->delay = static_cast<float>(strike) * 0.5f / count;
        }
        BattleEffect::addChild(numbers, number);
    }
    data->effectItems.push_back(numbers);
    return data;
}
