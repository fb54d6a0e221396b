#include "model/monster/SlotInfo.h"

#include "BaseFunction/AppDataHelper.h"
#include "model/battle/BattleMath.h"
#include "model/monster/MonsterGrade.h"
#include "model/skill/SkillBase.h"
#include "model/static/GameInfo.h"
#include "platform/foundation/NotificationCenter.h"

VORLITH_PROPERTIES(SlotInfo)
{
    table.add("slotIndex", &SlotInfo::slotIndex);
    table.add("hp", &SlotInfo::getHp, &SlotInfo::setHp);
    table.add("attack", &SlotInfo::getAttack, &SlotInfo::setAttack);
    table.add("star", &SlotInfo::star);
    table.add("beginTime", &SlotInfo::beginTime);
    table.add("currentTime", &SlotInfo::currentTime);
    table.add("isSelected", &SlotInfo::isSelected);
    table.add("battleTempHp", &SlotInfo::battleTempHp);
    table.add("battleAddHp", &SlotInfo::battleAddHp);
}

void SlotInfo::init()
{
    MonsterItem::init();
    monsterId = -1;
    vsIndex = -1;
}

int32_t SlotInfo::getHp() const
{
    const auto text = getEncInt("hp");
    if (text && !text->empty())
        return AppDataHelper::decIntegerData(*text);
    const_cast<SlotInfo*>(this)->setHp(hp_);
    return hp_;
}

void SlotInfo::setHp(int32_t value)
{
    hp_ = value;
    setEncValue(value, "hp");
}

int32_t SlotInfo::getAttack() const
{
    const auto text = getEncInt("attack");
    if (text && !text->empty())
        return AppDataHelper::decIntegerData(*text);
    const_cast<SlotInfo*>(this)->setAttack(attack_);
    return attack_;
}

void SlotInfo::setAttack(int32_t value)
{
    attack_ = value;
    setEncValue(value, "attack");
}

void SlotInfo::resetHpAndAttack()
{
    const auto info = GameInfo::shareInstance();
    const auto config = GameInfo::configInstance();
    const auto row = info->getMonsterLevel(monsterId, monsterLevel);
    if (!row)
        return;
    const float bonus = static_cast<float>(getLvReward()) / 100.0f;
    float hpRate = bonus + config->slotStarHpRate * static_cast<float>(star) + MonsterGrade::getUpHpRate(monsterId, getGrade());
    float attackRate =
        bonus + config->slotStarAttackRate * static_cast<float>(star) + MonsterGrade::getUpAttackRate(monsterId, getGrade());
    float flatHp = 0;
    float flatAttack = 0;
    for (const auto& rune : runes) {
        const auto definition = rune ? info->getGameRune(rune->runeId) : nullptr;
        if (!definition)
            continue;
        if (definition->hpRate > 1.0f)
            flatHp = static_cast<float>(BattleMath::trunc(definition->hpRate));
        else if (definition->hpRate > 0)
            hpRate += definition->hpRate;
        if (definition->attackRate > 1.0f)
            flatAttack = static_cast<float>(BattleMath::trunc(definition->attackRate));
        else if (definition->attackRate > 0)
            attackRate += definition->attackRate;
    }
    setHp(BattleMath::trunc(flatHp + (hpRate + 1.0f) * static_cast<float>(row->hp)));
    setAttack(BattleMath::trunc((attackRate + 1.0f) * static_cast<float>(row->attack) + flatAttack));
}

void SlotInfo::addHp(int32_t amount)
{
    setCurrentHp(BattleMath::changedHp(getBattleCurrentHp(), amount, getHp()));
    platform::NotificationCenter::defaultCenter().post("NotifySlotStateChanaged", shared_from_this(),
                                                       Json{{"propertyName", "currentHp"}});
}

float SlotInfo::getBaseMiss() const
{
    const auto monster = getGameMonster();
    return GameInfo::configInstance()->userMissRate + (monster ? monster->missRate : 0);
}

float SlotInfo::getBaseCrtical() const
{
    const auto monster = getGameMonster();
    return GameInfo::configInstance()->userCrticalRate + (monster ? monster->crticalRate : 0);
}

void SlotInfo::initSkillArray(bool isFloor)
{
    MonsterItem::initSkillArray(isFloor);
    initRune(isFloor);
}

// In a dungeon the player's monsters do not double the reward themselves.
void SlotInfo::initSkillArray(bool isFloor, bool isDungeon)
{
    initSkillArray(isFloor);
    if (isFloor || !isDungeon)
        return;
    for (auto it = monsterSkills.begin(); it != monsterSkills.end(); ++it)
        if ((*it)->skillId == 67) {
            monsterSkills.erase(it);
            return;
        }
}

void SlotInfo::setMonsterDead()
{
    monsterState = 2;
    _tmpSelectIndex = vsIndex;
    vsIndex = -1;
    isSelected = false;
    platform::NotificationCenter::defaultCenter().post("NotifySlotDeadChanaged", shared_from_this());
}

void SlotInfo::revertSlot()
{
    isSelected = true;
    vsIndex = _tmpSelectIndex;
    revertSlotData();
    platform::NotificationCenter::defaultCenter().post("NotifySlotRevertChanaged", shared_from_this());
}

void SlotInfo::revertSlotData()
{
    monsterState = 0;
    resetHpAndAttack();
    prepareForBattle();
    initSkillArray(false);
}

void SlotInfo::prepareForBattle()
{
    setCurrentHp(getHp());
    setBattleHp(getHp());
    setBattleAttack(getAttack());
}
