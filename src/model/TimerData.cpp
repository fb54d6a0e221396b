#include "model/TimerData.h"

#include "model/GameTimer.h"

void TimerData::init()
{
    isNotify = false;
    isRepeat = false;
    isSave = false;
    interval = 0;
    until = 0;
    startStamp = GameTimer::getCurrentTime();
    startMonotonic = GameTimer::getMonotonicTime();
}
