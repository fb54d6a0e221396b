#pragma once

#include "model/battle/BattleWorld.h"

// The battle's world on the player: reads and credits go to GameData and its rule companion, the
// named counters, the progress upload and the analytics reports; a won dungeon floor goes to the
// dungeon mode, and the endless run and the alchemy recipes answer through their managers.
class PlayerBattleWorld : public BattleWorld {
public:
    // Player state.
    int32_t towerType() const override;
    int32_t getFloorId() const override;
    int32_t getNightmareFloorId() const override;
    int32_t selectFloorId() const override;
    int32_t selNightmareFloorId() const override;
    int32_t getPotion() const override;
    int32_t getPotion3() const override;
    bool checkExistString(const std::string& key) const override;
    void addExistString(const std::string& key) override;
    std::vector<int32_t> countTowerBattle(int32_t towerType) override;
    void increaseInteger(const std::string& counter) override;

    // Credits (the analytics reports carry the battle's source code).
    void addExp(int32_t amount) override;
    void addMonsterCard(int32_t monsterId) override;
    void addToken(int32_t amount) override;
    void addPotion3(int32_t amount) override;
    void addEndlessKey(int32_t amount) override;
    void addSoul(int32_t amount) override;
    void addClip(int32_t amount) override;
    void addPotion2(int32_t amount) override;
    void addPotion1(int32_t amount) override;
    void gotRune(int32_t runeId) override;
    void addPotion(int32_t amount) override;
    void addEnergy(int32_t element, int32_t amount) override;
    void addDust(int32_t amount) override;
    void markCardMet(int32_t monsterId) override;
    void unlockRecipe(const std::string& identifier) override;

    // Potions drunk in a battle.
    bool useHealPotion(const std::shared_ptr<MonsterItem>& slot) override;
    bool useGroupPotion(const MonsterItemArray& slots) override;
    void spendInvinciblePotion() override;

    // Progress and reports.
    void passFloor() override;
    bool dungeonBattleWin(int32_t selectFloorId) override;
    void sendProgress(const Json& arguments) override;
    void analytics(const std::string& event, const Json& values) override;
    bool endlessBattleWin(int32_t floorId, const MonsterItemArray& slots, BattleReward& reward) override;
    void endlessCombo(int32_t attackPercent, const MonsterItemArray& slots) override;
    int32_t endlessComboValue() const override;

    // Cards for the reward lists.
    std::optional<int32_t> getMonsterCard(int32_t monsterId) const override;
    int32_t getMixMonsterId(int32_t towerId, int32_t index) const override;
    std::vector<Recipe> getTowerRecipes(int32_t towerId) const override;
    std::vector<Recipe> getExpectRecipes() const override;
    std::optional<Recipe> getCardRecipe(int32_t monsterId) const override;
    std::optional<Recipe> getRuneRecipe(int32_t runeId) const override;
    int32_t endlessMaxFloorId() const override;
    bool isMustGotCard(int32_t floorId) const override;
    void addMonsterToEndlessBox(int32_t monsterId) override;
};
