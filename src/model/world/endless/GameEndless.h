#pragma once

#include <cstdint>
#include <memory>

#include "model/GameBase.h"
#include "model/battle/BattleAttack.h"

class BattleReward;
class GameFloor;
class GameTower;

// The endless tower's run and its saved state (entry "GameEndless"): the floor to fight next, the
// best floor, revivals, the combo with the extra attack it carries, and the generated tower, saved
// in short form and rebuilt on load.
class GameEndless : public GameBase {
    VORLITH_CLASS(GameEndless, GameBase)

    static constexpr int32_t neverEntered = 0;
    static constexpr int32_t running = 1;
    static constexpr int32_t ended = 2;

    int32_t endlessState = 0;
    int32_t floorId = 0;
    int32_t maxFloorId = 0;
    int32_t failCount = 0;
    int32_t battleCount = 0;
    int32_t comboCount = 0;
    int32_t comboValue = 0;  // extra attack percent of each endless round
    int32_t curMaxCombo = 0;
    int32_t curMaxComboValue = 0;
    int32_t maxCombo = 0;
    int32_t serverVersion = 0;
    int64_t enterTime = 0;
    std::shared_ptr<GameTower> endlessTower;

    static std::shared_ptr<GameEndless> shareInstance();
    // Loads the saved run or starts a fresh one, and lets the static lookups find the tower.
    void didCreate();
    void initWithFirst();
    void initWithDictionary(const Json& dic) override;
    void initRevertFloors();
    Json getSaveDictionary() const override;

    // Starts or resumes a run for one key; NO when the crystals do not reach the price.
    bool enterEndless(int32_t price, int32_t beginFloor);
    int32_t getReEnterFloor() const;
    void checkAndGenFLoor();
    void battleNextFloor(int32_t floorId, int32_t jumpOffset);
    bool doBattleWin(int32_t floorId, const MonsterItemArray& slots, BattleReward& reward);
    void dealJumpFloor(const GameFloor& floor, const GameFloor& nextFloor, int32_t jumpOffset, BattleReward& reward);
    void celCombo(int32_t attackPercent, const MonsterItemArray& slots);
    void checkAndSaveCombo();
    bool battleEndFloor(bool isWin, int32_t floorId);
    int32_t getRebootToken() const;
    // NO, and nothing changes, when the crystals do not cover the price.
    bool doRebootBattle(int32_t price, const MonsterItemArray& slots);
    void resetEndless();
    bool checkEndlessVersion() const;
    void addMonsterToBox(int32_t monsterId);
    void exitEndless() {}
};
