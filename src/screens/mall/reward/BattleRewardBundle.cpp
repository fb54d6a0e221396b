/*
 * Maps the bundle's power list to and from the battle reward's five energy fields.
 */
#include "screens/mall/reward/BattleRewardBundle.h"

const std::vector<int32_t>& BattleRewardBundle::rewPowers() const
{
    powers_ = reward_->rewPowers().value_or(std::vector<int32_t>{});
    return powers_;
}

void BattleRewardBundle::setRewPowers(std::vector<int32_t> value)
{
    int32_t* energies[] = {&reward_->rewEnergy1, &reward_->rewEnergy2, &reward_->rewEnergy3, &reward_->rewEnergy4,
                           &reward_->rewEnergy5};
    // Extra entries are dropped and missing ones are zeroed, so {3} gives 3,0,0,0,0.
    for (size_t index = 0; index < 5; ++index) *energies[index] = index < value.size() ? value[index] : 0;
}
