/*
 * Queues popups first in, first out. The next one is shown only when no hold is counted and no
 * popup that keeps the queue waiting is on the navigation view. Each shown popup adds a hold and
 * releases it on removal, and the release tries the next popup.
 */
#include "BaseFunction/BaseView/PopViewSheduler.h"

#include "BaseFunction/BaseView/PopViewBase.h"
#include "BaseFunction/BaseView/ViewManager.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/RunLoop.h"

void PopViewSheduler::shedulePopView(const std::shared_ptr<PopViewBase>& popup)
{
    if (!popup) return;
    platform::Log::info(platform::format("Shedule %@", {popup->className()}));
    _sheduleViewStack.push_back(popup);
    // A zero delay tries to show the popup at once; if something holds the queue, the popup waits
    // for a resume.
    shedulePop(0);
}

void PopViewSheduler::shedulePop(int64_t milliseconds)
{
    if (milliseconds < 1) {
        popNextView();
        return;
    }
    // Whole seconds, as the queue has always waited.
    int64_t delayMs = milliseconds / 1000 * 1000;
    // The weak reference lets the timer find no scheduler and do nothing if it is gone by then.
    std::weak_ptr<PopViewSheduler> weakSelf = shareInstance();
    platform::RunLoop::main().after(delayMs, [weakSelf] {
        if (auto self = weakSelf.lock()) self->popNextView();
    });
}

void PopViewSheduler::suspend()
{
    ++_count;
}

void PopViewSheduler::resume()
{
    // This is a post-decrement, so a count of 1 falls to 0 and the next popup is tried.
    if (_count-- <= 1) popNextView();
}

void PopViewSheduler::popNextView()
{
    // A popup on screen keeps the next one waiting, unless it lets queued popups open over it.
    if (_count > 0 || _sheduleViewStack.empty() || isPopupOnScreen()) return;
    auto popup = _sheduleViewStack.front();
    _sheduleViewStack.pop_front();
    // The backdrop view is set again from the stored picture before showing, and showView then
    // takes the new hold.
    popup->refreshBackground();
    popup->showView();
}

bool PopViewSheduler::isPopupOnScreen() const
{
    for (auto& subview : ViewManager::shareInstance()->NavigationController()->view()->subviews())
        if (auto* popup = dynamic_cast<const PopViewBase*>(subview.get()); popup && popup->keepsQueueWaiting()) return true;
    return false;
}
