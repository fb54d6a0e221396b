#pragma once

#include "screens/battle/effects/EffectImageBase.h"

// Plays as the base and fades its frames out over the last 0.1 s.
class ElementAttackLaunch : public EffectImageBase {
public:
    void playImageAnimal(Block block) override;
};
