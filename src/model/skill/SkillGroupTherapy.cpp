#include "model/skill/SkillGroupTherapy.h"

VORLITH_PROPERTIES(SkillGroupTherapy) {}
