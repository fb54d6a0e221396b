#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/GameBase.h"
#include "model/monster/SlotInfo.h"

// A monster that can join the player's side in a dungeon battle: lent by a friend (`source` 1) or
// offered by the dungeon itself, with the battle slot built from it.
class VsItem : public GameBase {
    VORLITH_CLASS(VsItem, GameBase)

    int32_t monsterId = 0;
    int32_t monsterLevel = 0;  // 0 to 2
    int32_t star = 0;
    int32_t grade = 0;
    int32_t rune1 = 0;  // below 1: none
    int32_t rune2 = 0;
    int32_t reqToken = 0;  // crystals to borrow it
    int32_t source = 0;
    bool isSelected = false;
    int32_t vsIndex = 0;     // battle position 0 to 2; -1 none
    int32_t fromUserId = 0;  // the lender; below 1: none
    std::string userName;
    std::shared_ptr<SlotInfo> slotInfo;

    void init() override;

    // The battle slot, built on the first call and kept as it is afterwards.
    std::shared_ptr<SlotInfo> loadSlotInfo();
    void resetDungeonSlot();
    // Selected and placed at a battle position.
    bool isChosen() const { return isSelected && vsIndex >= 0; }

private:
    bool isPlayersOwn() const;
};
