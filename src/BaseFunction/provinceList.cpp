/*
 * Maps the provinces array and sets objectKey to "province" after GameBase::init.
 */
#include "BaseFunction/provinceList.h"

#include "Utitily/VorlithPropertyTable.h"

VORLITH_PROPERTIES(provinceList)
{
    table.add("provinces", &provinceList::provinces);
}

void provinceList::init()
{
    GameBase::init();
    objectKey = "province";
}
