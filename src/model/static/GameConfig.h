#pragma once

#include <cstdint>

#include "model/GameBase.h"

// Every tuning number of battles, rewards, HP regeneration, stars, grades and prices, a few small
// formulas built on them, and the player's sound and story settings (kept in the key/value store).
// The floor-side (enemy) rates are re-selected by tower type before each battle (`resetConfig`).
class GameConfig : public GameBase {
    VORLITH_CLASS(GameConfig, GameBase)
    float battleSpeedRate = 0;
    int32_t battleAttackRate = 0;
    int32_t attackFloatRate = 0;
    float bloodHpRate = 0;
    float groupHpRate = 0;
    int32_t maxTreasureRepeatCount = 0;
    float floorMissRate = 0;
    float userMissRate = 0;
    float floorReturnRate = 0;
    float floorMeanRate = 0;
    float floorAccelRate = 0;
    float userAccelRate = 0;
    float monsterTauntRate = 0;
    float monsterSilenceRate = 0;
    float monsterLethalRate = 0;
    float monsterFearRate = 0;
    int32_t monsterMinRageCount = 0;
    int32_t monsterMinBigRageCount = 0;
    float monsterDeathComeRate = 0;
    float monsterDeathComeItemRate = 0;
    float monsterDeathComeHpRate = 0;
    float monsterVertigoRate = 0;
    float monsterMountainGuardianMaxCount = 0;
    float monsterVampireBloodRate = 0;
    float monsterReboundBloodRate = 0;
    float monsterDeathCoilRate = 0;
    float monsterDeathCoilHpRate = 0;
    float monsterDeathCoilCount = 0;
    float monsterPunctureHpRate = 0;
    float monsterBeheadedHpRate = 0;
    float CrticalAttackRate = 0;
    float floorCrticalRate = 0;
    float userCrticalRate = 0;
    float floorSoulRate = 0;
    float floorSoulHpRate = 0;
    float floorBigSoulHpRate = 0;
    float floorLethalHpRate = 0;
    float floorVariationRate1 = 0;
    float floorVariationRate2 = 0;
    float userSoulRate = 0;
    int32_t maxBattlePercent = 0;
    float repeatExpRate = 0;
    float perTimeBloodRate = 0;
    float perTimeBlood = 0;
    float attackType_1_vs_2 = 0;
    float attackType_2_vs_3 = 0;
    float attackType_3_vs_1 = 0;
    float floor_attackType_1_vs_2 = 0;
    float floor_attackType_2_vs_3 = 0;
    float floor_attackType_3_vs_1 = 0;
    int32_t exitBattleToken = 0;
    int32_t minBattleToken = 0;
    int32_t maxBattleToken = 0;
    float updateSecToken = 0;
    int32_t updateUseToken = 0;
    int32_t userLevelHpReward = 0;
    float monsterRarity1Drop = 0;
    float monsterRarity2Drop = 0;
    float monsterRarity3Drop = 0;
    float monsterRarity4Drop = 0;
    float monsterRarity5Drop = 0;
    float slotStarAttackRate = 0;
    float slotStarHpRate = 0;
    float slotStarAddRate = 0;
    int32_t slotMaxStar = 0;
    int32_t roundUsePotion = 0;
    float floorGuardRate = 0;
    int32_t dungeonCDToken = 0;
    float TMRate = 0;
    int32_t EndlessJumpMaxFloor = 0;
    int32_t MaxMonsterGrade = 0;
    int32_t UpMaxMonsterGrade = 0;

    void init() override;
    // Selects the floor-side set: the harder one for tower type 3 (nightmare), the normal one for
    // any other type.
    void resetConfig(int32_t towerType);

    float getRarityDropRate(int32_t rarity) const;
    float getMonsterDropRate(int32_t rarity, int32_t level, int32_t floorId) const;
    // One chance roll to gain a card star: certain at star 0, 2/3 at the highest star.
    bool checkAddSlotStar(int32_t star) const;
    int32_t genSlotStar() const;
    // HP a heal potion gives: all of it outside a battle or below 500, less in a battle.
    int32_t getBloodHp(int32_t hp) const;
    int32_t getGroupBloodHp(int32_t hp) const;
    float getReturnBloodRate(int32_t maxHp) const;
    int32_t getReturnBloodHp(int32_t maxHp) const;
    int32_t getMonsterAblaity(int32_t attackType, int32_t hp, int32_t attack) const;
    int32_t getUnloadRuneChip(int32_t rarity) const;
    bool checkNightmareMonster(int32_t monsterId) const;

    // The floors an endless-tower win jumps: sets the reward's `isJumpFloor` (when the run is still
    // short) and `jumpFloor`, and answers the jump.
    template <class Reward>
    int32_t getEndlessJumpOffset(int32_t floorIndex, int32_t userBattleCount, Reward* reward) const
    {
        const EndlessJump jump = endlessJump(floorIndex, userBattleCount);
        if (reward) {
            if (jump.isJumpFloor)
                reward->isJumpFloor = true;
            reward->jumpFloor = jump.floors;
        }
        return jump.floors;
    }

    void saveSound(bool on);
    void saveEffectSound(bool on);
    void saveStoreShowed(bool showed);
    void saveEndStoreShowed(bool showed);
    bool getSoundSetting() const;
    bool getEffectSoundSetting() const;
    bool getStoreShowed() const;
    bool getEndStoreShowed() const;

private:
    struct EndlessJump {
        int32_t floors = 1;
        bool isJumpFloor = false;
    };
    EndlessJump endlessJump(int32_t floorIndex, int32_t userBattleCount) const;
};
