#include "model/ServerClock.h"

ServerClock::Source& ServerClock::source()
{
    static Source plugged;
    return plugged;
}

void ServerClock::plug(Source source)
{
    ServerClock::source() = std::move(source);
}

int32_t ServerClock::state()
{
    return source().state ? source().state() : 2;
}

double ServerClock::date()
{
    return source().date ? source().date() : 0.0;
}
