/*
 * Registers a rune's fields under their data names. Its display texts are looked up in the string
 * table by keys built from the rune number, "runeStr" or "runeDescStr" followed by runeId. The
 * runeStr and runeDescStr fields themselves are not read here.
 */
#include "model/static/GameRune.h"

#include "Utitily/VorlithPropertyTable.h"


VORLITH_PROPERTIES(GameRune)
{
    table.add("runeId", &GameRune::runeId);
    table.add("runeType", &GameRune::runeType);
    table.add("runeStr", &GameRune::runeStr);
    table.add("runeDescStr", &GameRune::runeDescStr);
    table.add("rarity", &GameRune::rarity);
    table.add("hpRate", &GameRune::hpRate);
    table.add("attackRate", &GameRune::attackRate);
    table.add("missRate", &GameRune::missRate);
    table.add("crticalRate", &GameRune::crticalRate);
    table.add("accelRate", &GameRune::accelRate);
    table.add("hitRate", &GameRune::hitRate);
    table.add("groupRate", &GameRune::groupRate);
    table.add("defendRate", &GameRune::defendRate);
    table.add("addCrticalRate", &GameRune::addCrticalRate);
    table.add("addReturnHpRate", &GameRune::addReturnHpRate);
    table.add("addAbility", &GameRune::addAbility);
}

std::string GameRune::getLocalRuneKey() const
{
    return "runeStr" + std::to_string(runeId);
}

std::string GameRune::getLocalRuneDescKey() const
{
    return "runeDescStr" + std::to_string(runeId);
}

// The name comes from the string table by the number-built key alone, with no lanArray fallback as
// monsters have.
std::string GameRune::getRuneName() const
{
    return getLocalString(getLocalRuneKey());
}

std::string GameRune::getRuneDesc() const
{
    return getLocalString(getLocalRuneDescKey());
}
