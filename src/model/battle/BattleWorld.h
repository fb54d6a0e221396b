#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/battle/BattleAttack.h"
#include "platform/foundation/JsonFwd.h"

class BattleReward;

// Everything a battle reads from or credits to the world around it: the player's state, the named
// counters, the recipes and card boxes, the progress upload, analytics and the dungeon and endless
// credits. The start-up plugs in the player's state; without it a battle reaches a world whose
// defaults answer nothing and credit nothing (a logged wiring fault in the game).
class BattleWorld {
public:
    struct Recipe {
        int32_t referenceId = 0;
        bool isOwn = false;
        std::string identifier;
    };

    virtual ~BattleWorld() = default;

    static std::shared_ptr<BattleWorld> shared();
    static void setShared(std::shared_ptr<BattleWorld> world);

    // Player state.
    virtual int32_t towerType() const { return 0; }
    virtual int32_t getFloorId() const { return 0; }
    virtual int32_t getNightmareFloorId() const { return 0; }
    virtual int32_t selectFloorId() const { return 0; }
    virtual int32_t selNightmareFloorId() const { return 0; }
    virtual int32_t getPotion() const { return 0; }
    virtual int32_t getPotion3() const { return 0; }
    virtual bool checkExistString(const std::string& /*key*/) const { return false; }
    virtual void addExistString(const std::string& /*key*/) {}
    // Adds one battle to the count of the tower type and answers the four counts (normal,
    // dungeon, endless, nightmare) after it.
    virtual std::vector<int32_t> countTowerBattle(int32_t /*towerType*/) { return {0, 0, 0, 0}; }
    virtual void increaseInteger(const std::string& /*counter*/) {}

    // Credits, each with an amount of 1 or more.
    virtual void addExp(int32_t /*amount*/) {}
    virtual void addMonsterCard(int32_t /*monsterId*/) {}
    virtual void addToken(int32_t /*amount*/) {}
    virtual void addPotion3(int32_t /*amount*/) {}
    virtual void unlockRecipe(const std::string& /*identifier*/) {}
    virtual void addEndlessKey(int32_t /*amount*/) {}
    virtual void addSoul(int32_t /*amount*/) {}
    virtual void addClip(int32_t /*amount*/) {}
    virtual void addPotion2(int32_t /*amount*/) {}
    virtual void addPotion1(int32_t /*amount*/) {}
    virtual void gotRune(int32_t /*runeId*/) {}
    virtual void addPotion(int32_t /*amount*/) {}
    virtual void addEnergy(int32_t /*element*/, int32_t /*amount*/) {}
    virtual void addDust(int32_t /*amount*/) {}
    // A battle on a new floor marks its monster's card as met unless it is collected.
    virtual void markCardMet(int32_t /*monsterId*/) {}

    // Potions drunk in a battle. The heal potions answer whether one was used; the
    // invincibility potion is spent once its buff was given.
    virtual bool useHealPotion(const std::shared_ptr<MonsterItem>& /*slot*/) { return false; }
    virtual bool useGroupPotion(const MonsterItemArray& /*slots*/) { return false; }
    virtual void spendInvinciblePotion() {}

    // Progress.
    virtual void passFloor() {}
    // The run moves on from the won endless floor by the reward's jump; NO when it cannot.
    virtual bool endlessBattleWin(int32_t /*floorId*/, const MonsterItemArray& /*slots*/, BattleReward& /*reward*/)
    {
        return false;
    }
    // The endless combo: counted at each timing stop, its bonus added to the round's attack.
    virtual void endlessCombo(int32_t /*attackPercent*/, const MonsterItemArray& /*slots*/) {}
    virtual int32_t endlessComboValue() const { return 0; }
    virtual bool dungeonBattleWin(int32_t /*selectFloorId*/) { return false; }
    virtual void sendProgress(const Json& /*arguments*/) {}
    virtual void analytics(const std::string& /*event*/, const Json& /*values*/) {}

    // Cards and recipes for the reward lists.
    virtual std::optional<int32_t> getMonsterCard(int32_t /*monsterId*/) const { return std::nullopt; }
    virtual int32_t getMixMonsterId(int32_t /*towerId*/, int32_t /*index*/) const { return -1; }
    virtual std::vector<Recipe> getTowerRecipes(int32_t /*towerId*/) const { return {}; }
    virtual std::vector<Recipe> getExpectRecipes() const { return {}; }
    virtual std::optional<Recipe> getCardRecipe(int32_t /*monsterId*/) const { return std::nullopt; }
    virtual std::optional<Recipe> getRuneRecipe(int32_t /*runeId*/) const { return std::nullopt; }
    virtual int32_t endlessMaxFloorId() const { return 0; }
    virtual bool isMustGotCard(int32_t /*floorId*/) const { return false; }
    virtual void addMonsterToEndlessBox(int32_t /*monsterId*/) {}
};
