/*
 * Registers a skill's number and texts, and reads its name and description from the string table
 * under "GameSkillName" or "GameSkillDesc" followed by skillId.
 */
#include "model/static/GameSkill.h"

#include "Utitily/VorlithPropertyTable.h"


VORLITH_PROPERTIES(GameSkill)
{
    table.add("skillId", &GameSkill::skillId);
    table.add("skillStr", &GameSkill::skillStr);
    table.add("skillDescStr", &GameSkill::skillDescStr);
}

std::string GameSkill::getLocalNameKey() const
{
    return "GameSkillName" + std::to_string(skillId);
}

std::string GameSkill::getLocalDescKey() const
{
    return "GameSkillDesc" + std::to_string(skillId);
}

std::string GameSkill::getSkillName() const
{
    return getLocalString(getLocalNameKey());
}

std::string GameSkill::getSkillDesc() const
{
    return getLocalString(getLocalDescKey());
}
