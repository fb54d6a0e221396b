/*
 * Formats and compares millisecond times as UTC calendar text through DatePattern, and fetches the
 * server time with the net service's "DATE" request.
 */
#include "BaseFunction/TimeFunction.h"

#include "BaseFunction/DatePattern.h"
#include "BaseFunction/Extends.h"
#include "BaseFunction/ServiceManager.h"
#include "net/NetService.h"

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
    // Integer division truncates toward zero, so 12345 becomes 12000.
    return ms / 1000 * 1000;
}

bool TimeFunction::CheckDayCD(int64_t a, int64_t comTime)
{
    // The formatted day strings are compared, so a one-millisecond step across UTC midnight
    // counts, while a later time on the same day does not.
    return a > comTime && getServerDate(a) != getServerDate(comTime);
}

void TimeFunction::setNetTime(std::function<void(bool ok, int64_t time)> completion)
{
    ServiceManager::getNetService()->loadRequestOfType("DATE", Json(), [completion](const Json& result, bool ok) {
        const bool hasDate = ok && result.is_object() && result.contains("date");
        const int64_t time = hasDate ? convetNetToLocalTime(Extends::longLongValue(result["date"])) : 0;
        if (completion)
            completion(time >= 1, time);
    });
}
