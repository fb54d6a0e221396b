#pragma once

#include <cstdint>
#include <memory>

#include "model/battle/BattleAttack.h"

class BattleData;
class BattleRound;
class MonsterItem;

// Where the numbers of a battle land on the combatants: one hit of an attack, the HP change a skill
// left pending, the HP returned at a round's end, and the buffs' reaction after an attack. The
// headless driver lands a whole attack at once; the battle screen lands each part when its number
// shows. Neither marks a fallen slot dead here: the driver does it at once, the screen's card later.
class BattleLanding {
public:
    // The hit on the target at `hit`: its damage unless the attack missed or the target is out,
    // then the attacker's skills that react to a hit. Answers whether damage was dealt.
    static bool landHit(MonsterItem& attacker, MonsterItem& taget, BattleAttack& attack, size_t hit, BattleData& data);
    // The pending change of the unit, applied and cleared; answers the change (0 for none).
    static int32_t landPending(MonsterItem& unit);
    // The HP returned by the round's attacks to the enemy and to the living slots at their index;
    // with `only`, to that combatant alone (the screen lands each one when its number shows).
    static void landReturn(const BattleRound& round, MonsterItem& floor, const MonsterItemArray& slots,
                           const MonsterItem* only = nullptr);
    // Every living combatant's buffs react to the attack (none: a plain refresh).
    static void regenBuffs(BattleData& data, const MonsterItemArray& units, BattleAttack* attack);
};
