#pragma once

#include "screens/lab/monster/MonsterIconViewDelegate.h"

#include <utility>
#include <vector>

// Records each tapped card as (monster id, card state).
struct MonsterIconTaps : MonsterIconViewDelegate {
    void onMonsterItemClick(MonsterIconView*, int monsterId, int cardState) override { taps.push_back({monsterId, cardState}); }
    std::vector<std::pair<int, int>> taps;
};
