/*
 * Registers title rows and builds each title's string-table key from titleId.
 */
#include "model/static/GameTitle.h"

#include "Utitily/VorlithPropertyTable.h"


VORLITH_PROPERTIES(GameTitle)
{
    table.add("titleId", &GameTitle::titleId);
    table.add("level", &GameTitle::level);
    table.add("titleStr", &GameTitle::titleStr);
}

std::string GameTitle::getLocalNameKey() const
{
    return "GameTitle" + std::to_string(titleId);
}
