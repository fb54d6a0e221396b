#pragma once

#include <cstdint>

// Counts, per thread, the values that reading dictionaries into objects dropped (a value of the
// wrong shape, an element no class can hold) or clamped (a number outside its property's range).
// A loader compares the count before and after to tell a damaged saved entry from a whole one.
class VorlithDamage {
public:
    static void note();
    static uint64_t count();
};
