#pragma once

#include "screens/battle/effects/EffectImageBase.h"

// Shows the item's text in a label bubble over the target for two seconds instead of frames.
class EffectLabInfo : public EffectImageBase {
public:
    void playImageAnimal(Block block) override;
};
