#pragma once

#include "model/battle/BattleWorld.h"
#include "model/player/GameData.h"
#include "model/world/endless/EndlessData.h"
#include "model/world/endless/GameEndless.h"

// The battle's view of the player for endless battles: the selected floor and the endless
// credits go to GameData and GameEndless, everything else is dropped.
class EndlessTestWorld : public BattleWorld {
public:
    int32_t towerType() const override { return GameData::shareInstance()->towerType; }
    int32_t selectFloorId() const override { return GameData::shareInstance()->selectFloorId; }
    bool endlessBattleWin(int32_t floorId, const MonsterItemArray& slots, BattleReward& reward) override
    {
        return GameEndless::shareInstance()->doBattleWin(floorId, slots, reward);
    }
    void endlessCombo(int32_t attackPercent, const MonsterItemArray& slots) override
    {
        GameEndless::shareInstance()->celCombo(attackPercent, slots);
    }
    int32_t endlessComboValue() const override { return GameEndless::shareInstance()->comboValue; }
    int32_t endlessMaxFloorId() const override { return GameEndless::shareInstance()->maxFloorId; }
    bool isMustGotCard(int32_t floorId) const override { return EndlessData::isMustGotCard(floorId); }
    void addMonsterToEndlessBox(int32_t monsterId) override { GameEndless::shareInstance()->addMonsterToBox(monsterId); }
};
