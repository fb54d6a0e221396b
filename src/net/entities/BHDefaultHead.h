#pragma once

#include "net/entities/BHHead.h"

// The head that follows the player's strongest slot monster.
class BHDefaultHead : public BHHead {
public:
    // The top slot's monster × 3 + its level index; 3 while the player has no top slot.
    int32_t headId() const override;
    bool isDefault() const override { return true; }
    bool isCurrentHead() const override;
};
