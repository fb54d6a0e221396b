/*
 * Connects the local notification scheduler to the desktop: install sets a presenter that forwards
 * a notification's alert body to a sender only while the application is in the background.
 * sendToDesktop loads the notification library once per process and shows one notification per
 * call through it, logging errors and releasing each notification object afterwards.
 */
#include "platform/ui/DesktopNotifier.h"

#include "platform/foundation/Log.h"
#include "platform/services/LocalNotificationScheduler.h"
#include "platform/ui/Application.h"

#include "platform/ui/NotifyLibrary.h"

#include <mutex>

namespace platform {

void DesktopNotifier::install(const std::string& appName, Sender sender)
{
    auto scheduler = std::dynamic_pointer_cast<LocalNotificationScheduler>(LocalNotificationCenter::shared());
    // When the shared centre is not a LocalNotificationScheduler, nothing is installed.
    if (!scheduler)
        return;
    scheduler->setPresenter([appName, sender = std::move(sender)](const LocalNotification& notification) {
        // Notifications in the foreground, or without a sender, are dropped; the sender's result
        // is ignored.
        if (Application::shared()->state() != Application::State::Background || !sender)
            return;
        sender(appName, notification.alertBody);
    });
}

bool DesktopNotifier::sendToDesktop(const std::string& summary, const std::string& body)
{
    static std::once_flag initialised;
    static const NotifyLibrary* notify = nullptr;
    // Runs once per process, passing the first caller's summary to init; a failure is kept, so
    // later calls return false without retrying.
    std::call_once(initialised, [&summary] {
        notify = NotifyLibrary::shared();
        if (!notify || !notify->init(summary.c_str())) {
            notify = nullptr;
            Log::warn("No desktop notification service; notifications show only in the game");
        }
    });
    if (!notify)
        return false;
    NotifyNotification* notification = notify->notification_new(summary.c_str(), body.c_str(), nullptr);
    GError* error = nullptr;
    const bool shown = notify->notification_show(notification, &error);
    // The error is logged and freed, but the return value still comes from notification_show.
    if (error) {
        Log::warn(std::string("Desktop notification not shown: ") + error->message);
        notify->error_free(error);
    }
    // The notification object is released whether or not it was shown.
    notify->object_unref(notification);
    return shown;
}

}  // namespace platform
