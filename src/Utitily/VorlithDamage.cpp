/*
 * A per-thread counter that only grows; callers compare snapshots.
 */
#include "Utitily/VorlithDamage.h"

namespace {
thread_local uint64_t damaged = 0;
}

void VorlithDamage::note() { ++damaged; }

uint64_t VorlithDamage::count() { return damaged; }
