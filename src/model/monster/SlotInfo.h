#pragma once

#include <cstdint>
#include <string>

#include "model/monster/MonsterItem.h"

class BaseReward;

// A team slot of the player: a battle unit with the slot's own maximum HP and attack, worked out
// from the monster's level row, its stars, grade and runes, and the timed job it is busy with
// (summon, level update, grade upgrade, revival). Saved with the player's state.
class SlotInfo : public MonsterItem {
    VORLITH_CLASS(SlotInfo, MonsterItem)

    // Slot monster states.
    static constexpr int32_t stateReady = 0;
    static constexpr int32_t stateBusy = 1;
    static constexpr int32_t stateDead = 2;
    static constexpr int32_t stateReviving = 3;

    int32_t slotIndex = 0;
    int32_t star = 0;
    int64_t beginTime = 0;    // start of the current job, ms since 1970
    int64_t currentTime = 0;  // when the job's countdown was last refreshed, ms since 1970
    bool isSelected = false;
    int32_t battleTempHp = 0; // HP when the battle began
    int32_t battleAddHp = 0;  // HP regained during the battle, set aside until it ends
    int32_t _tmpSelectIndex = 0;  // battle position kept aside while dead; not saved
    bool isCanDungeonDouble = false;

    void init() override;

    int32_t getHp() const;
    void setHp(int32_t value);
    int32_t getAttack() const;
    void setAttack(int32_t value);
    void setMonsterId(int32_t value) { monsterId = value; }
    void setMonsterLevel(int32_t value) { monsterLevel = value; }
    void setStar(int32_t value) { star = value; }
    void setCurrentTime(int64_t value) { currentTime = value; }

    // Maximum HP and attack from the level row, the level bonus, stars, grade and runes.
    void resetHpAndAttack() override;
    // The player's level bonus in percent, from the player's state.
    int32_t getLvReward() const;
    // A preview of the battle HP and attack at another level and grade.
    std::shared_ptr<MonsterData> getLevelData(int32_t levelId, int32_t grade);
    float getRewardHpRate() const;
    float getRewardAttackRate() const;
    // hp or attack raised by the level bonus, in whole numbers.
    int32_t getRewardHp() const;
    int32_t getRewardAttack() const;
    int32_t getSlotHp() const;
    void resetHpLevelUp() override;
    int32_t getMonsterIndex() const;
    void runeDataChanged() override;

    // Monster and jobs.
    void resetMonster(int32_t monsterId, int32_t levelId, int32_t state, bool isReStar, bool isUpGrade);
    // The length of the running timed state (summon, update, upgrade or revive): the duration of
    // the slot's current level, the one rule both the countdown and its end go by.
    int64_t jobLength() const;
    bool checkUpTime() const;
    int32_t getUpLastTime() const;
    int32_t getJumpToken(int32_t length) const;
    // NO, and the job goes on, when the crystals do not cover the price.
    bool jumpCallMonster(int32_t token);
    void updateMonsterEnd();
    void addMonsterExp();
    // Spends one rebirth potion; refused (false, nothing changes) when none is held.
    bool rebornSlot();
    // Empties the slot, announces it, then credits the release reward when one is given.
    void clearMonster(const std::shared_ptr<BaseReward>& reward = nullptr);
    // What releasing the slot's monster gives; nothing for an empty or dead slot.
    std::shared_ptr<BaseReward> getClearReward() const;
    bool checkDeadState() const { return monsterState == stateDead || monsterState == stateReviving; }
    bool checkEmptyAndNoDead() const { return monsterId == -1 && monsterState != stateDead; }

    // Battle.
    void addHp(int32_t amount) override;
    float getBaseMiss() const override;
    float getBaseCrtical() const override;
    void initSkillArray(bool isFloor, bool isDungeon) override;
    void initSkillArray(bool isFloor) override;
    void setMonsterDead();
    void revertSlot();
    void revertSlotData();
    // Every battle value from the slot's own HP and attack, at full HP.
    void prepareForBattle();

    // Announcements.
    Json getMonsterDataDic() const;
    Json getSlotDataDic(const std::string& name) const;

private:
    struct Stats {
        int32_t hp = 0;
        int32_t attack = 0;
    };
    // Maximum HP and attack at a level and grade with this slot's stars, runes and level bonus;
    // nothing when the monster has no such level row.
    std::optional<Stats> statsAt(int32_t levelId, int32_t grade) const;
    void countMarker(const std::string& marker, const std::string& counter);

    int32_t hp_ = 0;
    int32_t attack_ = 0;
};
