#include "model/skill/SkillBlessing.h"

VORLITH_PROPERTIES(SkillBlessing) {}
