#pragma once

#include <cstdint>

class CardView;

// Taps on a battle card and on its potion button; both operations are optional.
class CardViewDelegate {
public:
    virtual ~CardViewDelegate() = default;
    virtual void onItemClick(CardView& /*card*/, int32_t /*monsterId*/, int32_t /*cardState*/) {}
    virtual void onBloodClick(CardView& /*card*/, int32_t /*monsterId*/, int32_t /*cardState*/) {}
};
