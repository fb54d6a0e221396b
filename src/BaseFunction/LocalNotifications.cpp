/*
 * Schedules and cancels local notifications tagged with a caller key stored in userInfo under
 * notifyKey. Cancelling scans the scheduled notifications for that tag.
 */
#include "BaseFunction/LocalNotifications.h"

#include "platform/foundation/RunLoop.h"
#include "platform/services/LocalNotificationCenter.h"

namespace {
const std::string notifyKey = "notifyKey";
}

void LocalNotifications::scheduleLocalNotification(const std::string& key, const std::string& message, int64_t delayMs)
{
    platform::LocalNotification notification;
    // Only the delay is cut to whole seconds, not the current time. A delay of 2500 ms fires 2000
    // ms from now.
    notification.fireDateMs = platform::RunLoop::main().clock()->wallMs() + delayMs / 1000 * 1000;
    notification.alertBody = message;
    notification.playsDefaultSound = true;
    notification.badgeNumber = 1;
    notification.userInfo[notifyKey] = key;
    platform::LocalNotificationCenter::shared()->schedule(std::move(notification));
}

void LocalNotifications::cancelNotification(const std::string& key)
{
    auto center = platform::LocalNotificationCenter::shared();
    for (const auto& notification : center->scheduledNotifications()) {
        auto found = notification.userInfo.find(notifyKey);
        if (found != notification.userInfo.end() && found->second == key) {
            center->cancel(notification.id);
            // Stops at the first match, so other notifications scheduled with the same key stay.
            return;
        }
    }
}
