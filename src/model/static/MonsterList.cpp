/*
 * Registers the monster array under "monsters" for loading.
 */
#include "model/static/MonsterList.h"

#include "Utitily/VorlithPropertyTable.h"

VORLITH_PROPERTIES(MonsterList)
{
    table.add("monsters", &MonsterList::monsters);
}
