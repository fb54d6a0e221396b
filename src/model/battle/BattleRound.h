#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class BattleAttack;

// One round of a battle: who moves first, the timing percent and both sides' attacks.
class BattleRound {
public:
    bool isFirst = false;
    int32_t attackIndex = 0;   // the player attack (slot) being played
    int32_t usedPotion = 0;
    int32_t attackPercent = 0;
    int32_t extAddAttackPercent = 0;
    std::shared_ptr<BattleAttack> enemyAttack;
    std::vector<std::shared_ptr<BattleAttack>> userAttacks;

    // Some attack of the round returns HP to its attacker at the round end.
    bool checkReturnHp() const;
};
