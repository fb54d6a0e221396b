/*
 * Soul is an attack skill whose damage is a share of the target's battle HP, with separate chances
 * and shares for floors and player monsters. It also builds its own launch, hit and damage-number
 * effects for a single target.
 */
#include "model/skill/SkillSoul.h"

#include "Utitily/VorlithPropertyTable.h"
#include "model/battle/BattleAttack.h"
#include "model/battle/BattleEffect.h"
#include "model/battle/BattleMath.h"
#include "model/battle/EffectData.h"
#include "model/monster/MonsterItem.h"
#include "model/static/GameConfig.h"
#include "model/static/GameInfo.h"

VORLITH_PROPERTIES(SkillSoul) {}

void SkillSoul::initSkill()
{
    SkillBase::initSkill();
    priority = 5;
    isAttackSkill = true;
    // By default floors trigger at 0.15 and player monsters at 0.06.
    triggerRate = isFloor ? GameInfo::configInstance()->floorSoulRate : GameInfo::configInstance()->userSoulRate;
}

// Floors follow floorSoulHpRate, which is 0.34, or 0.44 in tower type 3. Others use a fixed 0.2.
// Subclasses may override this.
float SkillSoul::hpShare() const { return isFloor ? GameInfo::configInstance()->floorSoulHpRate : 0.2f; }

// A floor soul on a target with 5000 battle HP gives about 1700 before BattleMath::trunc.
int32_t SkillSoul::getAttackValue(MonsterItem& /*attacker*/, MonsterItem& beaten)
{
    return BattleMath::trunc(static_cast<float>(beaten.getBattleHp()) * hpShare());
}

std::shared_ptr<EffectData> SkillSoul::getEffectData(MonsterItem& attacker, const MonsterItemArray& beaten,
                                                     const std::shared_ptr<MonsterEffect>& /*row*/, BattleAttack& attack)
{
    // Only an attack with exactly one target gets effects; any other attack returns null.
    if (attack.attackTagets.size() != 1 || beaten.empty())
        return nullptr;
    const auto& taget = beaten.front();
    const auto hit = taget->getEffectTaget();
    auto data = BattleEffect::newSoulLaunchData(attacker.getEffectTaget());
    // The picture uses getEffectDataType, which is 7 unless a subclass overrides it.
    auto picture = BattleEffect::createEffectItem(getEffectDataType(), 0, hit, nullptr);
    picture->soundType = 21;
    data->effectItems.push_back(picture);
    auto blow = BattleEffect::newArrayItem();
    auto soulHit = BattleEffect::createEffectItem(11, 0, hit, blow);
    soulHit->soundType = 22;
    BattleEffect::addChild(blow, soulHit);
    BattleEffect::addChild(blow, BattleEffect::createEffectItem(4, 0, hit, blow));
    data->effectItems.push_back(blow);
    // effectItems ends with three entries in this order: the picture, the grouped hit, and the
    // damage number from the target's getBeatenAttack.
    data->effectItems.push_back(BattleEffect::numberItem(hit, taget->getBeatenAttack(), EffectItem::damageColor, taget));
    return data;
}
