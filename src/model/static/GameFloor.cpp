/*
 * Makes a tower floor act as the enemy battle unit. Its base miss and critical rates are the
 * shared config's floor rates plus its monster's own rates, and its battle HP and attack come from
 * the floor's values. During a fight it clamps HP on each change and posts a change notice. As its
 * HP share falls it may hand over to one of its sub-floors, and it rolls a chance, rising with the
 * round count, on treasure-monster rounds. initBattle clears HP and sub-floor appearance before a
 * fight, and genHpAndAttack fills in the battle values.
 */
#include "model/static/GameFloor.h"

#include "BaseFunction/RandomHelper.h"
#include "Utitily/VorlithPropertyTable.h"
#include "model/PropertyChange.h"
#include "model/battle/BattleMath.h"
#include "model/battle/BattleWorld.h"
#include "model/skill/SkillBase.h"
#include "model/skill/SkillFactory.h"
#include "model/static/GameConfig.h"
#include "model/static/GameInfo.h"
#include "model/static/GameMonster.h"
#include "model/static/GameTower.h"
#include "platform/foundation/NotificationCenter.h"

VORLITH_PROPERTIES(GameFloor)
{
    table.add("floorId", &GameFloor::floorId);
    table.add("towerId", &GameFloor::towerId);
    table.add("floorIndex", &GameFloor::floorIndex);
    table.add("isNew", &GameFloor::isNew);
    table.add("isTM", &GameFloor::isTM);
    table.add("floorAttack", &GameFloor::floorAttack);
    table.add("floorHp", &GameFloor::floorHp);
    table.add("floorExp", &GameFloor::floorExp);
    table.add("rewards", &GameFloor::rewards);
    table.add("subFloors", &GameFloor::subFloors);
    table.add("isSubFloor", &GameFloor::isSubFloor);
    table.add("floorAppearRate", &GameFloor::floorAppearRate);
    table.add("floorAppearIndex", &GameFloor::floorAppearIndex);
    table.add("isAppear", &GameFloor::isAppear);
    table.add("scrollItem", &GameFloor::scrollItem);
    table.add("scrollRate", &GameFloor::scrollRate);
    table.add("keyRate", &GameFloor::keyRate);
    table.add("minDust", &GameFloor::minDust);
    table.add("maxDust", &GameFloor::maxDust);
    table.add("minSoul", &GameFloor::minSoul);
    table.add("maxSoul", &GameFloor::maxSoul);
}

void GameFloor::addHp(int32_t amount)
{
    // BattleMath::changedHp gets the current HP, the change and the maximum, so the result stays
    // bounded by the battle maximum.
    setCurrentHp(BattleMath::changedHp(getBattleCurrentHp(), amount, getBattleHp()));
    // State 2 is set before the notice is posted, so observers of "floorCurrentHp" already see the
    // new state.
    if (getBattleCurrentHp() == 0)
        monsterState = 2;
    platform::NotificationCenter::defaultCenter().post("NotifyFloorStateChanaged", shared_from_this(),
                                                       PropertyChange::userInfo("floorCurrentHp"));
}

// The endless tower's floors also rage more and more with the rounds.
void GameFloor::initSkillArray(bool isFloor)
{
    // The base skills are built first; skill 38 is added afterwards only for tower type 2, and
    // only when absent, so a repeated call does not add it twice.
    MonsterItem::initSkillArray(isFloor);
    const auto tower = GameInfo::shareInstance()->getGameTower(towerId);
    if (!tower || tower->towerType != 2 || checkHaveSkill(38))
        return;
    monsterSkills.push_back(
        SkillFactory::shareInstance()->CreateSkillBase(38, monsterId, monsterLevel, true, shared_from_this()));
}

float GameFloor::getBaseMiss() const
{
    const auto monster = getGameMonster();
    // A floor whose monster is not found uses the config rate alone.
    return GameInfo::configInstance()->floorMissRate + (monster ? monster->missRate : 0);
}

float GameFloor::getBaseCrtical() const
{
    const auto monster = getGameMonster();
    return GameInfo::configInstance()->floorCrticalRate + (monster ? monster->crticalRate : 0);
}

float GameFloor::getBaseReturnRate() const { return GameInfo::configInstance()->floorReturnRate; }

void GameFloor::initBattle()
{
    // Sub-floors are marked as not appeared, so each can be switched to again in the new fight.
    setCurrentHp(0);
    for (const auto& sub : subFloors)
        if (sub)
            sub->isAppear = false;
}

void GameFloor::genHpAndAttack()
{
    setBattleHp(floorHp);
    setBattleAttack(floorAttack);
}

bool GameFloor::isBoss(int32_t towerType) const
{
    const auto info = GameInfo::shareInstance();
    // Type 3 looks the tower up in the nightmare list, and any other type in the normal lookup
    // chain; the boss is the tower's last floor.
    const auto tower = towerType == 3 ? info->getGameTower(towerId, 3) : info->getGameTower(towerId);
    return tower && !tower->floors.empty() && tower->floors.back() && tower->floors.back()->floorId == floorId;
}

bool GameFloor::checkCanNext() const
{
    const int32_t towerType = BattleWorld::shared()->towerType();
    if (isBoss(towerType))
        return false;
    // Outside nightmare towers, floorId 1 or 2 answers false.
    return towerType == 3 || floorId > 2;
}

std::shared_ptr<GameFloor> GameFloor::checkSwitchSubFloor()
{
    // Only a living main floor that has skill 58 and has sub-floors can switch.
    if (getBattleCurrentHp() == 0 || !checkHaveSkill(58) || isSubFloor || subFloors.empty())
        return nullptr;
    const int32_t maxHp = getBattleHp();
    // Example: 300 of 1000 HP gives share 0.3; a sub-floor with appear rate 0.5 qualifies, but one
    // with 0.2 does not. A zero maximum gives share 0.
    const float share = maxHp == 0 ? 0.0f : static_cast<float>(getBattleCurrentHp()) / static_cast<float>(maxHp);
    // The first qualifying sub-floor in list order wins. This method does not mark it as appeared.
    for (const auto& sub : subFloors) {
        if (!sub || sub->isAppear || sub->floorAppearRate < share)
            continue;
        // Battle values are generated only once, so a sub-floor keeps its HP between switches.
        if (sub->getBattleHp() == 0)
            sub->genHpAndAttack();
        return sub;
    }
    return nullptr;
}

float GameFloor::getEndRate(int32_t round)
{
    // Round 1 gives 15%, round 2 gives 30%, round 3 gives 70%, and every later round (or round 0
    // or less) gives 100%.
    switch (round) {
    case 1: return 0.15f;
    case 2: return 0.3f;
    case 3: return 0.7f;
    default: return 1.0f;
    }
}

bool GameFloor::checkTMRound(int32_t roundCount) const
{
    // No roll happens before the first round or once the floor is dead.
    if (roundCount == 0 || getBattleCurrentHp() == 0)
        return false;
    return RandomHelper::genRateByFloat(getEndRate(roundCount));
}

std::string GameFloor::getTMTitle(int32_t /*round*/, bool isEnd)
{
    if (isEnd)
        return getLocalString("treasureMonsterEnd");
    // The round argument is unused; a random line is chosen from the three keys on each call.
    static const std::vector<std::string> lines = {"treasureMonsterLine1", "treasureMonsterLine2", "treasureMonsterLine3"};
    return getLocalString(RandomHelper::getRandomObject(lines));
}
