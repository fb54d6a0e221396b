/*
 * Maps province properties; "citys" dictionaries become city objects by default.
 */
#include "BaseFunction/province.h"

#include "Utitily/VorlithPropertyTable.h"

VORLITH_PROPERTIES(province)
{
    table.add("pid", &province::pid);
    table.add("name", &province::name);
    table.add("citys", &province::citys);
}
