#pragma once

#include <memory>

class MonsterCard;

// A card with its base chance in a treasure draw. The card is not owned: it belongs to the box it
// was drawn from.
struct TreasureItem {
    std::weak_ptr<MonsterCard> card;
    float baseRate = 0;
};
