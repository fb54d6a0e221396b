#pragma once

#include <cstdint>

#include "model/GameBase.h"

// A summoning recipe: a monster made from two material monsters, listed from a tower on.
class GameRecipe : public GameBase {
    VORLITH_CLASS(GameRecipe, GameBase)
    int32_t recipeId = 0;
    int32_t monsterId = 0;
    int32_t material1 = 0;
    int32_t material2 = 0;
    int32_t reqTower = 0;
};
