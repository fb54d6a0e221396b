#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "model/battle/BattleData.h"

// The battle a round-counting skill was last told of, held without keeping the battle alive.
class HeldBattle {
public:
    void hold(BattleData* data)
    {
        if (data)
            battle_ = std::static_pointer_cast<BattleData>(data->shared_from_this());
    }
    // Rounds begun in the held battle; nothing while no battle is held.
    std::optional<int32_t> getRoundCount() const
    {
        const auto battle = battle_.lock();
        if (!battle)
            return std::nullopt;
        return battle->getRoundCount();
    }

    // Holds `data` and sets `count` to its rounds past `minimum`; answers whether any are.
    bool countRoundsPast(BattleData* data, int32_t minimum, int32_t& count)
    {
        hold(data);
        if (!data)
            return false;
        const int32_t rounds = data->getRoundCount();
        count = rounds - minimum;
        return rounds > minimum;
    }

private:
    std::weak_ptr<BattleData> battle_;
};
