#pragma once

#include "screens/battle/effects/EffectImageBase.h"

// Looping sickle frames that fade in, hold and fade out again (about 1.2 s); smaller on the player.
class SickleAttack : public EffectImageBase {
public:
    void resizeImage() override;
    void playImageAnimal(Block block) override;

private:
    float restingScale() const { return isEnemy() ? 1.0f : 0.7f; }
};
