/*
 * Declares one title row: its number, level and stored title text.
 */
#pragma once

#include <cstdint>
#include <string>

#include "model/GameBase.h"

// One row of the title table.
class GameTitle : public GameBase {
    VORLITH_CLASS(GameTitle, GameBase)
    int32_t titleId = 0;
    int32_t level = 0;
    std::string titleStr;

    std::string getLocalNameKey() const;
    std::string getTitleName() const { return titleStr; }
};
