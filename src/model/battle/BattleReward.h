#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/battle/BattleRewardItem.h"

class BattleWorld;
class GameFloor;
class GameMonster;
class GameRune;

// Applies a reward to the player (the battle screen).
class BattleRewardDelegate {
public:
    virtual ~BattleRewardDelegate() = default;
    virtual void onReopen() {}
};

// What a battle gives the player: the fields credited when the reward is dealt, and for a won
// floor the raffle list the prize is drawn from.
class BattleReward {
public:
    int32_t rewMonsterCard = 0;  // -1 none
    int32_t rewCrystal = 0;
    int32_t rewChip = 0;
    int32_t rewPotion = 0;
    int32_t rewExp = 0;
    int32_t rewRune = 0;
    int32_t rewEnergy1 = 0;
    int32_t rewEnergy2 = 0;
    int32_t rewEnergy3 = 0;
    int32_t rewEnergy4 = 0;
    int32_t rewEnergy5 = 0;
    int32_t rewEnergy6 = 0;
    int32_t rewRebornPotion = 0;
    int32_t rewGroupPotion = 0;
    int32_t rewSoul = 0;
    int32_t rewInvinciblePotion = 0;
    int32_t rewKey = 0;
    int32_t rewDust = 0;
    std::optional<std::string> recipeIdentifier;
    bool isWin = false;
    bool isDouble = false;
    int32_t dropChipCount = 0;
    int32_t dropMonsterRate = 0;
    int32_t floorId = 0;
    std::vector<BattleRewardItem> rewardItems;
    int32_t rewAttackValue = 0;
    int32_t jumpFloor = 0;
    int32_t rewExtExp = 0;
    bool isJumpFloor = false;
    std::weak_ptr<BattleRewardDelegate> delegate;
    bool isDeal = false;
    std::shared_ptr<BattleWorld> world;

    std::optional<BattleRewardItem> getRewardItem() const;
    // The same draw, answered as the item's place in rewardItems (the raffle tells the won item
    // from equal ones by it).
    std::optional<size_t> getRewardItemIndex() const;
    void clearReward();
    void doOpenedReward();
    void doOpened();
    std::optional<std::vector<int32_t>> rewPowers() const;
    void setRewPowers(std::vector<int32_t> powers) { storedPowers_ = std::move(powers); }
    static void doGotItem(const BattleRewardItem& item, BattleReward& reward);
    std::optional<std::string> getRecipeIdentifier(int32_t referenceId) const;
    static std::shared_ptr<GameRune> genRewardRune(int32_t rarity, float rateDuce);
    int32_t getMixMonsterId(int32_t towerId, int32_t index) const;

    // Raffle list of a won floor, and the direct rewards of the other floor kinds.
    void genRewardItems();
    bool genRewardByFloor(const GameFloor& floor);
    void genRewardFloorMonster(const GameFloor& floor, const GameMonster& monster, int32_t floorOffset);
    void genRewardRune(int32_t position, const GameFloor& floor, const GameMonster& monster);
    void genTMRewardItems();
    void doFloorReward(int32_t floorId);
    void doEndlessReward(int32_t floorId);

    // Credits the current fields (each only when 1 or more); `creditExp` says whether the
    // experience counts in this dealing, `metMonsterId` (-1 none) marks a new floor's card as met.
    void applyTo(BattleWorld& target, bool creditExp, int32_t metMonsterId) const;

private:
    BattleWorld& theWorld() const;
    void add(int32_t type, int32_t value, float rate);

    std::optional<std::vector<int32_t>> storedPowers_;
};
