/*
 * Applies battle numbers to combatants: a hit's damage followed by the attacker's hit-triggered
 * skills, a pending HP change, the HP returned at a round's end, and buff regeneration. Each entry
 * keeps no state of its own, so callers choose when each part lands.
 */
#include "model/battle/BattleLanding.h"

#include "model/battle/BattleData.h"
#include "model/battle/BattleRound.h"
#include "model/monster/MonsterItem.h"

bool BattleLanding::landHit(MonsterItem& attacker, MonsterItem& taget, BattleAttack& attack, size_t hit, BattleData& data)
{
    // Damage needs a landed attack, an index inside attackValues and a target still in play; the
    // skill reaction below runs in every case, misses included.
    const bool damage = !attack.isMiss && hit < attack.attackValues.size() && !taget.checkEmptyOrDead();
    if (damage)
        taget.addHp(-attack.attackValues[hit]);
    attacker.celSkillBuff(&taget, &attack, &data);
    return damage;
}

int32_t BattleLanding::landPending(MonsterItem& unit)
{
    const int32_t change = unit.getEffectAddHp();
    if (change == 0)
        return 0;
    // Cleared before it is applied, so a second call for the same unit finds 0 and lands nothing.
    unit.setEffectAddHp(0);
    unit.addHp(change);
    return change;
}

void BattleLanding::landReturn(const BattleRound& round, MonsterItem& floor, const MonsterItemArray& slots, const MonsterItem* only)
{
    const auto chosen = [only](const MonsterItem& unit) { return !only || only == &unit; };
    if (const auto& attack = round.enemyAttack;
        attack && attack->bloodReturnType >= 1 && chosen(floor) && floor.getBattleCurrentHp() >= 1)
        floor.addHp(attack->returnHp);
    // User attacks pair with slots by index, and the loop stops at the shorter of the two lists.
    for (size_t index = 0; index < round.userAttacks.size() && index < slots.size(); ++index) {
        const auto& attack = round.userAttacks[index];
        const auto& slot = slots[index];
        if (attack && attack->bloodReturnType > 0 && slot && chosen(*slot) && slot->getBattleCurrentHp() != 0 &&
            !slot->checkEmptyOrDead())
            slot->addHp(attack->returnHp);
    }
}

void BattleLanding::regenBuffs(BattleData& data, const MonsterItemArray& units, BattleAttack* attack)
{
    for (const auto& unit : units)
        if (unit && !unit->checkEmptyOrDead())
            unit->regenMonsterBuff(&data, attack);
}
