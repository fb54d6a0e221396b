/*
 * Registers the slot row's three fields under their data names.
 */
#include "model/static/GameSlot.h"

#include "Utitily/VorlithPropertyTable.h"

VORLITH_PROPERTIES(GameSlot)
{
    table.add("maxSlot", &GameSlot::maxSlot);
    table.add("reqLevel", &GameSlot::reqLevel);
    table.add("reqToken", &GameSlot::reqToken);
}
