/*
 * Registers VsItem's saved fields, resets its battle position on init, and builds its dungeon
 * battle slot once from the stored monster fields. The slot is cached in slotInfo, so later
 * loadSlotInfo calls and resetDungeonSlot all work on that same slot.
 */
#include "model/world/dungeon/VsItem.h"

#include "Utitily/VorlithPropertyTable.h"
#include "net/BHAccountClient.h"
#include "net/entities/BHUser.h"

// Each field is registered under its own name, so these keys are the names the property table uses
// for the item's data.
VORLITH_PROPERTIES(VsItem)
{
    table.add("monsterId", &VsItem::monsterId);
    table.add("monsterLevel", &VsItem::monsterLevel);
    table.add("star", &VsItem::star);
    table.add("grade", &VsItem::grade);
    table.add("rune1", &VsItem::rune1);
    table.add("rune2", &VsItem::rune2);
    table.add("reqToken", &VsItem::reqToken);
    table.add("source", &VsItem::source);
    table.add("isSelected", &VsItem::isSelected);
    table.add("vsIndex", &VsItem::vsIndex);
    table.add("fromUserId", &VsItem::fromUserId);
    table.add("userName", &VsItem::userName);
    table.add("slotInfo", &VsItem::slotInfo);
}

void VsItem::init()
{
    GameBase::init();
    // -1 means no battle position, so isChosen stays false until a position is assigned.
    vsIndex = -1;
}

bool VsItem::isPlayersOwn() const
{
    const auto& me = BHAccountClient::shareInstance()->me();
    // A missing account or a user id below 1 never counts as the player's own, so an unset
    // fromUserId of 0 never matches.
    return me && me->userId >= 1 && me->userId == fromUserId;
}

std::shared_ptr<SlotInfo> VsItem::loadSlotInfo()
{
    // Once built, the slot is returned as it is, even if the item's fields have changed since.
    if (slotInfo)
        return slotInfo;
    auto slot = SlotInfo::create();
    slot->setMonsterId(monsterId);
    slot->setMonsterLevel(monsterLevel);
    slot->setStar(star);
    slot->vsIndex = vsIndex;
    slot->isSelected = true;
    // Runes below 1 are skipped, so a zero rune field adds nothing.
    for (const int32_t rune : {rune1, rune2})
        if (rune >= 1)
            slot->addRuneToMonsterInDungeon(rune);
    if (grade >= 1)
        slot->setGrade(grade);
    // Stats are reset only after the runes and grade are applied, and the slot is then prepared
    // for battle.
    slot->resetHpAndAttack();
    slot->prepareForBattle();
    // Only the player's own monster gets its skills built and loses the dungeon double when it has
    // skill 67; a lent or dungeon monster always keeps the double.
    if (isPlayersOwn()) {
        slot->initSkillArray(false);
        slot->isCanDungeonDouble = !slot->checkHaveSkill(67);
    } else {
        slot->isCanDungeonDouble = true;
    }
    slotInfo = slot;
    return slotInfo;
}

void VsItem::resetDungeonSlot()
{
    // With no slot built yet there is nothing to revert.
    if (slotInfo)
        slotInfo->revertSlotData();
}
