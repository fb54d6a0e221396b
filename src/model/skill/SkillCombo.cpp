/*
 * checkCombo returns true on its first call only, false after.
 */
#include "model/skill/SkillCombo.h"

#include "Utitily/VorlithPropertyTable.h"

VORLITH_PROPERTIES(SkillCombo) {}

bool SkillCombo::checkCombo()
{
    if (useCount != 0)
        return false;
    useCount = 1;
    return true;
}
