/*
 * Registers TimerData's persisted fields by name and resets an entry to a fresh one-shot start on
 * both clocks.
 */
#include "model/TimerData.h"

#include "Utitily/VorlithPropertyTable.h"
#include "model/GameTimer.h"

// startMonotonic is absent from this table, unlike startStamp.
VORLITH_PROPERTIES(TimerData)
{
    table.add("timerKey", &TimerData::timerKey);
    table.add("startStamp", &TimerData::startStamp);
    table.add("timeStamp", &TimerData::timeStamp);
    table.add("until", &TimerData::until);
    table.add("interval", &TimerData::interval);
    table.add("isRepeat", &TimerData::isRepeat);
    table.add("isNotify", &TimerData::isNotify);
    table.add("notifyString", &TimerData::notifyString);
    table.add("last", &TimerData::last);
    table.add("isSave", &TimerData::isSave);
}

void TimerData::init()
{
    // The base init runs first, so these resets override anything it sets.
    GameBase::init();
    isNotify = false;
    isRepeat = false;
    isSave = false;
    interval = 0;
    until = 0;
    startStamp = GameTimer::getCurrentTime();
    startMonotonic = GameTimer::getMonotonicTime();
}
