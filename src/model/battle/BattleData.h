/*
 * Declares the battle engine and the narrow interface through which skills read its counts.
 * BattleData answers BattleDataDelegate from its own state: rounds are the size of battleRounds,
 * and deaths are the starting living count minus those alive now. The per-round calls depend on
 * each other. doBattle must precede doNextBattle on the same round, and genUserAttackByIndex fills
 * the blank attacks stored in round->userAttacks.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "model/GameBase.h"
#include "model/battle/BattleAttack.h"

class BattleEffect;
class BattleReward;
class BattleRound;
class BattleWorld;
class EffectData;
class EffectTaget;
class GameFloor;
class GameMonster;
class GameTower;

// The counts skills read from the battle.
class BattleDataDelegate {
public:
    virtual ~BattleDataDelegate() = default;
    virtual int32_t getUserDeadCount() const = 0;
    virtual int32_t getRoundCount() const = 0;
};

// The engine of one battle: the player's team against the monster of one floor. It holds no timer
// and never waits; the caller drives it step by step and plays the effect sets it answers.
class BattleData : public GameBase, public BattleDataDelegate {
    VORLITH_CLASS(BattleData, GameBase)

    std::shared_ptr<GameFloor> floor;
    std::shared_ptr<GameTower> tower;
    // Player team, which may hold null entries; index i pairs with userTagetArray[i] and with the
    // i-th attack from genUserAttack.
    MonsterItemArray slotArray;
    // Rebuilt by resetFloor to hold only the floor.
    MonsterItemArray enemyArray;
    std::shared_ptr<EffectTaget> enemyTaget;
    std::vector<std::shared_ptr<EffectTaget>> userTagetArray;
    // Created by the first resetFloor and only retargeted by later calls.
    std::shared_ptr<BattleEffect> battleEffect;
    // beginPotion and beginMonsterCount are snapshots from initBattleData and are left alone by
    // resetFloor.
    int32_t beginPotion = 0;
    int32_t beginMonsterCount = 0;
    // Cleared by initWithData and set once checkSlotsRevertSkill finds the revert skill.
    bool isRevert = false;
    // Counts priced player attacks; on a real win it is passed to getEndlessJumpOffset.
    int32_t userBattleCount = 0;
    std::vector<std::shared_ptr<BattleRound>> battleRounds;
    std::shared_ptr<BattleWorld> world;

    ~BattleData() override;

    static std::shared_ptr<BattleData> initWithData(std::shared_ptr<GameTower> tower, std::shared_ptr<GameFloor> floor,
                                                    MonsterItemArray slots, std::shared_ptr<EffectTaget> enemyTaget,
                                                    std::vector<std::shared_ptr<EffectTaget>> userTagets);
    void resetFloor(std::shared_ptr<GameFloor> floor, std::shared_ptr<EffectTaget> enemyTaget);
    void battleRoundEnd();
    void doBattle(int32_t percent, const std::shared_ptr<BattleRound>& round);
    void genUserAttackByIndex(int32_t percent, int32_t extAddAttackPercent, int32_t index,
                              const std::vector<std::shared_ptr<BattleAttack>>& attacks);
    std::shared_ptr<EffectData> checkBattleEnd(const std::shared_ptr<BattleRound>& round, BattleAttack& attack);
    void doNextBattle(const std::shared_ptr<BattleRound>& round);
    std::shared_ptr<EffectData> getDotEffect(const std::shared_ptr<BattleRound>& round);
    std::shared_ptr<EffectData> getReturnEffect(const std::shared_ptr<BattleRound>& round);
    // Includes the round pushed by doBattle, so it is 1 after the first doBattle. A TM enemy
    // moving first reads it before that push.
    int32_t getRoundCount() const override { return static_cast<int32_t>(battleRounds.size()); }
    int32_t getUserDeadCount() const override { return beginMonsterCount - getUserExistCount(); }
    int32_t getUserExistCount() const;

    // Outcome and reward.
    std::shared_ptr<BattleReward> genBattleReward(bool win);
    void dealBattleReward(BattleReward& reward, bool isDealed, bool isRealWin);
    bool checkSlotsRevertSkill();
    std::shared_ptr<BattleReward> genWinBattleReward();
    std::shared_ptr<BattleReward> genLostBattleReward();
    void doGameFloorStatistics();
    int32_t getCrystalCount(const GameMonster* monster, int32_t level);
    int32_t getPotionCount(const GameMonster* monster, int32_t level);
    int32_t getRewMonsterCard(const GameMonster* monster, int32_t level);

    // Attack generation.
    void genAttackData(int32_t percent, BattleAttack& attack, const std::shared_ptr<MonsterItem>& battleItem,
                       const MonsterItemArray& beatenItems, const MonsterItemArray& battleArray,
                       const MonsterItemArray* slotArray);
    MonsterItemArray getAttackItems(const std::shared_ptr<MonsterItem>& battleItem, const MonsterItemArray& beatenArray,
                                    const MonsterItemArray& battleArray, const std::shared_ptr<SkillBase>& attackSkill);
    // Needs only the static monster data, and returns 0 for unknown ids.
    static int32_t getUserAttackType(int32_t monsterId);

private:
    void initBattleData();
    bool prepareRound();
    std::vector<std::shared_ptr<BattleAttack>> genUserAttack(int32_t percent);
    std::shared_ptr<BattleAttack> genEnemyAttack(int32_t percent);
    void genEnemyTMAttack(int32_t percent, BattleAttack& attack, const std::shared_ptr<GameFloor>& battleItem);
    int32_t floorTowerType() const;
};
