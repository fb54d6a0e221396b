#include "BaseFunction/TimeFunction.h"

#include "BaseFunction/DatePattern.h"

std::string TimeFunction::getServerDate(int64_t ms)
{
    return DatePattern::format(convetNetToLocalTime(ms), "yyyy/MM/dd", DatePattern::Zone::utc);
}

std::string TimeFunction::getServerDateTime(int64_t ms)
{
    return DatePattern::format(convetNetToLocalTime(ms), "yyyy/MM/dd HH:mm", DatePattern::Zone::utc);
}

int64_t TimeFunction::convetNetToLocalTime(int64_t ms)
{
    return ms / 1000 * 1000;
}

bool TimeFunction::CheckDayCD(int64_t a, int64_t comTime)
{
    return a > comTime && getServerDate(a) != getServerDate(comTime);
}
