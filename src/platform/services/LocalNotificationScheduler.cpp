/*
 * Keeps scheduled notifications in a list guarded by one mutex and, once a presenter is installed,
 * arms a main run loop timer per notification that calls deliverDue at its fire date. schedule,
 * setPresenter and armDelivery feed the timers, and deliverDue removes what is due, updates the
 * badge and presents it. Presenter calls and timer arming happen outside the lock, so a presenter
 * may schedule or cancel again without deadlocking.
 */
#include "platform/services/LocalNotificationScheduler.h"

#include "platform/foundation/RunLoop.h"

#include <algorithm>

namespace platform {

uint64_t LocalNotificationScheduler::schedule(LocalNotification notification)
{
    bool present;
    {
        std::lock_guard lock(mutex_);
        // Ids count up from 1 and are never reused, even after cancel.
        notification.id = ++lastId_;
        scheduled_.push_back(notification);
        present = static_cast<bool>(presenter_);
    }
    // Without a presenter nothing is armed now; setPresenter arms everything still scheduled once
    // one is installed.
    if (present)
        armDelivery(notification);
    return notification.id;
}

std::vector<LocalNotification> LocalNotificationScheduler::scheduledNotifications() const
{
    std::lock_guard lock(mutex_);
    return scheduled_;
}

void LocalNotificationScheduler::cancel(uint64_t id)
{
    std::lock_guard lock(mutex_);
    std::erase_if(scheduled_, [id](const LocalNotification& n) { return n.id == id; });
}

void LocalNotificationScheduler::setBadgeNumber(int32_t badge)
{
    std::lock_guard lock(mutex_);
    badge_ = badge;
}

int32_t LocalNotificationScheduler::badgeNumber() const
{
    std::lock_guard lock(mutex_);
    return badge_;
}

void LocalNotificationScheduler::setPresenter(Presenter presenter)
{
    std::vector<LocalNotification> pending;
    {
        std::lock_guard lock(mutex_);
        presenter_ = std::move(presenter);
        // Clearing the presenter arms nothing.
        if (presenter_)
            pending = scheduled_;
    }
    for (const auto& notification : pending)
        armDelivery(notification);
}

size_t LocalNotificationScheduler::deliverDue(int64_t nowWallMs)
{
    std::vector<LocalNotification> due;
    Presenter presenter;
    {
        std::lock_guard lock(mutex_);
        // stable_partition keeps scheduling order on both sides, so the due ones are presented,
        // and set the badge, in the order they were scheduled.
        auto firstLater = std::stable_partition(scheduled_.begin(), scheduled_.end(),
            [nowWallMs](const LocalNotification& n) { return n.fireDateMs <= nowWallMs; });
        due.assign(scheduled_.begin(), firstLater);
        scheduled_.erase(scheduled_.begin(), firstLater);
        for (const auto& notification : due)
            badge_ = notification.badgeNumber;
        presenter = presenter_;
    }
    // With no presenter the due notifications are still dropped and counted.
    if (presenter)
        for (const auto& notification : due)
            presenter(notification);
    return due.size();
}

void LocalNotificationScheduler::armDelivery(const LocalNotification& notification)
{
    auto& loop = RunLoop::main();
    // A past fire date gives a delay of 0. A notification cancelled before its timer fires is no
    // longer in the list, so that deliverDue finds nothing for it.
    int64_t delay = std::max<int64_t>(0, notification.fireDateMs - loop.clock()->wallMs());
    loop.after(delay, [this, fireDate = notification.fireDateMs] { deliverDue(fireDate); }, Owner::of(alive_));
}

}  // namespace platform
