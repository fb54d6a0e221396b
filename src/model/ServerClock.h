#pragma once

#include <cstdint>
#include <functional>

// The game server's clock as the timed features read it. The start-up plugs in WebDate; without a
// plugged clock (a logged wiring fault) the server clock is unavailable.
class ServerClock {
public:
    struct Source {
        std::function<int32_t()> state; // 0 requesting, 1 running, 2 unavailable
        std::function<double()> date;   // the server's current time, seconds since 1970
    };

    static void plug(Source source);
    static void unplug() { plug({}); }

    static int32_t state();
    static bool isRunning() { return state() == 1; }
    // Only meaningful while running.
    static double date();
};
