/*
 * Registers a level row's fields, formats its upgrade time and resolves its skill numbers through
 * GameInfo.
 */
#include "model/static/MonsterLevel.h"

#include "Utitily/VorlithPropertyTable.h"
#include "model/static/GameInfo.h"


VORLITH_PROPERTIES(MonsterLevel)
{
    table.add("attack", &MonsterLevel::attack);
    table.add("hp", &MonsterLevel::hp);
    table.add("upTime", &MonsterLevel::upTime);
    table.add("upToken", &MonsterLevel::upToken);
    table.add("upEnergy", &MonsterLevel::upEnergy);
    table.add("skills", &MonsterLevel::skills);
}

std::string MonsterLevel::getUpTimeString() const
{
    const int32_t hours = upTime / 3600;
    const int32_t minutes = upTime % 3600 / 60;
    const int32_t seconds = upTime % 60;
    std::string text;
    // Zero parts are left out and no separators are added. For example, 3605 gives "1h5s", 120
    // gives "2m" and 0 gives an empty string.
    if (hours >= 1)
        text += std::to_string(hours) + "h";
    if (minutes >= 1)
        text += std::to_string(minutes) + "m";
    if (seconds >= 1)
        text += std::to_string(seconds) + "s";
    return text;
}

std::vector<std::shared_ptr<GameSkill>> MonsterLevel::getGameSkills() const
{
    std::vector<std::shared_ptr<GameSkill>> list;
    const auto info = GameInfo::shareInstance();
    // Output keeps the order of skills, one entry per number. Duplicates repeat, and a number with
    // no skill gives whatever getSkill answers for a miss.
    for (int32_t skill : skills)
        list.push_back(info->getSkill(skill));
    return list;
}
