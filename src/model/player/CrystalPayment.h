#pragma once

#include <cstdint>
#include <initializer_list>

// Takes crystals from the player for a model operation. A price the player cannot cover, or a
// negative one, is refused and nothing changes, so no caller can overdraw whatever its own checks.
class CrystalPayment {
public:
    static bool canPay(int32_t price);
    // Whether the player can pay all of these prices together.
    static bool canPay(std::initializer_list<int32_t> prices);
    static bool pay(int32_t price);
};
