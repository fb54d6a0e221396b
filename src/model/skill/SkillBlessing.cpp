/*
 * Only registers an empty property table; the kind keeps every default.
 */
#include "model/skill/SkillBlessing.h"

#include "Utitily/VorlithPropertyTable.h"

VORLITH_PROPERTIES(SkillBlessing) {}
