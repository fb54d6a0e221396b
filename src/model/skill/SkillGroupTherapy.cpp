/*
 * Only registers the property table for the group therapy skill class.
 */
#include "model/skill/SkillGroupTherapy.h"

#include "Utitily/VorlithPropertyTable.h"

VORLITH_PROPERTIES(SkillGroupTherapy) {}
