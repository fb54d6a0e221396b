/*
 * Binds the achievement id, text and image columns by name.
 */
#include "model/static/GameAchievement.h"

#include "Utitily/VorlithPropertyTable.h"


VORLITH_PROPERTIES(GameAchievement)
{
    table.add("achievementId", &GameAchievement::achievementId);
    table.add("achievementStr", &GameAchievement::achievementStr);
    table.add("achievementImg", &GameAchievement::achievementImg);
}

// Achievement 12 gives the key GameAchievement12; the id is the only part that varies.
std::string GameAchievement::getLocalNameKey() const
{
    return "GameAchievement" + std::to_string(achievementId);
}
