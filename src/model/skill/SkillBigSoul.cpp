/*
 * Gives the stronger soul's HP share: the configured rate on floors, otherwise 0.3.
 */
#include "model/skill/SkillBigSoul.h"

#include "Utitily/VorlithPropertyTable.h"
#include "model/static/GameConfig.h"
#include "model/static/GameInfo.h"

VORLITH_PROPERTIES(SkillBigSoul) {}

float SkillBigSoul::hpShare() const { return isFloor ? GameInfo::configInstance()->floorBigSoulHpRate : 0.3f; }
