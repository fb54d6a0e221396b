#include "model/ServerClock.h"

#include "net/WebDate.h"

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
    return source().state ? source().state() : WebDate::state();
}

double ServerClock::date()
{
    return source().date ? source().date() : WebDate::date();
}
