#pragma once

#include <memory>
#include <vector>

#include "model/battle/BattleAttack.h"

// Side-wide modifiers of an attack and the barrage of hits drawn against predicted HP.
class BattleDataHelper {
public:
    static float getGroupAddAttack(const MonsterItemArray* team);
    static float getGroupHit(const MonsterItemArray* team);
    static float getGroupRmmunityRate(const MonsterItemArray* team);
    static float getItemRmmunityRate(const MonsterItem* member);
    static MonsterItemArray genBarrageAttacks(int32_t percent, BattleAttack& attack,
                                              const std::shared_ptr<MonsterItem>& battleItem,
                                              const MonsterItemArray& beatenItems, const MonsterItemArray& battleArray,
                                              const MonsterItemArray* slotArray);
    // Draws members until one is eligible; nothing when none is. A source that keeps answering an
    // ineligible member cannot stall the battle: after many draws the first eligible one is taken.
    template <class Eligible>
    static std::shared_ptr<MonsterItem> drawEligible(const MonsterItemArray& list, Eligible eligible)
    {
        std::shared_ptr<MonsterItem> first;
        for (const auto& member : list)
            if (member && eligible(*member)) {
                first = member;
                break;
            }
        if (!first)
            return nullptr;
        for (int attempt = 0; attempt < kMaxDraws; ++attempt) {
            auto drawn = drawMember(list);
            if (drawn && eligible(*drawn))
                return drawn;
        }
        return first;
    }
    static std::shared_ptr<MonsterItem> drawMember(const MonsterItemArray& list);
    // The timing and group bonus of a player attack on one value.
    static int32_t applyTimingBonus(int32_t value, int32_t percent, int32_t extAddAttackPercent, float groupAdd);

private:
    static constexpr int kMaxDraws = 10000;
};
