/*
 * Registers a rune's id, type and count as named properties.
 */
#include "model/monster/RuneItem.h"

#include "Utitily/VorlithPropertyTable.h"

VORLITH_PROPERTIES(RuneItem)
{
    table.add("runeId", &RuneItem::runeId);
    table.add("runeType", &RuneItem::runeType);
    table.add("runeCount", &RuneItem::runeCount);
}
