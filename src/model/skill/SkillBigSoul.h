#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "model/skill/SkillSoul.h"

// The stronger soul attack: a larger share of the target's maximum HP.
class SkillBigSoul : public SkillSoul {
    VORLITH_CLASS(SkillBigSoul, SkillSoul)
    int32_t getEffectDataType() const override { return 8; }

protected:
    float hpShare() const override;
};
