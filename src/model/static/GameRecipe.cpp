/*
 * Registers the summoning recipe's five fields under their data names in the property table.
 */
#include "model/static/GameRecipe.h"

#include "Utitily/VorlithPropertyTable.h"

VORLITH_PROPERTIES(GameRecipe)
{
    table.add("recipeId", &GameRecipe::recipeId);
    table.add("monsterId", &GameRecipe::monsterId);
    table.add("material1", &GameRecipe::material1);
    table.add("material2", &GameRecipe::material2);
    table.add("reqTower", &GameRecipe::reqTower);
}
