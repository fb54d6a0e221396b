#pragma once

#include "screens/battle/effects/EffectImageBase.h"

// The big soul plays in parts: part 1 once, part 2 twice, then parts 3, 4 ... once each, until a
// part without frames ends it.
class HugeSoulAttack : public EffectImageBase {
public:
    void initUI() override;
    void resizeImage() override;
    void playImageAnimal(Block block) override;

private:
    void playPart(int part, Block block);
};
