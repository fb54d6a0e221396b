#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/monster/MonsterData.h"

class BattleAttack;
class BattleData;
class EffectTaget;
class GameMonster;
class MonsterItem;
class SkillBase;

using MonsterItemArray = std::vector<std::shared_ptr<MonsterItem>>;
using SkillArray = std::vector<std::shared_ptr<SkillBase>>;

// A monster as a battle unit: its skills and buffs, its attack-skill and target choice, its
// chances to miss, hit, strike critically and return HP, its defence, the damage of one attack
// against one target, and its round hooks. The player's slot and the enemy floor derive from it
// and supply the base rates and the HP changes.
class MonsterItem : public MonsterData {
    VORLITH_CLASS(MonsterItem, MonsterData)

    std::shared_ptr<EffectTaget> effectTaget;
    SkillArray buffSkills;
    SkillArray monsterSkills;
    int32_t afterHp = 0;        // predicted HP while a barrage is drawn
    int32_t afterInvincible = 0;

    // Battle set-up and queries.
    void initBattleData(int32_t attackType, std::shared_ptr<EffectTaget> taget, bool isEnemy, bool isDungeon);
    virtual void initSkillArray(bool isFloor, bool isDungeon);
    virtual void initSkillArray(bool isFloor);
    void initRune(bool isFloor);
    void clearBattleData();
    const SkillArray& getBuffSkills() const { return buffSkills; }
    const SkillArray& getMonsterSkills() const { return monsterSkills; }
    const std::shared_ptr<EffectTaget>& getEffectTaget() const { return effectTaget; }
    bool checkHaveSkill(int32_t skillId) const { return checkSkill(monsterSkills, skillId); }
    bool checkHaveBuff(int32_t skillId) const { return checkSkill(buffSkills, skillId); }
    std::shared_ptr<SkillBase> getBuff(int32_t skillId) const;
    bool checkIsIgnoreCrtical(MonsterItem* attacker) const;
    // Current HP over maximum HP; 0 without a maximum.
    float getHpShare() const;
    // The definition of this monster, looked up once per battle set-up.
    std::shared_ptr<GameMonster> getGameMonster() const;

    // Buffs.
    void addBuff(const std::shared_ptr<SkillBase>& skill, bool isNotify);
    void removeBuff(const std::shared_ptr<SkillBase>& skill);
    void removeAllBuff() { buffSkills.clear(); }
    void clearRoundBuff();
    void doRoundEnd(BattleData* data);
    bool prepareRound();
    static void postBuffChanged(const std::string& name, const std::shared_ptr<SkillBase>& skill,
                                const std::shared_ptr<MonsterItem>& object);
    void postBuffChangedNotify(bool added, const std::shared_ptr<SkillBase>& skill);
    void celSkillBuff(MonsterItem* beaten, BattleAttack* attack, BattleData* data);
    void checkBeenBatte(MonsterItem* beaten, BattleAttack* attack, BattleData* data);
    void regenMonsterBuff(BattleData* data, BattleAttack* attack);

    // Attack choice.
    bool checkIsAttack() const;
    std::shared_ptr<SkillBase> genAttackSkill(const MonsterItemArray& hostile);
    std::optional<MonsterItemArray> getAttackItems(const MonsterItemArray& hostile, const MonsterItemArray& own,
                                                   const std::shared_ptr<SkillBase>& attackSkill);
    void doNormalAttack(BattleAttack& attack);
    void doEmptyAttack();
    void prepareBattle() {}
    void prepareAttack() {}

    // Rates.
    float getMissRate() const;
    float getHitRate() const;
    float getCrticalRate() const;
    float getDefendRate() const;
    float getReturnRate();
    int32_t getReturnBloodType() const;
    virtual float getBaseMiss() const { return 0; }
    virtual float getBaseCrtical() const { return 0; }
    virtual float getBaseReturnRate() const { return 0; }
    bool getIsMiss(float missRate, int32_t battleMonsterId, float gourpHit) const;
    bool getIsCrtical(MonsterItem* taget) const;
    void genBattleAttackRate(BattleAttack& attack, const MonsterItemArray& beaten, float gourpHit) const;
    void genReturnHp(BattleAttack& attack);
    static bool checkSkill(const SkillArray& skills, int32_t skillId);

    // Damage.
    static float getAttackRateByType(int32_t attackType, int32_t beatenType);
    int32_t getAttackValue(MonsterItem& taget, BattleAttack& attack, const std::shared_ptr<SkillBase>& attackSkill);

    // HP and the barrage snapshots.
    virtual void addHp(int32_t /*amount*/) {}
    void resetAfterValue();
    int32_t getAfterHp() const { return afterHp; }
    void setAfterHp(int32_t value) { afterHp = value; }
    int32_t getInvincible() const { return afterInvincible; }
    void setInvincible(int32_t value) { afterInvincible = value; }

private:
    void applyBuffAnswer(int32_t answer, const std::shared_ptr<SkillBase>& skill);
    std::shared_ptr<MonsterItem> self();

    std::shared_ptr<GameMonster> definition_;
};
