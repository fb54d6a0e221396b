#pragma once

#include <memory>

#include "model/world/reward/GameReward.h"

// One reward bundle (the level-up reward, the release of a slot monster). updateToData credits the
// kinds those rewards carry and reports each to analytics with the bonus type as its source; a
// card, rebirth or group-heal potions, a rune, dust or a recipe are credited by whoever builds a
// reward that carries them.
class BaseReward : public GameReward {
public:
    static std::shared_ptr<BaseReward> create() { return std::make_shared<BaseReward>(); }

    int32_t bonusType() const { return bonusType_; }
    void setBonusType(int32_t value) { bonusType_ = value; }

    void updateToData();

    // Saves the player at once after a reward was credited, before the reward is marked taken,
    // so that a crash never leaves a reward taken but not credited. A new player (tutorial) is
    // never saved: the whole tutorial starts again after a restart.
    static void saveCreditedData();

private:
    int32_t bonusType_ = 0;
};
