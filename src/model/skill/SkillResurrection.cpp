/*
 * Holds only an empty VORLITH_PROPERTIES body; the class overrides nothing of SkillBase.
 */
#include "model/skill/SkillResurrection.h"

#include "Utitily/VorlithPropertyTable.h"

VORLITH_PROPERTIES(SkillResurrection) {}
