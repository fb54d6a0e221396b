#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/GameBase.h"
#include "platform/foundation/Hook.h"

// The table types are only named here; code that reads a table includes its header.
class GameAchievement;
class GameConfig;
class GameEnergy;
class GameExp;
class GameFloor;
class GameMonster;
class GameRecipe;
class GameRune;
class GameSkill;
class GameSlot;
class GameTitle;
class GameTower;
class MonsterEffect;
class MonsterLevel;
class MonsterList;
class TowerList;

// The game's static tables for the life of the process: the general data ("GC"), the towers
// ("TC"), the nightmare towers ("NC") and the monsters ("MC"), and the balance constants.
// Every lookup is a first-match scan in file order; one that finds nothing answers nothing or 0.
class GameInfo : public GameBase {
    VORLITH_CLASS(GameInfo, GameBase)
    std::vector<std::shared_ptr<GameSlot>> slots;
    std::vector<std::shared_ptr<GameRecipe>> recipes;
    std::vector<std::shared_ptr<GameTitle>> titles;
    std::vector<std::shared_ptr<GameExp>> exps;
    std::vector<std::shared_ptr<GameAchievement>> achievements;
    std::vector<std::shared_ptr<GameSkill>> skills;
    std::vector<std::shared_ptr<GameRune>> runes;
    std::shared_ptr<GameConfig> gameConfig;

    // Content that comes from outside the static files: the loaded dungeon's monsters and towers
    // and the generated endless tower. The start-up plugs in the world model's; lookups consult them
    // after the static tables.
    struct OutsideContent {
        std::function<std::vector<std::shared_ptr<GameMonster>>()> dungeonMonsters;
        std::function<std::vector<std::shared_ptr<GameTower>>()> dungeonTowers;
        std::function<std::shared_ptr<GameTower>()> endlessTower;
    };

    static std::shared_ptr<GameInfo> shareInstance();
    static std::shared_ptr<GameConfig> configInstance();
    // Loads the four data files; a file that is missing or unreadable leaves its tables empty.
    void didCreate();

    std::shared_ptr<MonsterList> getMonsterList() const { return monsterList_; }
    void setMonsterList(std::shared_ptr<MonsterList> list) { monsterList_ = std::move(list); }
    std::shared_ptr<TowerList> getTowerList() const { return towerList_; }
    void setTowerList(std::shared_ptr<TowerList> list) { towerList_ = std::move(list); }
    std::shared_ptr<TowerList> getNightmareList() const { return nightmareList_; }
    void setNightmareList(std::shared_ptr<TowerList> list) { nightmareList_ = std::move(list); }
    void setOutsideContent(OutsideContent content);

    // Applies the fixed tower offsets and monster display offsets over the file's values.
    void genFloorData();
    void resetTowerOffset(const std::vector<std::shared_ptr<GameTower>>& towers, int32_t towerType);
    // Reads the towers and monsters again (the developer test screen).
    void resetLocalData();

    std::shared_ptr<GameMonster> getGameMonster(int32_t monsterId) const;
    std::shared_ptr<GameTower> getGameTower(int32_t towerId) const;
    std::shared_ptr<GameTower> getGameTower(int32_t towerId, int32_t towerType) const;
    std::shared_ptr<GameFloor> getGameFloor(int32_t floorId) const;
    std::shared_ptr<GameFloor> getGameFloor(int32_t floorId, int32_t towerType) const;
    int32_t getMaxTowerId() const;
    std::shared_ptr<GameRecipe> getGameRecipe(int32_t monsterId) const;
    std::shared_ptr<GameRune> getGameRune(int32_t runeId) const;
    std::vector<std::shared_ptr<GameRune>> getListRunes(int32_t runeType) const;
    std::vector<std::shared_ptr<GameRune>> getAttackRunes() const { return getListRunes(1); }
    std::vector<std::shared_ptr<GameRune>> getDefenseRunes() const { return getListRunes(2); }
    std::shared_ptr<GameExp> getGameExp(int32_t level) const;
    int32_t getMonsterExp(int32_t monsterId) const;
    std::shared_ptr<GameSkill> getSkill(int32_t skillId) const;
    std::shared_ptr<MonsterLevel> getMonsterLevel(int32_t monsterId, int32_t levelId) const;
    std::shared_ptr<GameEnergy> getMonsterUpEnergy(int32_t monsterId, int32_t levelId) const;
    std::shared_ptr<MonsterEffect> getMonsterEffect(int32_t monsterId) const;
    void genDefaultEffect(const std::shared_ptr<MonsterEffect>& effect) const;

private:
    std::shared_ptr<MonsterList> monsterList_;
    std::shared_ptr<TowerList> towerList_;
    std::shared_ptr<TowerList> nightmareList_;
    platform::Hook<std::vector<std::shared_ptr<GameMonster>>()> dungeonMonsters_{"GameInfo.dungeonMonsters"};
    platform::Hook<std::vector<std::shared_ptr<GameTower>>()> dungeonTowers_{"GameInfo.dungeonTowers"};
    platform::Hook<std::shared_ptr<GameTower>()> endlessTower_{"GameInfo.endlessTower"};
};
