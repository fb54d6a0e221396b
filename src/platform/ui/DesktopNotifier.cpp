#include "platform/ui/DesktopNotifier.h"

#include "platform/foundation/Log.h"
#include "platform/services/LocalNotificationScheduler.h"
#include "platform/ui/Application.h"

#include <libnotify/notify.h>

#include <mutex>

namespace platform {

void DesktopNotifier::install(const std::string& appName, Sender sender)
{
    auto scheduler = std::dynamic_pointer_cast<LocalNotificationScheduler>(LocalNotificationCenter::shared());
    if (!scheduler)
        return;
    scheduler->setPresenter([appName, sender = std::move(sender)](const LocalNotification& notification) {
        if (Application::shared()->state() != Application::State::Background || !sender)
            return;
        sender(appName, notification.alertBody);
    });
}

bool DesktopNotifier::sendToDesktop(const std::string& summary, const std::string& body)
{
    static std::once_flag initialised;
    static bool available = false;
    std::call_once(initialised, [&summary] {
        available = notify_init(summary.c_str());
        if (!available)
            Log::warn("No desktop notification service; notifications show only in the game");
    });
    if (!available)
        return false;
    NotifyNotification* notification = notify_notification_new(summary.c_str(), body.c_str(), nullptr);
    GError* error = nullptr;
    const bool shown = notify_notification_show(notification, &error);
    if (error) {
        Log::warn(std::string("Desktop notification not shown: ") + error->message);
        g_error_free(error);
    }
    g_object_unref(G_OBJECT(notification));
    return shown;
}

}  // namespace platform
