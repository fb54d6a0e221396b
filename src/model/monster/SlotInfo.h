#pragma once

#include <cstdint>

#include "model/monster/MonsterItem.h"

// A team slot of the player: a battle unit with the slot's own maximum HP and attack, worked out
// from the monster's level row, its stars, grade and runes.
class SlotInfo : public MonsterItem {
    VORLITH_CLASS(SlotInfo, MonsterItem)

    int32_t slotIndex = 0;
    int32_t star = 0;
    int64_t beginTime = 0;
    int64_t currentTime = 0;
    bool isSelected = false;
    int32_t battleTempHp = 0;
    int32_t battleAddHp = 0;
    int32_t _tmpSelectIndex = 0;
    bool isCanDungeonDouble = false;

    void init() override;

    int32_t getHp() const;
    void setHp(int32_t value);
    int32_t getAttack() const;
    void setAttack(int32_t value);

    // Maximum HP and attack from the level row, the level bonus, stars, grade and runes.
    void resetHpAndAttack() override;
    // The player's level bonus in percent; the player's state supplies it.
    virtual int32_t getLvReward() const { return 0; }

    void addHp(int32_t amount) override;
    float getBaseMiss() const override;
    float getBaseCrtical() const override;
    void initSkillArray(bool isFloor, bool isDungeon) override;
    void initSkillArray(bool isFloor) override;
    bool checkDeadState() const { return monsterState == 2 || monsterState == 3; }
    void setMonsterDead();
    void revertSlot();
    void revertSlotData();
    // Every battle value from the slot's own HP and attack, at full HP.
    void prepareForBattle();

private:
    int32_t hp_ = 0;
    int32_t attack_ = 0;
};
