/*
 * Team-wide modifiers and target draws used by BattleData::genAttackData. Group attack bonuses are
 * summed once per distinct skill id over living members, group hit takes the highest value, and
 * immunities take the lowest rate below 1. genBarrageAttacks draws repeatedly against predicted
 * HP, so a barrage spreads its hits over members with HP left.
 */
#include "model/battle/BattleDataHelper.h"

#include <set>

#include "BaseFunction/RandomHelper.h"
#include "model/battle/BattleMath.h"
#include "model/monster/MonsterItem.h"
#include "model/skill/SkillBase.h"

namespace {
// The smallest rate below 1.0 among the skills, values of exactly 1.0 ignored.
template <class Skills>
float lowestImmunity(const Skills& skills, float (SkillData::*rate)(), float start)
{
    // start lets callers carry the lowest rate across members. Example: rates 1.0, 0.8 and 0.6
    // from start 1.0 give 0.6.
    float lowest = start;
    for (const auto& skill : skills) {
        const float value = ((*skill).*rate)();
        if (value != 1.0f && value < lowest)
            lowest = value;
    }
    return lowest;
}
}  // namespace

float BattleDataHelper::getGroupAddAttack(const MonsterItemArray* team)
{
    float rate = 1.0f;
    if (!team)
        return rate;
    // The same skill id on two members adds only once, and an id is marked only after it adds a
    // positive amount. Example: two members with one 0.1 skill plus another 0.2 skill give about
    // 1.3.
    std::set<int32_t> counted;
    for (const auto& member : *team) {
        if (!member || member->checkEmptyOrDead())
            continue;
        for (const auto& skill : member->getMonsterSkills()) {
            if (counted.count(skill->skillId))
                continue;
            const float add = skill->getAddGroupAttackRate();
            if (add > 0) {
                rate += add;
                counted.insert(skill->skillId);
            }
        }
    }
    return rate;
}

float BattleDataHelper::getGroupHit(const MonsterItemArray* team)
{
    // The highest positive rate among living members, not a sum; 0 with no team.
    float hit = 0;
    if (!team)
        return hit;
    for (const auto& member : *team) {
        if (!member || member->checkEmptyOrDead())
            continue;
        for (const auto& skill : member->getMonsterSkills()) {
            const float value = skill->getGroupAHitRate();
            if (value > 0 && value > hit)
                hit = value;
        }
    }
    return hit;
}

float BattleDataHelper::getGroupRmmunityRate(const MonsterItemArray* team)
{
    // A null team gives 1, which genAttackData treats as no reduction.
    float rate = 1.0f;
    if (!team)
        return rate;
    for (const auto& member : *team)
        if (member && !member->checkEmptyOrDead())
            rate = lowestImmunity(member->getBuffSkills(), &SkillData::getGroupRmmunityRate, rate);
    return rate;
}

float BattleDataHelper::getItemRmmunityRate(const MonsterItem* member)
{
    if (!member || member->checkEmptyOrDead())
        return 1.0f;
    return lowestImmunity(member->getBuffSkills(), &SkillData::getItemRmmunityRate, 1.0f);
}

int32_t BattleDataHelper::applyTimingBonus(int32_t value, int32_t percent, int32_t extAddAttackPercent, float groupAdd)
{
    // Non-positive values and attacks with no bonus pass unchanged. ext is added only when percent
    // is positive, so ext alone adds nothing. Example: 100 with percent 50, ext 0 and groupAdd 1.5
    // gives 100 × (1.5 + 0.5) = 200.
    if (value < 1 || !(groupAdd > 1.0f || percent > 0 || extAddAttackPercent >= 1))
        return value;
    float p = static_cast<float>(percent) / 100.0f;
    if (p > 0)
        p = p + static_cast<float>(extAddAttackPercent) / 100.0f;
    return BattleMath::trunc(static_cast<float>(value) * ((p + 1.0f) + (groupAdd - 1.0f)));
}

MonsterItemArray BattleDataHelper::genBarrageAttacks(int32_t percent, BattleAttack& attack,
                                                     const std::shared_ptr<MonsterItem>& battleItem,
                                                     const MonsterItemArray& beatenItems,
                                                     const MonsterItemArray& /*battleArray*/,
                                                     const MonsterItemArray* slotArray)
{
    // The hit count equals the targets already chosen. Predicted HP is reset first, and each hit
    // lowers it, so a member drained below 1 is not drawn again. A member can otherwise take
    // several hits, recorded in draw order.
    MonsterItemArray hits;
    const size_t count = attack.attackTagets.size();
    const float groupAdd = getGroupAddAttack(slotArray);
    const float groupImmunity = getGroupRmmunityRate(&beatenItems);
    const auto skill = battleItem->genAttackSkill(beatenItems);
    for (const auto& member : beatenItems)
        if (member)
            member->resetAfterValue();
    while (hits.size() < count) {
        // Stops when no member is left with predicted HP.
        const auto taget = drawEligible(
            beatenItems, [](const MonsterItem& member) { return !member.checkEmptyOrDead() && member.getAfterHp() >= 1; });
        if (!taget)
            break;
        int32_t value = battleItem->getAttackValue(*taget, attack, skill);
        value = applyTimingBonus(value, percent, attack.extAddAttackPercent, groupAdd);
        if (skill && (skill->skillId == 5 || skill->skillId == 6))
            value = std::min(value, battleItem->getBattleHp());
        // Item immunity applies only while the target's invincible count is non-zero. A hit it
        // reduces below 1 uses up one count.
        const float itemImmunity = taget->getInvincible() != 0 ? getItemRmmunityRate(taget.get()) : 1.0f;
        if (groupImmunity < 1.0f || itemImmunity < 1.0f) {
            attack.isBeenRmmunity = true;
            value = BattleMath::trunc(static_cast<float>(value) * (groupImmunity * itemImmunity));
            attack.attack = value;
        }
        if (value >= 1)
            taget->setAfterHp(BattleMath::add(taget->getAfterHp(), -value));
        else if (itemImmunity < 1.0f)
            taget->setInvincible(taget->getInvincible() - 1);
        hits.push_back(taget);
        taget->setBeatenAttack(value);
        attack.attackValues.push_back(value);
    }
    return hits;
}

// Picks through RandomHelper::getRandomObject with no life check, unlike drawEligible.
std::shared_ptr<MonsterItem> BattleDataHelper::drawMember(const MonsterItemArray& list)
{
    return RandomHelper::getRandomObject(list);
}
