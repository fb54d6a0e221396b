#include "model/monster/RuneItem.h"

VORLITH_PROPERTIES(RuneItem)
{
    table.add("runeId", &RuneItem::runeId);
    table.add("runeType", &RuneItem::runeType);
    table.add("runeCount", &RuneItem::runeCount);
}
