/*
 * Lists city's mapped properties in dictionary order: cid, pid, name.
 */
#include "BaseFunction/city.h"

#include "Utitily/VorlithPropertyTable.h"

VORLITH_PROPERTIES(city)
{
    table.add("cid", &city::cid);
    table.add("pid", &city::pid);
    table.add("name", &city::name);
}
