#pragma once

#include "screens/battle/effects/EffectImageBase.h"

// A still shield (the first frame) that grows in while a ring spreads from it, then fades.
class EffectShield : public EffectImageBase {
public:
    void initUI() override;
    void resizeImage() override;
    void playImageAnimal(Block block) override;
};
