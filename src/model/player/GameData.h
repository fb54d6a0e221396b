#pragma once

#include "model/GameBase.h"
#include "platform/foundation/Json.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class GameDataExtend;
class GameEnergy;
class GameRecipe;
class GameSlot;
class GameFloor;
class GameMonster;
class MonsterBox;
class MonsterCard;
class RuneItem;
class SlotInfo;

// The 23 counters of the player record, each kept twice: as the plain field and as encoded text in
// the shadow dictionary `crsValue`, which the getters read first.
#define GAMEDATA_COUNTERS(X)                                                                             \
    X(token, Token) X(endlessKey, EndlessKey) X(chip, Chip) X(potion, Potion) X(potion1, Potion1)        \
    X(potion2, Potion2) X(potion3, Potion3) X(soul, Soul) X(level, Level) X(exp, Exp)                    \
    X(energyCount, EnergyCount) X(energyMax, EnergyMax) X(towerId, TowerId) X(floorId, FloorId)          \
    X(nightmareTowerId, NightmareTowerId) X(nightmareFloorId, NightmareFloorId) X(energy1, Energy1)      \
    X(energy2, Energy2) X(energy3, Energy3) X(energy4, Energy4) X(energy5, Energy5) X(dust, Dust)        \
    X(accumulation2, Accumulation2)

#define GAMEDATA_COUNTER_ACCESSORS(name, Name)      \
    int32_t name() const { return name##_; }        \
    void set##Name(int32_t value);                  \
    int32_t get##Name();

#define GAMEDATA_COUNTER_FIELD(name, Name) int32_t name##_ = 0;

// The player: currencies, element energies, level and experience, tower progress, team slots, card
// boxes, runes, recipe flags and one-time markers. One shared instance, saved as the entry "GameData".
class GameData : public GameBase {
    VORLITH_CLASS(GameData, GameBase)

    static std::shared_ptr<GameData> shareInstance();
    static std::shared_ptr<GameDataExtend> extendInstance();
    // True while the shared record is being created or loaded: no change is announced meanwhile.
    static bool isLoading();

    GAMEDATA_COUNTERS(GAMEDATA_COUNTER_ACCESSORS)

    int32_t isNewer = 0;  // 1 while the player is new (tutorial)
    Json crsValue;
    int32_t treasureRepeatCount = 0;
    std::string currentVersion;
    std::vector<std::shared_ptr<SlotInfo>> slotLists;
    std::vector<std::shared_ptr<MonsterBox>> boxs;
    std::vector<std::shared_ptr<GameRecipe>> recipes;
    std::vector<std::string> existArray;
    std::vector<std::shared_ptr<RuneItem>> runeArray;
    double energyChargeStartTime = 0;
    double crystalRestoreStartTime = 0;
    int32_t selectTowerId = 0;
    int32_t selNightmareTowerId = 0;
    int32_t selectFloorId = 0;
    int32_t selNightmareFloorId = 0;
    int32_t towerType = 0;  // 0 normal, 1 dungeon, 2 endless, 3 nightmare
    int32_t callMonsterId = 0;
    bool isBattleTipShowed = false;
    int64_t monsterBloodTime = 0;  // ms since 1970 from which slot HP regeneration counts
    std::string owner;
    std::string ownerNickName;
    int32_t normalTowerCount = 0;
    int32_t nightmareTowerCount = 0;
    int32_t dungeonTowerCount = 0;
    int32_t endlessTowerCount = 0;
    bool useCustomHead = false;
    Json recipeStates;
    Json purchaseProgress;
    bool isRefuseRestore = false;

    // Creation, loading and saving.
    void didCreate();
    void initWithFirst();
    void resetData();
    void initWithDictionary(const Json& dic) override;
    bool saveObject(bool async) override;
    std::shared_ptr<GameDataExtend> getDataExtend() const { return dataExtend; }
    void applicationDidEnterBackground();
    void applicationDidBecomeActive();
    std::string getAppVersion() const;
    bool checkUpdateVersion() const;
    void resetUpdateVersion();

    // Counter shadow and change notification.
    void setEncValue(int32_t value, const std::string& key);
    std::optional<std::string> getEncInt(const std::string& key);
    void onPropertyChanged(const std::string& name);

    // Currencies, energies, experience.
    void addClip(int32_t count);
    // Spending operations refuse (answer false, change nothing) when the balance is short.
    bool exitBattle(int32_t token);
    void addShareToken(int32_t token);
    void addPower(int32_t index, int32_t count);
    void collectPower(int32_t index, int32_t count);
    int32_t getEnergy(int32_t index);
    bool checkEnergy(const GameEnergy& energy);
    bool checkCallEnergy(int32_t monsterId, int32_t levelId);
    // Pays a summon or a step by its way of paying: 0 the energies, 1 crystals, 2 soul and crystals,
    // 3 soul and energies; any other way pays nothing and answers false.
    bool callMonsterUseEnergy(const GameEnergy& energy, int32_t energyType);
    void addExp(int32_t count);
    void updateLevel(int32_t newLevel);
    int32_t getExpPercent();
    int32_t getLvReward() const;
    void genMaxEnergy();

    // Slots.
    int32_t getSelectSlotCount() const;
    std::shared_ptr<SlotInfo> getSlotMonster(int32_t monsterId) const;
    std::optional<Json> getMonsterDataDic(int32_t monsterId) const;
    std::shared_ptr<SlotInfo> getTopSlot() const;
    std::shared_ptr<GameSlot> getUserGameSlot() const;
    bool unlockGameSlot(int32_t token);

    // Cards, boxes and markers.
    bool addMonsterCard(int32_t monsterId);
    void onMonsterChanged(int32_t monsterId, int32_t type);
    std::shared_ptr<MonsterCard> getMonsterCard(int32_t monsterId) const;
    bool checkMonsterCard(int32_t monsterId) const;
    std::shared_ptr<MonsterBox> getMonsterBox(int32_t towerId) const;
    std::vector<std::shared_ptr<MonsterCard>> getMonsterCards() const;
    void addExistString(const std::string& text);
    bool checkExistString(const std::string& text) const;
    std::shared_ptr<GameMonster> getUserMonster(int32_t monsterId, int32_t level) const;
    // The first new-monster floor of that monster over the normal towers, in tower order.
    std::shared_ptr<GameFloor> getAppearFloor(int32_t monsterId) const;

private:
    void initBoxAndSlots();
    void initTowerBox();
    void initDungeonBox();
    void regenSlotMonster();
    void addCardToBox(MonsterBox& box, int32_t monsterId, bool isMix);
    std::shared_ptr<MonsterBox> specialBox(int32_t towerId);
    // Saves the dungeon's and the endless tower's own entries with the player.
    void saveCompanionEntries(bool async);

    GAMEDATA_COUNTERS(GAMEDATA_COUNTER_FIELD)
    std::shared_ptr<GameDataExtend> dataExtend;
};
