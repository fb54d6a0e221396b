#include "model/static/MonsterList.h"

VORLITH_PROPERTIES(MonsterList)
{
    table.add("monsters", &MonsterList::monsters);
}
