/*
 * Maps JSON field names to the members of both test models, for use when they are saved and
 * loaded.
 */
#include "GameBaseTestModels.h"

#include "Utitily/VorlithPropertyTable.h"

VORLITH_PROPERTIES(SaveSample)
{
    table.add("count", &SaveSample::count);
    table.add("name", &SaveSample::name);
    table.add("items", &SaveSample::items);
}

VORLITH_PROPERTIES(UnkeyedSample)
{
    table.add("count", &UnkeyedSample::count);
}
