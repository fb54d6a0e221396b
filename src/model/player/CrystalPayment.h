#pragma once

#include <cstdint>

// Takes crystals from the player for a model operation. A price the player cannot cover, or a
// negative one, is refused and nothing changes, so no caller can overdraw whatever its own checks.
class CrystalPayment {
public:
    static bool canPay(int32_t price);
    static bool pay(int32_t price);
};
