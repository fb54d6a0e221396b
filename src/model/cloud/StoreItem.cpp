/*
 * Checks the short records of a cloud snapshot against the game's static tables. The property
 * table ties each field to its JSON key. isDungeonItem tells whether a slot or card monster still
 * has to be downloaded, and isAcceptable decides whether a record may be applied at all.
 */
#include "model/cloud/StoreItem.h"

#include "Utitily/VorlithPropertyTable.h"

#include <filesystem>

#include "model/monster/MonsterCard.h"
#include "model/monster/SlotInfo.h"
#include "model/static/GameInfo.h"
#include "model/static/GameMonster.h"
#include "model/static/GameRune.h"

VORLITH_PROPERTIES(StoreItem)
{
    table.add("it", &StoreItem::it);
    table.add("mi", &StoreItem::mi);
    table.add("ml", &StoreItem::ml);
    table.add("ms", &StoreItem::ms);
    table.add("mt", &StoreItem::mt);
    table.add("mg", &StoreItem::mg);
    table.add("r1", &StoreItem::r1);
    table.add("r2", &StoreItem::r2);
    table.add("iindex", &StoreItem::iindex);
}

// A downloadable monster is on the device once its downloaded data file is.
bool StoreItem::isDungeonItem() const
{
    // Rune stacks never wait for a download.
    if (it != kindSlot && it != kindCard)
        return false;
    auto monster = GameInfo::shareInstance()->getGameMonster(mi);
    // An unknown monster id or one without a download address counts as nothing to download.
    if (!monster || monster->monsterUrl.empty())
        return false;
    auto file = monster->getMonsterFileName();
    std::error_code error;
    // No file name, or an existence check that fails (the error_code overload reports the error
    // instead of throwing), counts as not on the device.
    return !file || !std::filesystem::exists(*file, error);
}

namespace {
// A rune type of 0 accepts the rune whatever its type.
bool knownRune(int32_t runeId, int32_t runeType)
{
    auto rune = GameInfo::shareInstance()->getGameRune(runeId);
    return rune && (runeType == 0 || rune->runeType == runeType);
}

bool knownMonsterLevel(int32_t monsterId, int32_t level)
{
    return GameInfo::shareInstance()->getGameMonster(monsterId) &&
           GameInfo::shareInstance()->getMonsterLevel(monsterId, level);
}
}  // namespace

bool StoreItem::isAcceptable() const
{
    switch (it) {
        // A stack needs at least one rune and a nonzero type that matches the definition.
        case kindRune: return ms >= 1 && r2 != 0 && knownRune(r1, r2);
        case kindCard:
            return knownMonsterLevel(mi, ml) && ms >= 0 &&
                   (mt == MonsterCard::stateCollected || mt == MonsterCard::stateMet);
        case kindSlot:
            // Monster -1 is an empty slot and passes without further checks.
            if (mi == -1)
                return true;
            // Fitted runes are optional (0), but a present one must have the type its position
            // holds.
            return knownMonsterLevel(mi, ml) && ms >= 0 && mg >= 0 && mt >= SlotInfo::stateReady &&
                   mt <= SlotInfo::stateReviving && (r1 == 0 || knownRune(r1, 1)) && (r2 == 0 || knownRune(r2, 2));
        default: return false;
    }
}
