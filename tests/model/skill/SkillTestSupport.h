#pragma once

#include "model/battle/BattleTestSupport.h"

#include "model/battle/BattleAttack.h"
#include "model/battle/BattleData.h"

class GameFloor;
class SlotInfo;

// A battle of slots against a floor, set up as the engine sets it up; tests then give the units
// exactly the skills they look at.
class SkillTest : public BattleTest {
protected:
    void SetUp() override;
    std::shared_ptr<BattleData> battle(MonsterItemArray slots, std::shared_ptr<GameFloor> floor);
    // A landed plain hit of `attacker` on `beaten`, as the engine records it.
    static std::shared_ptr<BattleAttack> hit(const std::shared_ptr<MonsterItem>& attacker,
                                             const std::shared_ptr<MonsterItem>& beaten, int32_t value, bool isMiss = false);
    // Every skill trigger of the balance constants made certain, so no draw decides.
    static void certainTriggers();
};
