#pragma once

#include "model/GameBase.h"

#include <cstdint>
#include <string>

// One keyed entry of the game timer: a one-shot entry that ends `until` ms after its start (with
// calls every `interval` ms before the end when interval >= 1), or a repeating entry that calls back
// at every multiple of its interval.
class TimerData : public GameBase {
    VORLITH_CLASS(TimerData, GameBase)

    std::string timerKey;
    int64_t startStamp = 0; // wall clock, ms since 1970, when the entry started
    int64_t timeStamp = 0;  // wall clock of the tick that last checked the entry
    int32_t until = 0;
    int32_t interval = 0;
    bool isRepeat = false;
    bool isNotify = false;
    std::string notifyString;
    int32_t last = 0;
    bool isSave = false;

    // The run loop's monotonic time at the start: elapsed times are measured on it, so setting the
    // device clock neither stops nor floods the entry.
    int64_t startMonotonic = 0;

    // Starts the entry now: one-shot, no interval, no notification.
    void init() override;
    // Milliseconds since the start on the monotonic clock.
    int64_t elapsedAt(int64_t monotonicNow) const { return monotonicNow - startMonotonic; }
};
