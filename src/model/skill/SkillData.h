#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "model/static/GameSkill.h"

class BattleAttack;
class BattleData;
class GameMonster;
class MonsterItem;

using MonsterItemArray = std::vector<std::shared_ptr<MonsterItem>>;

// The state of one skill owned by one monster in one battle, and every hook through which the
// battle asks a skill for its effect. The defaults are the answers of a skill that does nothing.
class SkillData : public GameSkill {
    VORLITH_CLASS(SkillData, GameSkill)

    std::shared_ptr<GameMonster> monster;  // definition of the owner's monster
    float triggerRate = 0;
    float triggerAddRate = 0;
    bool isAttackSkill = false;
    bool isFloor = false;
    bool isShowBuffCount = false;
    bool isShow = false;
    bool isGoodBuff = false;
    int32_t priority = 0;
    int32_t monsterId = 0;
    int32_t monsterLevel = 0;
    int32_t buffCount = 0;
    std::weak_ptr<Vorlith> source;  // the owner

    void init() override;
    // Each kind calls the base first and then sets its own rates, priority and flags.
    virtual void initSkill();

    virtual bool isCopySkillBuff() { return false; }
    virtual void doSkillAddBuff(bool /*isNew*/) {}
    virtual bool getIsGenReturnHP() { return true; }
    virtual float getDotBloodRate() { return 0; }
    virtual bool getIsGenAttackSkill(const MonsterItemArray& /*hostile*/) { return true; }
    virtual float getAddBloodRate() { return 0; }
    virtual float getGroupRmmunityRate() { return 1.0f; }
    virtual float getItemRmmunityRate() { return 1.0f; }
    virtual float getSubBloodRate() { return 0; }
    virtual float getAddGroupAttackRate() { return 0; }
    virtual float getGroupAHitRate() { return 0; }
    virtual void doEnterAttack(BattleAttack& /*attack*/) {}
    virtual bool checkMustFirst() { return false; }
    virtual bool checkRoundAddBuff() { return false; }
    // Targets the skill imposes; nothing leaves the choice to others.
    virtual std::optional<MonsterItemArray> getAttackMonsters(MonsterItem& /*item*/, const MonsterItemArray& /*hostile*/,
                                                              const MonsterItemArray& /*own*/)
    {
        return std::nullopt;
    }
    // 0 keeps the buff, 1 removes it, 2 re-announces it.
    virtual int32_t clearAfterRound() { return 0; }
    virtual void resetSkill() {}
    virtual float getAddAttackRate() { return 1.0f; }
    virtual bool isAttackStrong() { return false; }
    virtual float getDefendHPRate(MonsterItem* /*attacker*/, MonsterItem* /*beaten*/) { return 1.0f; }
    virtual float regenFinalAttack(MonsterItem* /*attacker*/, MonsterItem* /*beaten*/, int32_t /*value*/,
                                   BattleAttack* /*attack*/)
    {
        return 1.0f;
    }
    virtual float getReturnHPRate(float /*rate*/) { return 0; }
    virtual float getAddMissRate() { return 0; }
    virtual void checkAddReturnHpBuff() {}
    virtual void doEmptyAttack() {}
    virtual float getAddCrticalRate() { return 0; }
    virtual int32_t getReturnHpType() { return 0; }
    virtual bool getIsAttack() { return true; }
    virtual bool getIsAttackCrtical() { return false; }
    virtual bool getIsIgnoreIron() { return false; }
    virtual bool getIsIgnoreCrtical() { return false; }
    virtual bool checkRoundEndAddBuff(BattleData* /*data*/) { return false; }
    virtual float getAddCrticalAttackRate() { return 0; }
    virtual float checkBadBuffCanAddRate() { return 0; }
    virtual bool getRegenIsCrtical() { return false; }
};
