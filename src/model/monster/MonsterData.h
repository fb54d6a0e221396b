#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/GameBase.h"
#include "model/monster/RuneItem.h"
#include "platform/foundation/Json.h"

// One concrete monster as the game holds it: its definition, level, grade, state, fitted runes,
// HP and attack. HP, attack and grade are also kept as encoded shadows in `crsValue`, which their
// getters read first. The battle behaviour is added by MonsterItem.
class MonsterData : public GameBase {
    VORLITH_CLASS(MonsterData, GameBase)

    int32_t monsterId = 0;      // -1 marks an empty slot
    int32_t monsterLevel = 0;   // level row 0 to 2
    int32_t attackType = 0;     // copied in at battle start
    int32_t monsterState = 0;   // 2: dead for the battle
    int32_t vsIndex = 0;
    int32_t beatenAttack = 0;   // damage of the latest attack on this unit
    int32_t effectAddHp = 0;    // pending HP change of an effect number
    std::vector<std::shared_ptr<RuneItem>> runes;
    Json crsValue;

    int32_t getBattleHp() const;
    void setBattleHp(int32_t value);
    int32_t getCurrentHp() const;
    void setCurrentHp(int32_t value);
    int32_t getBattleAttack() const;
    void setBattleAttack(int32_t value);
    int32_t getGrade() const;
    void setGrade(int32_t value);
    // Current HP as every reader but the save sees it: the plain field.
    int32_t getBattleCurrentHp() const { return currentHp_; }

    bool checkEmptyOrDead() const { return monsterId == -1 || monsterState == 2; }
    int32_t getAttackType() const { return attackType; }
    int32_t getBeatenAttack() const { return beatenAttack; }
    void setBeatenAttack(int32_t value) { beatenAttack = value; }
    int32_t getEffectAddHp() const { return effectAddHp; }
    void setEffectAddHp(int32_t value) { effectAddHp = value; }

    int32_t getRuneByType(int32_t runeType) const;
    bool checkHaveRune(int32_t runeId) const;
    // Fits a rune taken from the player's inventory; nothing happens when none is left.
    void addRuneToMonster(int32_t runeId);
    // Fits a rune without taking it from the inventory (dungeon and borrowed monsters).
    void addRuneToMonsterInDungeon(int32_t runeId);
    void removeMonsterRune(int32_t runeId);
    float getAddCrticalAttackRate() const;
    float getAddAccelRate() const;
    float getAddRetunHpRate() const;

    bool checkCanUpGrade() const;
    int32_t getNextGrade() const;

    // Hooks the player's slot overrides to recompute HP and attack.
    virtual void runeDataChanged() {}
    virtual void resetHpAndAttack() {}
    virtual void resetHpLevelUp() {}
    virtual void onPropertyChanged(const std::string& /*key*/) {}

protected:
    void setEncValue(int32_t value, const std::string& key);
    std::optional<std::string> getEncInt(const std::string& key) const;
    void fitRune(int32_t runeId);
    // The sum of one rate over the definitions of the fitted runes.
    float runeSum(float (*rate)(const class GameRune&)) const;

private:
    void storeCounter(int32_t& field, int32_t value, const std::string& key);
    int32_t shadowed(int32_t plain, const std::string& key, void (MonsterData::*setter)(int32_t)) const;

    int32_t battleAttack_ = 0;
    int32_t battleHp_ = 0;
    int32_t currentHp_ = 0;
    int32_t grade_ = 0;
};
