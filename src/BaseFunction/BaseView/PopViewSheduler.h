#pragma once

#include "platform/foundation/SharedInstance.h"

#include <cstdint>
#include <deque>
#include <memory>

class PopViewBase;

// Shows queued popups one at a time, first in first out, only while nothing holds the screen: a
// popup on it, or a screen or view that holds the queue (suspend ... resume).
class PopViewSheduler {
public:
    static std::shared_ptr<PopViewSheduler> shareInstance() { return platform::SharedInstance<PopViewSheduler>::get(); }

    void shedulePopView(const std::shared_ptr<PopViewBase>& popup);
    // Below 1 ms tries now; otherwise after the whole seconds of the value (999 ms or less: the
    // next pass of the run loop).
    void shedulePop(int64_t milliseconds);
    void suspend();
    void resume();
    void popNextView();

    int count() const { return _count; }
    size_t waitingCount() const { return _sheduleViewStack.size(); }

private:
    bool isPopupOnScreen() const;

    std::deque<std::shared_ptr<PopViewBase>> _sheduleViewStack;
    int _count = 0;
};
