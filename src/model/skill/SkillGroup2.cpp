#include "model/skill/SkillGroup2.h"

VORLITH_PROPERTIES(SkillGroup2) {}
