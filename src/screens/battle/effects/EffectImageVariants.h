/*
 * Every class below overrides only resizeImage, and PowerAttack also initUI. None adds state, so
 * each behaves as the base except where its frame view lands.
 */
#pragma once

#include "screens/battle/effects/EffectImageBase.h"

// The frame effects that only place their picture differently from the base (resizeImage), each
// made by EffectImageFactory for its keys. Rectangles are in the effect layer's coordinates.

class PowerAttackLaunch : public EffectImageBase {
public:
    void resizeImage() override;
};

// Also slows the playback, through its initUI.
class PowerAttack : public EffectImageBase {
public:
    void initUI() override;
    void resizeImage() override;
};

class PowerAttackSuffer : public EffectImageBase {
public:
    void resizeImage() override;
};

class MagicAttackLaunch : public EffectImageBase {
public:
    void resizeImage() override;
};

class MagicAttack : public EffectImageBase {
public:
    void resizeImage() override;
};

// Scales down the picture rather than moving it.
class RangeAttackLaunch : public EffectImageBase {
public:
    void resizeImage() override;
};

class RangeAttack : public EffectImageBase {
public:
    void resizeImage() override;
};

class TinySoulAttack : public EffectImageBase {
public:
    void resizeImage() override;
};

// Changes the frame order, not the placement.
class EnemyDead : public EffectImageBase {
public:
    void resizeImage() override;
};

// Placed over the item's source rather than its target.
class DeadArriveAttack : public EffectImageBase {
public:
    void resizeImage() override;
};

class KillSuffer : public EffectImageBase {
public:
    void resizeImage() override;
};

// Shared by the fire, ice and shoot attack keys.
class ElementAttack : public EffectImageBase {
public:
    void resizeImage() override;
};

class SRangeLaunch : public EffectImageBase {
public:
    void resizeImage() override;
};

class SRangeAttack : public EffectImageBase {
public:
    void resizeImage() override;
};

class BombAttack : public EffectImageBase {
public:
    void resizeImage() override;
};

class LastLaunch : public EffectImageBase {
public:
    void resizeImage() override;
};

class LastAttack : public EffectImageBase {
public:
    void resizeImage() override;
};
