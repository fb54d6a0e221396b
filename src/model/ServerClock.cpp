/*
 * Forwards the server clock's state and date to hooks that plug replaces together; before any
 * plug, state reports unavailable.
 */
#include "model/ServerClock.h"

#include "platform/foundation/Hook.h"

namespace {
constexpr int32_t kClockUnavailable = 2;

struct ClockHooks {
    platform::Hook<int32_t()> state{"ServerClock.state", [] { return kClockUnavailable; }};
    platform::Hook<double()> date{"ServerClock.date"};
};

ClockHooks& clockHooks()
{
    // Built on first use, so the hooks exist before any plug.
    static ClockHooks hooks;
    return hooks;
}
}  // namespace

void ServerClock::plug(Source source)
{
    clockHooks().state = std::move(source.state);
    clockHooks().date = std::move(source.date);
}

int32_t ServerClock::state() { return clockHooks().state(); }

double ServerClock::date() { return clockHooks().date(); }
