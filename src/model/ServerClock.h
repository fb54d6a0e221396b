#pragma once

#include <cstdint>
#include <functional>

// The game server's clock as the timed features read it. The server client plugs its clock in at
// start-up; while nothing is plugged in the clock reports itself unavailable.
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
    // Only meaningful while running; 0 when nothing is plugged in.
    static double date();

private:
    static Source& source();
};
