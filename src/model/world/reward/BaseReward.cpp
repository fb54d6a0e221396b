/*
 * Credits a reward to the shared player data and reports each credited kind to analytics, using
 * the bonus type as the source. updateToData reads only the virtual accessors, so a subclass that
 * answers them from its own data is credited the same way. saveCreditedData is a separate step
 * that the caller runs afterwards.
 */
#include "model/world/reward/BaseReward.h"

#include "model/player/GameData.h"
#include "model/world/reward/CounterSum.h"
#include "net/GameAnalytics.h"

namespace {
// In rewPowers, positions 0 to 4 are element powers 1 to 5, and position 5 holds dust.
constexpr size_t dustPosition = 5;
}

void BaseReward::updateToData()
{
    auto data = GameData::shareInstance();
    auto analytics = GameAnalytics::shareInstance();
    // Each kind is credited only when it is at least 1, so a zero or negative amount never
    // subtracts.
    if (rewCrystal() >= 1) {
        addToCounter(*data, &GameData::getToken, &GameData::setToken, rewCrystal());
        analytics->bonusCrystal(bonusType_, rewCrystal());
    }
    if (rewInvinciblePotion() >= 1) {
        addToCounter(*data, &GameData::getPotion3, &GameData::setPotion3, rewInvinciblePotion());
        analytics->bonusInvinciblePotion(bonusType_, rewInvinciblePotion());
    }
    if (rewSoul() >= 1) {
        addToCounter(*data, &GameData::getSoul, &GameData::setSoul, rewSoul());
        analytics->bonusSoul(bonusType_, rewSoul());
    }
    if (rewKey() >= 1) {
        addToCounter(*data, &GameData::getEndlessKey, &GameData::setEndlessKey, rewKey());
        analytics->bonusEndlessKey(bonusType_, rewKey());
    }
    if (rewChip() >= 1) {
        data->addClip(rewChip());
        analytics->bonusChip(bonusType_, rewChip());
    }
    if (rewPotion() >= 1) {
        addToCounter(*data, &GameData::getPotion, &GameData::setPotion, rewPotion());
        analytics->bonusPotion(bonusType_, rewPotion());
    }
    if (rewExp() >= 1)
        data->addExp(rewExp());
    const auto& powers = rewPowers();
    // Entries past position 5 are ignored, and power and dust are not reported to analytics. For
    // example, {3,0,2,0,0,7,9} adds 3 of power 1, 2 of power 3 and 7 dust, and the 9 is dropped.
    for (size_t position = 0; position < powers.size() && position <= dustPosition; ++position) {
        int32_t amount = powers[position];
        if (amount < 1)
            continue;
        if (position == dustPosition)
            addToCounter(*data, &GameData::getDust, &GameData::setDust, amount);
        else
            data->addPower(int32_t(position) + 1, amount);
    }
}

void BaseReward::saveCreditedData()
{
    auto data = GameData::shareInstance();
    if (data->isNewer == 0)
        data->saveObject(false);
}
