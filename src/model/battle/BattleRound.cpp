/*
 * Answers whether any attack of the round, the enemy's or a user's, returns HP; null attacks are
 * skipped.
 */
#include "model/battle/BattleRound.h"

#include "model/battle/BattleAttack.h"

bool BattleRound::checkReturnHp() const
{
    if (enemyAttack && enemyAttack->bloodReturnType >= 1)
        return true;
    for (const auto& attack : userAttacks)
        if (attack && attack->bloodReturnType >= 1)
            return true;
    return false;
}
