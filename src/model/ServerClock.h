#pragma once

#include <cstdint>
#include <functional>

// The game server's clock as the timed features read it: WebDate, unless a test plugs in a clock
// of its own. Asking it is a use of WebDate, whose first use sends its first request.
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

private:
    static Source& source();
};
