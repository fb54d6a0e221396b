/*
 * Card rules of the player's collection. Stars keep counting without limit but are read capped at
 * the configured maximum. The slot checks ask the player's data for the slot of the same monster.
 */
#include "model/monster/MonsterCard.h"

#include "Utitily/VorlithPropertyTable.h"
#include "model/static/GameConfig.h"
#include "model/static/GameInfo.h"
#include "model/player/GameData.h"
#include "model/player/GameDataExtend.h"
#include "model/monster/MonsterGrade.h"
#include "model/monster/SlotInfo.h"

#include <algorithm>

VORLITH_PROPERTIES(MonsterCard)
{
    table.add("monsterId", &MonsterCard::monsterId);
    table.add("MonsterCardState", &MonsterCard::MonsterCardState);
    table.add("monsterLevel", &MonsterCard::monsterLevel);
    table.add("star", &MonsterCard::star);
    table.add("isMix", &MonsterCard::isMix);
    table.add("isNew", &MonsterCard::isNew);
    table.add("isCalled", &MonsterCard::isCalled);
}

// With a maximum of 5, a star count of 7 reads as 5.
int32_t MonsterCard::getCardStar() const { return std::min(star, GameInfo::configInstance()->slotMaxStar); }

void MonsterCard::gotCard()
{
    // Extra copies keep counting, but the star-change hook fires only while the new count is
    // within the maximum.
    star += 1;
    if (star <= GameInfo::configInstance()->slotMaxStar)
        GameData::extendInstance()->onCardStarChanged(monsterId, getCardStar());
}

// Only ids below 2000 with at least one star can be decomposed.
bool MonsterCard::checkCanDecompose() const { return star >= 1 && monsterId < 2000; }

bool MonsterCard::checkInSlot() const
{
    auto slot = GameData::shareInstance()->getSlotMonster(monsterId);
    // A missing, empty or dead slot does not hold the monster.
    if (!slot || slot->monsterId == -1 || slot->checkDeadState())
        return false;
    // A monster still being summoned (busy at level 0) is not in the slot yet.
    if (slot->monsterState == 1)
        return slot->monsterLevel != 0;
    return true;
}

bool MonsterCard::checkSlotCall() const
{
    if (!checkInSlot())
        return false;
    auto slot = GameData::shareInstance()->getSlotMonster(monsterId);
    // A call needs the monster in its slot and that slot in state 0.
    return slot && slot->monsterState == 0;
}

int32_t MonsterCard::compareCard(const MonsterCard& other) const
{
    const int32_t mine = MonsterGrade::getMonsterAbility(monsterId);
    const int32_t theirs = MonsterGrade::getMonsterAbility(other.monsterId);
    return mine > theirs ? 1 : (mine < theirs ? -1 : 0);
}
