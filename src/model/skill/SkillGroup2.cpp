/*
 * Registers the property table for the group attack variant; this file adds no setup of its own.
 */
#include "model/skill/SkillGroup2.h"

#include "Utitily/VorlithPropertyTable.h"

VORLITH_PROPERTIES(SkillGroup2) {}
