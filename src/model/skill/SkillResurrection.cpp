#include "model/skill/SkillResurrection.h"

VORLITH_PROPERTIES(SkillResurrection) {}
